/*
 * Offers the tracks allowed in lounges and asks the lobby server to play the chosen one. A broker
 * message shows the view, which loads its tables first and then pairs each allowed track with its
 * hero. Tapping a row's button sends the request and closes the view at once. The music changes
 * later, through the lobby controller, when the server has answered.
 */
#include "lobby/ui/members/lobby_bgm_select_view.h"

#include "app/game_status.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/reactive/message_broker.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "lobby/world/heroes/lobby_controller.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/sound/sound_tables.h"
#include "net/server/observable_lobby_socket.h"
#include "outgame/home/button_extensions.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_events.h"
#include "outgame/home/widgets/loaded_image.h"
#include "protocol/lobbymessage/chat_room.h"
#include "protocol/structure/user.h"

namespace varnex::Lobby {
namespace {

using Main::CacheData::ObservableMasterData;
using Main::Windows::LoadedImage;

}  // namespace

void LobbyBGMSelectView::Describe(Schema<LobbyBGMSelectView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(bgmSelectList).Required();
}

VARNEX_COMPONENT(LobbyBGMSelectView);
VARNEX_COMPONENT(LobbyBGMSelectList);

void LobbyBGMSelectView::OnStart() {
  MainContentView::OnStart();
  MessageBroker::Default()
      .Receive<Main::Events::MainContentViewEvents::ShowLobbyBGMSelect>()
      .Subscribe(this, [this](const auto&) { Show(); });
}

Observable<bool> LobbyBGMSelectView::BeforeDisplay(MainContentView* preview) {
  // The list is built after both loads, because it reads the track and hero tables. A failed load
  // is turned into false instead of an error.
  return Observe::WhenAllDone(ObservableMasterData::Load<AcMasterDataSoundBgm, AcMasterDataHero>(),
                              ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN))
      .Select([this](Unit) {
        SetList();
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

void LobbyBGMSelectView::SetList() { bgmSelectList->SetData(GetFilteredItems(0)); }

std::vector<LobbyBGMSelectItem> LobbyBGMSelectView::GetFilteredItems(float height) {
  std::vector<LobbyBGMSelectItem> items;
  for (const auto& track : AcMasterDataSoundBgm::GetList()) {
    // Skips empty records and tracks that are not marked for use in lounges.
    if (!track || !track->use_primerounge) continue;
    // A track that is no hero's theme has a null hero here. The row still appears, without the
    // hero's picture, name and theme label.
    items.push_back({.BGMRecord = track,
                     .HeroRecord = AcMasterDataHero::GetByBgmId(track->id),
                     .Height = height});
  }
  return items;
}

void LobbyBGMSelectComponent::Describe(Schema<LobbyBGMSelectComponent>& schema) {
  schema.VARNEX_FIELD(heroImage).Required();
  schema.VARNEX_FIELD(bgmTitle).Required();
  schema.VARNEX_FIELD(creatorName).Required();
  schema.VARNEX_FIELD(heroName).Required();
  schema.VARNEX_FIELD(heroThemeText).Required();
  schema.VARNEX_FIELD(submitButton).Required();
}

VARNEX_COMPONENT(LobbyBGMSelectComponent);

void LobbyBGMSelectComponent::OnStart() {
  ButtonExtensions::OnClickUniqueAsObservable(*submitButton).Subscribe(this, [this] {
    // The view goes back whether or not a request was sent, so tapping the track that is already
    // playing simply closes it.
    RequestBGMSelectChatRoom();
    Main::Common::MainContentViewManager::Instance()->BackwardView();
  });
}

// A picture still on its way for the row's former track is dropped: each load or clear replaces
// the image's earlier one.
void LobbyBGMSelectComponent::SetData(const LobbyBGMSelectItem& item) {
  // Rows are reused for other tracks, so each branch sets the visibility explicitly. Without the
  // calls that show the name and the label, a row that once had no hero would keep them hidden.
  if (item.HeroRecord) {
    LoadedImage::Load(*heroImage, item.HeroRecord->HeroMenuPath());
    heroName->SetText(item.HeroRecord->Name());
    heroName->Object().SetActive(true);
    heroThemeText->SetActive(true);
  } else {
    LoadedImage::Clear(*heroImage);
    heroName->Object().SetActive(false);
    heroThemeText->SetActive(false);
  }
  // An item without a track gets empty texts, which wipe those of the row's former track.
  bgmTitle->SetText(item.BGMRecord ? item.BGMRecord->title : std::string());
  creatorName->SetText(item.BGMRecord ? item.BGMRecord->info : std::string());
}

void LobbyBGMSelectComponent::RequestBGMSelectChatRoom() {
  if (!Item.BGMRecord) return;
  // Copied, because the row may hold another track by the time the server answers.
  const int trackId = Item.BGMRecord->id;
  const Ptr<const SoundBgmRow> playing = Flow().BgmRecord();
  // A track that is already playing is not requested again: with 12 playing, a tap on 12 sends
  // nothing and a tap on 15 sends 15. With nothing playing, the request goes out.
  if (playing && playing->id == trackId) return;
  const Ptr<AcGameStatus::LobbyRoom>& room = AcGameStatus::Instance()->lobbyRoom;
  const Ptr<structure::User>& user = Main::CacheData::ObservableUserData::User();
  Network::WebSocket::ObservableLobbySocket::Request(
      lobbymessage::ReqBGMSelectChatRoom{.roomId = room ? room->roomId : 0,
                                         .hostUserId = user ? user->userId : 0,
                                         .newBgmId = trackId})
      .Subscribe(
          this,
          [trackId](const auto&) {
            // Looked up when the answer arrives, since the lobby may have been left by then. A
            // failed request is dropped silently and the music stays as it is.
            if (AcLobbyController* controller = AcLobbyController::Lobby()) {
              controller->ChangeRoomBgm(trackId);
            }
          },
          [](const StreamError&) {});
}

}  // namespace varnex::Lobby

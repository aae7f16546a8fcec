/*
 * Runs the waiting room for an arena party and keeps it in step with the server. Opening the view
 * sends a create or a join request; from then on the room's pushes decide who is shown, which
 * buttons work and when the room is over. Members live in the panel's data source, where a change
 * to one place redraws just that place, so InitData has to make waiting places before
 * SetFriendDeck can fill them. A roomId of 0 means that no room is held, and m_givenUp tells the
 * back button that there is nothing left to leave. The arena, hero and deck come from the shared
 * MainViewArgs, which this code also writes to.
 */
#include "outgame/battlemenu/rooms/arena_room_view.h"

#include "app/presentation/enume_ext.h"
#include "app/scene_manager.h"
#include "app/scene_name_define.h"
#include "data/hero_pictures.h"
#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/arena/arena_match_tables.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "net/server/observable_socket_trigger.h"
#include "outgame/battlemenu/rooms/room_requests.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/widgets/state_widgets.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/invite_battle_room.h"
#include "platform/services/measurement.h"
#include "protocol/message/arena_room.h"
#include "protocol/structure/friend.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Battle::Rank {
namespace {

using CacheData::ObservableUserData;
using Common::MainViewArgs;
using Common::RankMatchMode;
using message::PshArenaRoom;
using Network::WebSocket::ObservableSocket;
using Event = PshArenaRoom::EventType;

// Every mode except ENJOY counts as rank. The mode is read from the shared arguments at each call,
// so opening, starting and leaving a room send the same type only while that mode stays unchanged.
structure::ArenaType ArenaTypeOfMode() {
  return MainViewArgs::Instance()->RankMatchMode == RankMatchMode::ENJOY
             ? structure::ArenaType::ARENA_TYPE_ENJOY
             : structure::ArenaType::ARENA_TYPE_RANK;
}

// 0 before the player has signed in.
int OwnUserId() {
  const Ptr<structure::User>& user = ObservableUserData::User();
  return user ? user->userId : 0;
}

}  // namespace

void FriendDeckListComponent::SetData(const FriendDeckListItem& item) {
  imgWaiting->SetActive(item.waiting);
  txtHeroName->Object().Parent()->SetActive(!item.waiting);
  // A waiting place keeps the texts and pictures of its last member; they don't show, because
  // their frame has just been switched off.
  if (item.waiting || !item.frendDeck || !item.frendDeck->user) return;
  const Ptr<structure::User>& user = item.frendDeck->user;
  txtUserName->SetText(UserEx::Name(user));
  imgPrimeIcon->SetActive(UserEx::IsPrime(user));
  Windows::LoadedImage::Load(*imgUserIcon, UserEx::IconPath(user));
  Windows::LoadedImage::Load(*imgUserRank, EnumeExt::RankPath(user->battleRank));
  // A missing hero counts as id 0. An id that the table doesn't know falls back to the fail-safe
  // hero for name and type icon, and if that is missing too, both become empty strings. The large
  // picture takes no part in this: it is worked out from the member's own heroInfo.
  const int heroId = item.frendDeck->heroInfo ? item.frendDeck->heroInfo->heroId : 0;
  auto hero = AcMasterDataHero::GetById(heroId);
  if (!hero) hero = AcMasterDataHero::GetById(AcMasterDataHero::FAIL_SAFE_HERO_ID);
  txtHeroName->SetText(hero ? hero->Name() : "");
  // The member's hero in the costume that the room names for it.
  Windows::LoadedImage::Load(*imgHero, HeroInfoExt::WornPicture(item.frendDeck->heroInfo));
  Windows::LoadedImage::Load(*imgHeroType, hero ? hero->UiIcon() : "");
}

void FriendDeckListComponent::Describe(Schema<FriendDeckListComponent>& schema) {
  schema.Extends<Main::Common::ListPanelCell>();
  schema.VARNEX_FIELD(txtUserName).Required();
  schema.VARNEX_FIELD(imgPrimeIcon).Required();
  schema.VARNEX_FIELD(imgUserIcon).Required();
  schema.VARNEX_FIELD(imgUserRank).Required();
  schema.VARNEX_FIELD(imgHero).Required();
  schema.VARNEX_FIELD(txtHeroName).Required();
  schema.VARNEX_FIELD(imgHeroType).Required();
  schema.VARNEX_FIELD(imgWaiting).Required();
}
// Custom rooms have a class of the same name in their own namespace, so each registers under a
// string of its own.
VARNEX_COMPONENT_AS(FriendDeckListComponent, "RankFriendDeckListComponent");

void FriendDeckListPanel::SetData(std::vector<FriendDeckListItem> items) {
  SetDataSource(std::move(items));
  UpdateItems();
}

// Throws away whoever was seated before. A count of 3 gives three waiting places, and 0 gives an
// empty list in which nobody can be seated.
void FriendDeckListPanel::InitData(int count) {
  std::vector<FriendDeckListItem> items;
  for (int place = 0; place < count; ++place) {
    // The deck info is an object without a user, not null, which is why readers of an item test
    // the user as well as the deck.
    items.push_back({.frendDeck = MakePtr<structure::FriendDeckInfo>(), .waiting = true});
  }
  SetData(std::move(items));
}

// Refills one place from the data source without rebuilding the list. Cells are matched by their
// Index, not by their position in Components(); if no cell carries the index, nothing is drawn,
// but the changed data stays.
void FriendDeckListPanel::Redraw(size_t index) {
  for (const Ref<FriendDeckListComponent>& cell : Components()) {
    if (cell->Index != static_cast<int>(index)) continue;
    cell->Dispose();
    Fill(*cell, index);
  }
}

void FriendDeckListPanel::SetFriendDeck(const Ptr<structure::User>& user,
                                        const Ptr<structure::HeroInfo>& hero,
                                        const Ptr<structure::BattleDeckInfo>& deck) {
  std::vector<FriendDeckListItem>& items = DataSource();
  const auto waiting = std::ranges::find(items, true, &FriendDeckListItem::waiting);
  // With every place taken, the newcomer is dropped without a message.
  if (waiting == items.end()) return;
  waiting->frendDeck = MakePtr<structure::FriendDeckInfo>(
      structure::FriendDeckInfo{.user = user, .heroInfo = hero, .deckInfo = deck});
  waiting->waiting = false;
  // The distance from the start of the data source is the place's index, which Redraw compares
  // with the cells.
  Redraw(waiting - items.begin());
}

// Reopens the place without moving the others. With users 5, 8 and 9 seated, the leaving of 8
// gives 5, waiting, 9, and the next one to join lands in the middle. An id that isn't seated
// changes nothing.
void FriendDeckListPanel::UnsetFriendDeck(int userId) {
  std::vector<FriendDeckListItem>& items = DataSource();
  const auto member = std::ranges::find_if(items, [userId](const FriendDeckListItem& item) {
    return !item.waiting && item.frendDeck && item.frendDeck->user &&
           item.frendDeck->user->userId == userId;
  });
  if (member == items.end()) return;
  member->frendDeck = MakePtr<structure::FriendDeckInfo>();
  member->waiting = true;
  Redraw(member - items.begin());
}
VARNEX_COMPONENT_AS(FriendDeckListPanel, "RankFriendDeckListPanel");

// The trigger is added while the view is still active, before it hides.
void ArenaRoomView::OnStart() {
  auto& trigger = Object().AddComponent<Network::WebSocket::ObservableSocketTrigger>();
  trigger.OnArenaRoomAsObservable().Subscribe(
      this, [this](const Ptr<PshArenaRoom>& push) { OnArenaRoom(*push); });
  MainContentView::OnStart();
  tglRoomId->OnValueChanged.Subscribe(
      this, [this](bool isOn) { Rooms::OnCoverChanged(*tglRoomId, isOn); });
  btnStart->Clicked().Subscribe(this, [this] { Start(); });
  btnGame->Clicked().Subscribe(this, [this] { Invite(); });
}

// The wording has three cases: any mode but ENJOY, ENJOY with a full-sized team, and ENJOY with
// another team size, which gets the 2-on-2 texts. The last two are told apart by teamMaxNum, which
// Open sets from the arena. The room number is read from the label, so the button behind this
// stays off until the player's own join push has replaced the dashes.
void ArenaRoomView::Invite() {
  const MainViewArgs& args = *MainViewArgs::Instance();
  const bool isEnjoy = args.RankMatchMode == RankMatchMode::ENJOY;
  const auto text = [](TextKey key) { return AcMasterDataText::GetText(key); };
  Windows::InviteBattleRoom::Item item{.TweetType = Sns::ETweetType::InviteArena,
                                       .RoomId = txtRoomId->Text(),
                                       .ArenaId = args.ArenaId};
  if (!isEnjoy) {
    item.Message = text(TEXT_ID_MAIN("TX_ARENA_WAITING_FRIEND_INVITE_TITLE_01"));
    item.SNSFormat = text(TEXT_ID_MAIN("TX_HOME_INVITE_TEAM"));
  } else if (teamMaxNum == AcMasterDataUtility::BATTLE_ROOM_TEAM_MEMBER_NUM) {
    item.Message = text(TEXT_ID_MAIN("TX_ARENA_WAITING_FRIEND_INVITE_TITLE_02"));
    item.SNSFormat = text(TEXT_ID_MAIN("TX_HOME_INVITE_ENJOY"));
  } else {
    item.Message = text(TEXT_ID_MAIN("TX_INVITE_2ON2_BATTLE_TITLE"));
    item.SNSFormat = text(TEXT_ID_MAIN("TX_INVITE_2ON2_BATTLE_BODY"));
  }
  Windows::WindowsManager& windows = *Windows::WindowsManager::Instance();
  if (windows.Get<Windows::InviteBattleRoom>()) windows.Show<Windows::InviteBattleRoom>(item);
}

// Puts the controls back to their state without a room. The invite and line buttons come back with
// the player's own join push, and the start button comes back then for the host alone. Defer holds
// Open back until the result is subscribed to, so the request isn't sent by merely calling this.
Observable<bool> ArenaRoomView::BeforeDisplay(MainContentView* preview) {
  txtRoomId->SetText("----");
  Rooms::ShowCover(*tglRoomId);
  btnStart->SetInteractable(false);
  btnGame->SetInteractable(false);
  btnLine->SetInteractable(false);
  blockBack = false;
  m_givenUp = false;
  return Observe::Defer([this] { return Open(); });
}

Observable<bool> ArenaRoomView::Open() {
  MainViewArgs& args = *MainViewArgs::Instance();
  const structure::ArenaType arenaType = ArenaTypeOfMode();
  const bool isHost = args.ArenaRoomHost;
  // A host has no room number yet: it stays 0 until the join push brings it, and until then a
  // delete push or a lost connection is ignored. A guest knows the number from the start. The
  // arena chosen for ENJOY is kept, while a host in another mode asks for arena 0.
  if (isHost) {
    roomId = 0;
    teamMaxNum = AcMasterDataUtility::BATTLE_ROOM_TEAM_MEMBER_NUM;
    if (args.RankMatchMode != RankMatchMode::ENJOY) args.ArenaId = 0;
  } else {
    roomId = args.ArenaRoomId;
  }
  // Taken as a copy, because the create answer is handled later with the arena that was asked for.
  // The join answer names its arena itself.
  const int requestedArena = args.ArenaId;
  const int heroId = args.HeroId;
  const int deckNo = args.DeckIndex;
  const int costumeId = args.VariationNo;
  const auto opened = [this, arenaType](int arenaId,
                                        std::vector<common::BattleRegulation::RegulationType> ng) {
    // Returning false refuses to open the view. Broken rules count in ENJOY alone; in the other
    // modes the list in the answer is passed over.
    if (arenaType == structure::ArenaType::ARENA_TYPE_ENJOY && !ng.empty()) {
      Rooms::ShowArenaBrokenRules(arenaId, std::move(ng));
      return false;
    }
    // The arena decides the team size, and SetFriendDeck uses the same number when it rebuilds the
    // places.
    teamMaxNum = AcMasterDataArenaEnjoyMatch::GetTeamMembers(arenaId);
    friendDeckListPanel->InitData(teamMaxNum);
    return true;
  };
  Observable<bool> sent =
      isHost
          ? Rooms::SendMeasured(message::ReqCreateArenaRoom{.arenaId = requestedArena,
                                                            .heroId = heroId,
                                                            .deckNo = deckNo,
                                                            .costumeId = costumeId,
                                                            .arenaType = arenaType})
                .Select([requestedArena, opened](const Ptr<message::ResCreateArenaRoom>& answer) {
                  return opened(requestedArena, answer->ngList);
                })
          : Rooms::SendMeasured(message::ReqJoinArenaRoom{.roomId = roomId,
                                                          .heroId = heroId,
                                                          .deckNo = deckNo,
                                                          .costumeId = costumeId,
                                                          .arenaType = arenaType,
                                                          .arenaId = requestedArena})
                .Select([opened](const Ptr<message::ResJoinArenaRoom>& answer) {
                  return opened(answer->arenaId, answer->ngList);
                });
  // One handler at the end covers both kinds of request, and also an error thrown while an answer
  // is being handled.
  return sent.Catch(ShowErrorDialogAndRefuse);
}

void ArenaRoomView::OnArenaRoom(const PshArenaRoom& push) {
  switch (push.type) {
    case Event::EVENT_JOIN:
      // The player's own join push is where a host first learns the room number, and it makes
      // inviting possible. Joins of others skip this and only seat the newcomer.
      if (push.userId == OwnUserId()) {
        roomId = push.roomId;
        txtRoomId->SetText(Rooms::RoomNumberText(roomId));
        btnGame->SetInteractable(true);
        btnLine->SetInteractable(true);
      }
      SetFriendDeck(push);
      return;
    case Event::EVENT_LEAVE: UnsetFriendDeck(push.userId); return;
    case Event::EVENT_DELETE:
      // Ignores a deletion that carries the player's own id, and one that arrives when no room is
      // held. As OnDeleted sets roomId to 0, a second deletion push doesn't give up the room
      // again.
      if (push.userId == OwnUserId() || roomId == 0) return;
      OnDeleted();
      return;
    case Event::EVENT_JOIN_MATCHING: {
      // This view is the one field that the schema doesn't require, so it may be unset.
      if (!waitingRankMatch) return;
      // Set before the view is shown, so that the view finds it already true when it opens.
      MainViewArgs::Instance()->ArenaRoomMatch = true;
      const bool onTop = FooterMenu::IsValid() && FooterMenu::Instance()->IsTopView();
      onTop ? waitingRankMatch->Show() : waitingRankMatch->ShowNoStack();
      return;
    }
    case Event::EVENT_DELETE_FOR_MAINTENANCE:
      AcSceneManager::Instance()->ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Main);
      return;
    default: return;
  }
}

// Both fields change before GiveUpRoom is called, so a back action that follows from it finds
// m_givenUp set and sends no leave request for a room that is gone.
void ArenaRoomView::OnDeleted() {
  roomId = 0;
  m_givenUp = true;
  Rooms::GiveUpRoom();
}

void ArenaRoomView::SetFriendDeck(const PshArenaRoom& push) {
  const int me = OwnUserId();
  // The player's own join carries the whole team, so the list is built anew; clearing it first
  // keeps members who are already seated from taking a second place. For example, if the player is
  // 7 and the push has hostId 3 and team1 with 3 and 7, both are seated in that order and the
  // start button stays off.
  if (push.userId == me) {
    friendDeckListPanel->InitData(teamMaxNum);
    for (const Ptr<structure::Player>& player : push.team1) {
      friendDeckListPanel->SetFriendDeck(player->user, player->heroInfo, player->battleDeckInfo);
    }
    btnStart->SetInteractable(push.hostId == me);
    return;
  }
  // Someone else's join seats that user alone. If the pushed team doesn't contain the user,
  // nothing changes.
  const auto joiner = std::ranges::find_if(push.team1, [&](const Ptr<structure::Player>& player) {
    return player->user && player->user->userId == push.userId;
  });
  if (joiner == push.team1.end()) return;
  friendDeckListPanel->SetFriendDeck((*joiner)->user, (*joiner)->heroInfo,
                                     (*joiner)->battleDeckInfo);
}

void ArenaRoomView::UnsetFriendDeck(int userId) { friendDeckListPanel->UnsetFriendDeck(userId); }

void ArenaRoomView::Start() {
  MainViewArgs& args = *MainViewArgs::Instance();
  // Outside ENJOY the arena goes back to 0, the same value that a host in those modes creates the
  // room with.
  if (args.RankMatchMode != RankMatchMode::ENJOY) args.ArenaId = 0;
  ObservableSocket::Request(message::ReqFinishArenaRoom{.roomId = roomId,
                                                        .arenaType = ArenaTypeOfMode(),
                                                        .arenaId = args.ArenaId})
      .Subscribe(
          this,
          [this](const auto&) {
            // Runs on a successful answer. After an error the button stays usable, so the host can
            // try again.
            btnStart->SetInteractable(false);
            blockBack = true;
            StartRoutine(UnblockBack());
          },
          ShowErrorDialog);
}

// A member who presses back while the room starts would leave a party that is being matched.
Routine ArenaRoomView::UnblockBack() {
  // The block lasts one second from the answer; opening the view again lifts it as well.
  co_await Seconds(1);
  blockBack = false;
}

Observable<bool> ArenaRoomView::OnBackButton(MainContentView* preview) {
  // Refuses the back action without telling the server, so the player stays in the room.
  if (blockBack) return Observe::Return(false);
  // A room that is gone has nothing to leave, and a dead connection would keep the player in it.
  if (m_givenUp) return MainContentView::OnBackButton(preview);
  const message::ReqLeaveArenaRoom request{.roomId = roomId,
                                           .arenaType = ArenaTypeOfMode(),
                                           .arenaId = MainViewArgs::Instance()->ArenaId};
  // The base view goes back only after the server has confirmed the leaving. If the request fails,
  // the error handler answers instead and the view stays open.
  return ObservableSocket::Request(request)
      .SelectMany([this, preview](const auto&) { return MainContentView::OnBackButton(preview); })
      .Catch(ShowErrorDialogAndRefuse);
}

void ArenaRoomView::OnConnect(bool connect) {
  // Getting the connection back does nothing here. After one loss roomId is 0, so further losses
  // are ignored until another room is opened.
  if (connect || roomId == 0) return;
  OnDeleted();
}

void ArenaRoomView::Describe(Schema<ArenaRoomView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(txtRoomId).Required();
  schema.VARNEX_FIELD(tglRoomId).Required();
  schema.VARNEX_FIELD(btnGame).Required();
  schema.VARNEX_FIELD(btnLine).Required();
  schema.VARNEX_FIELD(btnStart).Required();
  schema.VARNEX_FIELD(friendDeckListPanel).Required();
  schema.VARNEX_FIELD(waitingRankMatch);
}
VARNEX_COMPONENT(ArenaRoomView);

}  // namespace varnex::Main::Battle::Rank

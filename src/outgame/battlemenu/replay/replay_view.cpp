/*
 * Fills the replay screen and starts the replay that the player picks. ReplayView loads the tables
 * and the follow, follower and block ids, requests the replays and hands them to two lists. Each
 * row splits its replay's players into a blue and a red team, and each player cell draws one of
 * them or an empty place. A tap on a cell can open that player's profile. A row's buttons write
 * the mode and the replay to the shared AcGameStatus and then change to the game scene, so the
 * status must be complete before the change.
 */
#include "outgame/battlemenu/replay/replay_view.h"

#include "app/game_status.h"
#include "app/presentation/enume_ext.h"
#include "app/save/save.h"
#include "app/scene_manager.h"
#include "core/text/text_extensions.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/arena/arena_stage_tables.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/records/tunable.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "net/server/observable_socket.h"
#include "net/server/ui/signal_status.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/home_transition_effect.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_control.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/windows_manager.h"
#include "outgame/home/world/hero_manager.h"
#include "outgame/windows/ar_core_term_dialog.h"
#include "outgame/windows/follow_window.h"
#include "outgame/windows/follow_window_opening.h"
#include "protocol/message/friend.h"
#include "protocol/message/replay_list.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/friend.h"
#include "protocol/structure/profile.h"
#include "protocol/structure/replay_list.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Battle::Replay {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using common::BattleType;
using Windows::LoadedImage;

// The least number of places per team; TeamOf fills smaller teams up to it, but does not shorten a
// larger one.
constexpr int kTeamSize = 3;

std::string BattleTypeText(const structure::BattleReplayInfo& replay) {
  switch (replay.battleType) {
    case BattleType::BATTLE_TYPE_RANKING:
      return AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_BATTLE_UI_BATTLE_ARENA"));
    case BattleType::BATTLE_TYPE_CUSTOM:
      return AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_BATTLE_UI_CUSTOM_BATTLE"));
    // This one type covers two modes, and only the stage tells them apart. A type without a case
    // of its own gives an empty label.
    case BattleType::BATTLE_TYPE_ENJOY:
      return AcMasterDataText::GetText(AcMasterDataArenaStageInfo::Is2on2Stage(replay.stageId)
                                           ? TEXT_ID_MAIN("TX_MAIN_BATTLE_2ON2")
                                           : TEXT_ID_MAIN("TX_MAIN_BATTLE_UI_ENJOY_BATTLE"));
    case BattleType::BATTLE_TYPE_COMPETITION:
      return AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_BATTLE_UI_COMPETITION"));
    default: return "";
  }
}

// The team's players in order, and empty places up to three.
std::vector<Ptr<structure::BattleReplayPlayer>> TeamOf(
    const structure::BattleReplayInfo& replay, int groupId,
    const Ptr<structure::BattleReplayPlayer>& empty) {
  // With players of groups blue, red, blue, the blue team becomes those two players and one
  // `empty`. All the filled places of a team share the same object, so a change made through one
  // of them would show in the others.
  std::vector<Ptr<structure::BattleReplayPlayer>> team;
  for (const auto& player : replay.players) {
    if (player->groupId == groupId) team.push_back(player);
  }
  while (std::ssize(team) < kTeamSize) team.push_back(empty);
  return team;
}

void ShowCantPlay() {
  OutgameDialogManager::Instance()->ShowInfomationDialog(
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_COMMON_ERROR")),
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_ERROR_REPLAY_CANT_PLAY")));
}

}  // namespace

void PlayerComponent::OnStart() {
  // The button is optional; a cell without one shows its player but does not react to a tap.
  if (auto* button = Object().GetComponent<UiButton>()) {
    button->Clicked().Subscribe(this, [this] { OpenProfile(); });
  }
}

void PlayerComponent::SetData(const Ptr<structure::BattleReplayPlayer>& player) {
  // Null and user id 0 both mean an empty place. The images, the name and the no-data sign are
  // switched on every call, in both directions, so a cell can go from a player to an empty place
  // and back.
  const bool empty = !player || player->userId == 0;
  for (UiImage* holder : {imgHero.Get(), imgCard01.Get(), imgCard02.Get(), imgCard03.Get(),
                          imgCard04.Get(), imgUserIcon.Get(), imgUserRank.Get()}) {
    if (holder) holder->Object().SetActive(!empty);
  }
  txtUserName->Object().SetActive(!empty);
  imgNoData->SetActive(empty);
  if (!empty) {
    txtUserName->SetText(String_Extensions::ApplyNgword(player->name));
    const auto icon = AcMasterDataExItemIcon::GetRecordById(player->iconId);
    LoadedImage::Load(*imgUserIcon, icon ? icon->Path() : "");
    LoadedImage::Load(*imgUserRank, EnumeExt::RankPath(player->battleRank));
    const auto hero = AcMasterDataHero::GetById(player->heroId);
    // The hero as the player played it, in the costume that it wore.
    LoadedImage::Load(*imgHero, hero ? hero->UiGameDeck(player->costumeNo) : "");
    const auto& deck = player->deckInfo;
    // A missing deck and an empty card slot both arrive here as null and are looked up as card id
    // 0, so neither is dereferenced.
    const auto cardOf = [&](const Ptr<structure::CardInfo>& card) {
      return AcMasterDataCard::GetFileById(card ? card->cardId : 0);
    };
    LoadedImage::Load(*imgCard01, cardOf(deck ? deck->card1 : nullptr));
    LoadedImage::Load(*imgCard02, cardOf(deck ? deck->card2 : nullptr));
    LoadedImage::Load(*imgCard03, cardOf(deck ? deck->card3 : nullptr));
    LoadedImage::Load(*imgCard04, cardOf(deck ? deck->card4 : nullptr));
  }
  // Empty places are coloured too, which is why they carry a group. Blue takes index 0; any other
  // group, and a null player, takes index 1. A colour list too short for the index leaves the
  // colour as it is.
  const size_t team = player && player->groupId == ReplayComponent::kBlue ? 0 : 1;
  if (team < teamFont.size()) txtUserName->SetColor(teamFont[team]);
  if (team < background.size()) imgBackGround->SetColor(background[team]);
  if (team < backgroundLine.size()) imgBackGroundLine->SetColor(backgroundLine[team]);
}

void PlayerComponent::OpenProfile() {
  const Ptr<structure::BattleReplayPlayer>& player = Item;
  // Empty places and computer players are left out here, and the player's own cell by the next
  // check.
  if (!player || player->userId == 0 || player->isCpu) return;
  if (player->userId == ObservableUserData::User()->userId) return;
  // Copied because `player` refers to Item, which may hold another player by the time the answer
  // arrives.
  const int userId = player->userId;
  Windows::RequestFriendDeck(userId, false, Windows::FriendDeckEntry::First)
      .Subscribe(this, [userId](const Ptr<structure::FriendDeckInfo>& deck) {
        if (!Windows::WindowsManager::Instance()->Get<Windows::FollowWindow>()) return;
        // The follow state is read when the answer arrives, not at the tap. It rests on the follow
        // ids that ReplayView::BeforeDisplay loads.
        auto context = Windows::FollowContextOf(
            *deck, Windows::FollowActionFor(ObservableUserData::IsFollow(userId)), deck->profile);
        // The flags have to be set before Show, which takes the context over.
        context->isShowBadReputationMenu = true;
        context->isHideBadReputationReason = true;
        Windows::WindowsManager::Instance()->Show<Windows::FollowWindow>(std::move(context));
      });
}

void PlayerComponent::Describe(Schema<PlayerComponent>& schema) {
  schema.Extends<Common::ListPanelCell>();
  schema.VARNEX_FIELD(txtUserName).Required();
  schema.VARNEX_FIELD(imgUserIcon).Required();
  schema.VARNEX_FIELD(imgUserRank).Required();
  schema.VARNEX_FIELD(imgHero).Required();
  schema.VARNEX_FIELD(imgCard01).Required();
  schema.VARNEX_FIELD(imgCard02).Required();
  schema.VARNEX_FIELD(imgCard03).Required();
  schema.VARNEX_FIELD(imgCard04).Required();
  schema.VARNEX_FIELD(imgBackGround).Required();
  schema.VARNEX_FIELD(imgBackGroundLine).Required();
  schema.VARNEX_FIELD(imgNoData).Required();
  // The three colour lists may stay empty, as SetData checks their sizes before it reads them.
  schema.VARNEX_FIELD(teamFont);
  schema.VARNEX_FIELD(background);
  schema.VARNEX_FIELD(backgroundLine);
}
VARNEX_COMPONENT(PlayerComponent);

void PlayerList::SetData(std::vector<Ptr<structure::BattleReplayPlayer>> players) {
  // The new players must be in place before the update, or the cells would be refreshed from the
  // old ones.
  SetDataSource(std::move(players));
  UpdateItems();
}
VARNEX_COMPONENT(PlayerList);

Ptr<structure::BattleReplayPlayer> ReplayComponent::EmptyPlace(int groupId) {
  // User id 0 is what PlayerComponent takes for an empty place, and the group gives that place its
  // team's colour.
  return MakePtr<structure::BattleReplayPlayer>(
      structure::BattleReplayPlayer{.userId = 0, .groupId = groupId});
}

void ReplayComponent::OnStart() {
  btnReplay->Clicked().Subscribe(this, [this] { OnReplay(); });
  btnARReplay->Clicked().Subscribe(this, [this] { OnARReplay(); });
  // Decided once, when the row starts; a later change of the setting does not reach rows that have
  // already started.
  btnARReplay->Object().SetActive(IsARReplayEnabled());
}

bool ReplayComponent::IsARReplayEnabled() { return TunableOf({"AR_CONFIG", 1}) != 0; }

bool ReplayComponent::_canPlayReplay(const structure::BattleReplayInfo& replay) {
  return AcGameStatus::CanPlayReplay(replay);
}

void ReplayComponent::SetData(const Ptr<structure::BattleReplayInfo>& replay) {
  // The replay must not be null, here and in the button handlers, which read it through Item.
  LoadedImage::Load(*imgScore01, AcMasterDataUtility::GetNumPath(replay->blueTeamLandCount));
  LoadedImage::Load(*imgScore02, AcMasterDataUtility::GetNumPath(replay->redTeamLandCount));
  txtBattleDate->SetText(Network::WebSocket::DateTimeExt::Format03(
      Network::WebSocket::ServerDateTime::FromUnixTime(replay->date)));
  txtBattleType->SetText(BattleTypeText(*replay));
  // The first list is the blue team and the second the red, matching the order of the two scores.
  // A player of any other group appears in neither.
  playerList01->SetData(TeamOf(*replay, kBlue, blueEmpty));
  playerList02->SetData(TeamOf(*replay, kRed, redEmpty));
}

void ReplayComponent::OnReplay() {
  // Checked at the tap, so the button stays usable and a replay that cannot be played is answered
  // with a dialog.
  if (!_canPlayReplay(*Item)) return ShowCantPlay();
  Play(false);
}

void ReplayComponent::OnARReplay() {
  if (!_canPlayReplay(*Item)) return ShowCantPlay();
  // A value that was never saved reads as 0 and leads to the terms dialog. Any value above 0
  // counts as agreed.
  if (AcSave::LoadHomeValue<int>(ESaveId::HomeARCorePrivacy, 0) > 0) return RunARReplay();
  Windows::WindowsManager::Instance()->Show<ARCoreTermDialog>(
      [self = Ref(this)](const bool& agreed) {
        // The row may be gone when the dialog is answered, and `self` then tests false. A refusal
        // saves nothing, so the next tap asks again.
        if (!agreed || !self) return;
        // The saved value has to be above 0, or the check in OnARReplay would show the dialog
        // every time.
        AcSave::SaveHomeValue(ESaveId::HomeARCorePrivacy, ARCORE_PRIVACY_POLICY_VALUE);
        self->RunARReplay();
      });
}

void ReplayComponent::RunARReplay() { Play(true); }

void ReplayComponent::Play(bool inAR) {
  Network::WebSocket::SignalStatus::Hide();
  // Nothing in this method lifts the blocking or brings the home hero back, so the check that the
  // replay can be played has to come before the call.
  Common::MainContentViewManager::Instance()->SetBlocking(true);
  MainControl::Instance()->HeroManager()->DestroyCurrentHomeHero();
  AcGameStatus& status = *AcGameStatus::Instance();
  // Mode and replay are passed to the next scene through this shared status, so both are set
  // before the scene change is asked for. Normal and AR playback differ here only in the mode.
  status.battleMode =
      inAR ? AcGameStatus::EBattleMode::ARReplay : AcGameStatus::EBattleMode::Replay;
  status.replayGame =
      MakePtr<AcGameStatus::ReplayGame>(AcGameStatus::ReplayGame{.replayInfo = Item});
  AcSceneManager::Instance()->ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Game);
}

void ReplayComponent::Describe(Schema<ReplayComponent>& schema) {
  schema.Extends<Common::ListPanelCell>();
  schema.VARNEX_FIELD(imgScore01).Required();
  schema.VARNEX_FIELD(imgScore02).Required();
  schema.VARNEX_FIELD(txtBattleDate).Required();
  schema.VARNEX_FIELD(txtBattleType).Required();
  schema.VARNEX_FIELD(playerList01).Required();
  schema.VARNEX_FIELD(playerList02).Required();
  schema.VARNEX_FIELD(btnReplay).Required();
  schema.VARNEX_FIELD(btnARReplay).Required();
}
VARNEX_COMPONENT(ReplayComponent);

void ReplayList::Describe(Schema<ReplayList>& schema) {
  schema.Extends<Common::ListPanelBase>();
  schema.VARNEX_FIELD(heading);
}

void ReplayList::SetData(std::vector<Ptr<structure::BattleReplayInfo>> replays) {
  // Has to come before the move below, after which `replays` can no longer tell whether there were
  // any. The heading itself is optional.
  if (heading) heading->SetActive(!replays.empty());
  SetDataSource(std::move(replays));
  UpdateItems();
}
VARNEX_COMPONENT(ReplayList);

void ReplayView::OnStart() {
  MainContentView::OnStart();
  // The transition effect stays up until the view reports that it is complete; the arrival of the
  // data alone does not hide it.
  OnViewComplate.Subscribe(this, [] { HomeTransitionEffect::Instance()->HideEffect(); });
}

Observable<bool> ReplayView::BeforeDisplay(MainContentView* preview) {
  // The request waits for all of these: the cells need the tables to draw, and OpenProfile needs
  // the follow ids. Errors are not caught in this chain, so they go on to the subscriber.
  return Observe::WhenAllDone(ObservableMasterData::Load<AcMasterDataExItemIcon, AcMasterDataCard,
                                                         AcMasterDataHero>(),
                              ObservableUserData::GetFollowId(true),
                              ObservableUserData::GetFollowerId(true),
                              ObservableUserData::GetBlockedId(true))
      .SelectMany([this](Unit) {
        return Network::WebSocket::ObservableSocket::Request(
            message::ReqGetReplay{.featuredCount = FeaturedCount, .latestCount = LatestCount});
      })
      .Select([this](const Ptr<message::ResGetReplay>& answer) {
        txtOwnName->SetText(String_Extensions::ApplyNgword(ObservableUserData::User()->name));
        // A copy, so that the custom replays can be added without changing the answer. Ranked ones
        // come first: two ranked and three custom replays make five rows, with the custom ones
        // from index 2.
        std::vector<Ptr<structure::BattleReplayInfo>> featured = answer->featuredRankReplays;
        featured.insert(featured.end(), answer->featuredCustomReplays.begin(),
                        answer->featuredCustomReplays.end());
        // Read before `featured` is moved into its list. The notice shows only when both lists are
        // empty.
        goNoReplays->SetActive(featured.empty() && answer->latestReplays.empty());
        featuredList->SetData(std::move(featured));
        latestList->SetData(answer->latestReplays);
        AcGameStatus& status = *AcGameStatus::Instance();
        // Cleared first, so that replays from an earlier visit do not pile up. Only the latest
        // replays are added, not the featured ones.
        status.ClearReplayBattleInfo();
        status.AddReplayBattleInfo(answer->latestReplays);
        return true;
      });
}

void ReplayView::Describe(Schema<ReplayView>& schema) {
  schema.Extends<MainContentView>();
  // The two counts set how many replays of each kind BeforeDisplay asks the server for.
  schema.VARNEX_FIELD(FeaturedCount);
  schema.VARNEX_FIELD(LatestCount);
  schema.VARNEX_FIELD(featuredList).Required();
  schema.VARNEX_FIELD(latestList).Required();
  schema.VARNEX_FIELD(txtOwnName).Required();
  schema.VARNEX_FIELD(goNoReplays).Required();
}
VARNEX_COMPONENT(ReplayView);

}  // namespace varnex::Main::Battle::Replay

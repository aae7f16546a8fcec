/*
 * Runs the battle menu: it loads what the menu shows, sets up and locks its entries, and sends the
 * player on to the next screen. OnStart builds a table of match entries and wires their buttons
 * once. Before each display Prepare refreshes the caches and SetUpEntries reads them, so the order
 * of these two matters. When the view is complete, Route picks one follow-up, such as a rematch, a
 * requested destination or an unlock presentation. Entries and screens talk through the shared
 * MainViewArgs, which RunMatchEntry fills just before the next view opens.
 */
#include "outgame/battlemenu/menu_list_view.h"

#include "app/game_status.h"
#include "app/presentation/enume_ext.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "assets/observable_resources.h"
#include "common/tutorial_director.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/anim/tween/tweens.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/prefab/prefab.h"
#include "engine/reactive/scene_observables.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/account/account_table.h"
#include "masterdata/arena/arena_match_tables.h"
#include "masterdata/arena/arena_stage_tables.h"
#include "masterdata/arena/custom_rule_table.h"
#include "masterdata/card/card_exp_table.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_level_table.h"
#include "masterdata/hero/hero_medal_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/reward/item_tables.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/season/season_table.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/battlemenu/banner_view.h"
#include "outgame/battlemenu/battle_menu_utility.h"
#include "outgame/battlemenu/battle_room_id_view.h"
#include "outgame/battlemenu/match_buttons.h"
#include "outgame/home/button_extensions.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/home_transition_effect.h"
#include "outgame/home/joined_tournament.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/screen_requests.h"
#include "outgame/home/widgets/locked_entry.h"
#include "outgame/windows/battle_regulation_confirm.h"
#include "protocol/common/competition.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Battle {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Main::Common::BattleViewMode;
using Main::Common::MainViewArgs;
using Main::Common::RankMatchMode;
using Destination = AcGameStatus::EMenuDestination;
using structure::TutorialId;

constexpr const char* kUnlockTemplate = "Home/UI/Battle/BattleMenuUnlock";
constexpr float kUnlockScrollSeconds = 0.5f;

// The locks compare this figure with their thresholds, so an entry once opened stays open when
// battleRank falls. The rank banner and the team matching check go by battleRank instead.
int MostRank() { return static_cast<int>(ObservableUserData::User()->mostBattleRank); }

// The main hero, its costume and the main deck.
void WriteBattleSet() {
  MainViewArgs& arguments = *MainViewArgs::Instance();
  const structure::User& user = *ObservableUserData::User();
  arguments.HeroId = user.mainHeroId;
  const auto hero = ObservableUserData::Hero().Get(user.mainHeroId);
  // A main hero that the cache lacks gets costume 0.
  arguments.VariationNo = hero ? hero->costumeNo : 0;
  arguments.DeckIndex = user.mainDeckNo;
}

void SetActiveAll(const std::vector<Ref<SceneObject>>& objects, bool active) {
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->SetActive(active);
  }
}

// Gathers the texts, the master data and the player's own data into one stream that finishes when
// all of them are done. SetUpEntries reads these caches directly, so it has to wait for the end.
Observable<> LoadEverything() {
  using namespace CacheData;
  std::vector<Observable<>> sources;
  for (const TEXT_GROUP_INDEX group :
       {TEXT_GROUP_INDEX::MAIN, TEXT_GROUP_INDEX::COMMON, TEXT_GROUP_INDEX::HERO,
        TEXT_GROUP_INDEX::CHALLENGE, TEXT_GROUP_INDEX::CARD, TEXT_GROUP_INDEX::ARENA,
        TEXT_GROUP_INDEX::ARENATEXT, TEXT_GROUP_INDEX::REWARD, TEXT_GROUP_INDEX::GACHATEXT,
        TEXT_GROUP_INDEX::INFOMATION}) {
    sources.push_back(ObservableMasterData::LoadText(group));
  }
  sources.push_back(
      ObservableMasterData::Load<
          AcMasterDataAccount, AcMasterDataHero, AcMasterDataHeroLevel, AcMasterDataHeroChallenge,
          AcMasterDataCard, AcMasterDataCardExp, AcMasterDataCardSkill, AcMasterDataArenaStageInfo,
          AcMasterDataArenaRankMatch, AcMasterDataArenaEnjoyMatch, AcMasterDataArenaCustomRule,
          AcMasterDataCustomRule, AcMasterDataReward, AcMasterDataChip, AcMasterDataSeason,
          AcMasterDataTicket, AcMasterDataAll>());
  sources.push_back(ObservableMasterData::LoadInformation());
  for (Observable<> user :
       {ObservableUserData::GetHero(true), ObservableUserData::GetCard(true),
        ObservableUserData::GetDeck(true), ObservableUserData::GetMission(false, true),
        ObservableUserData::GetTicket(true), ObservableUserData::GetBlockedId(true),
        ObservableUserData::GetBlockId(true)}) {
    sources.push_back(user);
  }
  return Observe::WhenAllDone(sources);
}

}  // namespace

// One row of the match entries.
struct MenuListView::MatchEntry {
  Ref<UiButton> button;
  // When set, this tutorial plays before the entry runs; when unset, a tap runs the entry
  // directly.
  std::optional<TutorialId> tutorial;
  // Set for the two rank room entries, which are refused when the season does not allow team
  // matching at the player's rank.
  bool checksTeamMatching = false;
  RankMatchMode mode = RankMatchMode::NORMAL;
  // Points to a member of the menu, since the table is built before SetUpEntries knows the arenas.
  // The number is read at the tap and so follows later changes.
  const int* arenaId = nullptr;
  // Tells the two enjoy kinds apart, both for the reward slot warning and when looking for a
  // rematch.
  bool is2on2 = false;
  // Unset leaves ArenaRoomHost as it is.
  std::optional<bool> host;
  // Goes to ArenaRoomMatch, which makes WaitingRankMatch wait without sending a join request of
  // its own.
  bool roomMatch = false;
  // May be empty when the scene lacks the screen; the entry then opens nothing, and
  // LockEntriesWithoutScreens locks its button.
  Ref<MainContentView> next;
};

void MenuListView::OnStart() {
  BattleTopView::OnStart();
  // A controller that the scene lacks gives an empty button, which WireMatchEntry passes over.
  const auto rankButton = [](const Ref<RankMatchButtonController>& controller) {
    return controller ? controller->Button() : Ref<UiButton>();
  };
  const auto enjoyButton = [](const Ref<EnjoyMatchButtonController>& controller) {
    return controller ? controller->Button() : Ref<UiButton>();
  };
  constexpr auto kRank = TutorialId::TUTORIAL_ID_HOME_BATTLE_ARENA;
  constexpr auto k2on2 = TutorialId::TUTORIAL_ID_HOME_BATTLE_2ON2;
  // Each kind has a random match, a row that joins a room and a row that creates one; rank adds
  // its deck list. The values follow the order of MatchEntry's fields. In the row of
  // btnPrepareRankMatch2, for example, true asks for the team matching check, the next false is
  // is2on2, and "false, true" means not the host, but a room match.
  m_matchEntries = {
      {rankButton(rankMatchButtonController), kRank, false, RankMatchMode::NORMAL,
       &currentRankArenaId, false, std::nullopt, false, waitingRankMatch},
      {btnPrepareRankMatch2, kRank, true, RankMatchMode::NORMAL, &currentRankArenaId, false, false,
       true, battleRoomIdView},
      {btnPrepareRankMatch3, kRank, true, RankMatchMode::NORMAL, &currentRankArenaId, false, true,
       true, arenaRoomView},
      {btnRankDeck, kRank, false, RankMatchMode::NORMAL, &currentRankArenaId, false, std::nullopt,
       false, rankDeckListView},
      {enjoyButton(enjoyMatchButtonController), std::nullopt, false, RankMatchMode::ENJOY,
       &currentEnjoyArenaId, false, std::nullopt, false, waitingRankMatch},
      {btnEnjoyMatchJoin, std::nullopt, false, RankMatchMode::ENJOY, &currentEnjoyArenaId, false,
       false, true, battleRoomIdView},
      {btnEnjoyMatchCreate, std::nullopt, false, RankMatchMode::ENJOY, &currentEnjoyArenaId, false,
       true, true, arenaRoomView},
      {enjoyButton(twoOnTwoButtonController), k2on2, false, RankMatchMode::ENJOY,
       &currentEnjoyArenaId02, true, std::nullopt, false, waitingRankMatch},
      {btnEnjoyMatchJoin02, k2on2, false, RankMatchMode::ENJOY, &currentEnjoyArenaId02, true, false,
       true, battleRoomIdView},
      {btnEnjoyMatchCreate02, k2on2, false, RankMatchMode::ENJOY, &currentEnjoyArenaId02, true,
       true, true, arenaRoomView},
  };
  // The click handlers hold copies of the rows, while the table itself stays for TakeRematch to
  // search.
  for (const MatchEntry& entry : m_matchEntries) WireMatchEntry(entry);

  const auto customEntry = [](bool host, Ref<MainContentView> next) {
    // True means that a joined tournament stands in the way and the player has been told, so
    // nothing is written to the arguments.
    if (Main::Common::CheckJoinCompeAndDispNotice()) return;
    MainViewArgs& arguments = *MainViewArgs::Instance();
    arguments.BattleViewMode = BattleViewMode::CUSTOM;
    WriteBattleSet();
    arguments.CustomRoomHost = host;
    if (next) next->Show();
  };
  if (btnJoinCustomRoom) {
    // Copies customEntry into the handler, as the local variable ends with OnStart.
    btnJoinCustomRoom->Clicked().Subscribe(this,
                                           [=, this] { customEntry(false, menuInputRoomId); });
  }
  if (btnCreateCustomRoom) {
    btnCreateCustomRoom->Clicked().Subscribe(this,
                                             [=, this] { customEntry(true, menuCustomStage); });
  }
  if (btnSelectSingleHero) {
    Own(ButtonExtensions::OnClickUnique(*btnSelectSingleHero, [this]() -> Observable<> {
      MainViewArgs::Instance()->BattleViewMode = BattleViewMode::SINGLE;
      // The tutorial comes first, and the tournament check and the screen follow when it is done.
      return Tutorial()
          .play(TutorialId::TUTORIAL_ID_HOME_CHALLENGE_BATTLE, true, true)
          .Do([this](Unit) {
            if (Main::Common::CheckJoinCompeAndDispNotice()) return;
            if (menuChallengePanel00) menuChallengePanel00->Show();
          });
    }));
  }
  if (btnReplay) {
    btnReplay->Clicked().Subscribe(this, [this] {
      if (replayView) replayView->Show();
    });
  }
  if (btnCompe) {
    btnCompe->Clicked().Subscribe(
        this, [] { Main::Common::OpenScreen(Main::Common::TournamentList{.isStack = true}); });
  }
  // Routing waits for the completed view, since it may open another view on top or start a
  // presentation in this one.
  OnViewComplate.Subscribe(this, [this] { Route(); });
}

// Connects a button in one of two ways. Without a tutorial the click runs the entry straight away;
// with one, SelectMany holds the entry back until the tutorial has played.
void MenuListView::WireMatchEntry(const MatchEntry& entry) {
  if (!entry.button) return;
  if (!entry.tutorial) {
    entry.button->Clicked().Subscribe(this,
                                      [this, entry] { RunMatchEntry(entry).Subscribe(this); });
    return;
  }
  Own(ButtonExtensions::OnClickUnique(*entry.button, [this, entry]() -> Observable<> {
    return Tutorial().play(*entry.tutorial, true, true).SelectMany([this, entry](Unit) {
      return RunMatchEntry(entry);
    });
  }));
}

// Runs the checks first and writes the arguments only when all have passed, so a refused tap
// leaves them untouched. Route calls it for a rematch too, which skips the tutorial but not the
// checks.
Observable<> MenuListView::RunMatchEntry(const MatchEntry& entry) {
  if (Main::Common::CheckJoinCompeAndDispNotice()) return Observe::Return();
  if (entry.checksTeamMatching && !WarnningTeamMatching()) return Observe::Return();
  // Only enjoy arenas are checked against a regulation, using the arena that is current at the
  // tap.
  if (entry.mode == RankMatchMode::ENJOY &&
      !MainUtility::CheckBattleRegulation(entry.mode, *entry.arenaId)) {
    return Observe::Return();
  }
  MainViewArgs& arguments = *MainViewArgs::Instance();
  arguments.BattleViewMode = BattleViewMode::ARENA;
  // Written again here, because the main hero or deck may have changed since the menu was set up.
  WriteBattleSet();
  arguments.RankMatchMode = entry.mode;
  arguments.ArenaId = *entry.arenaId;
  // Random matches and the rank deck list leave the host flag alone; SetUpEntries has set it to
  // false.
  if (entry.host) arguments.ArenaRoomHost = *entry.host;
  arguments.ArenaRoomMatch = entry.roomMatch;
  if (!entry.next) return Observe::Return();
  // Both helpers are handed the next view instead of it being shown here, so that their question
  // about the reward slots can come first.
  if (entry.mode == RankMatchMode::NORMAL) {
    BattleMenuUtility::ConfirmTimeRewardSlot(*entry.next);
  } else {
    BattleMenuUtility::WarnningTimeRewardSlot(*entry.next, entry.is2on2);
  }
  return Observe::Return();
}

// True lets the entry go on. On false the player has already seen the reason, so the caller just
// stops.
bool MenuListView::WarnningTeamMatching() {
  if (AcMasterDataSeason::IsTeamMatching(ObservableUserData::User()->battleRank)) return true;
  OutgameDialogManager::Instance()->ShowInfomationDialog(
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_COMMON_INFO")),
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_LIMIT_TEAM_MATCHING")));
  return false;
}

Observable<bool> MenuListView::BeforeDisplay(MainContentView* preview) {
  // The display waits for the answer, so Prepare has to send a value and complete on its failing
  // paths as well.
  return Observe::FromRoutine<bool>([this](Observer<bool> answer) { return Prepare(answer); });
}

Routine MenuListView::Prepare(Observer<bool> answer) {
  // Without tournament screens nothing would take the flash away again.
  const bool toCompetition = MenuDestination == Destination::Competition &&
                             Main::Common::HasScreenFor<Main::Common::TournamentTop>();
  try {
    if (toCompetition) {
      // Awaited before the loading starts, so that the flash already covers the menu while the
      // data comes in.
      co_await HomeTransitionEffect::Instance()->ShowAndWaitEffect(
          Main::Common::TournamentTop::kTransitionSeconds, kWhite, false);
    }
    co_await Network::WebSocket::ObservableSocket::Request(message::ReqGetServerStatus{});
    const int64_t downloaded = co_await MainUtility::DownloadAllChangedAssets();
    co_await LoadEverything();
    // A download may have taken a while, and what the tab shows comes from the cache: asked again,
    // a change made on the server meanwhile meets the data-changed notice rather than a tab of the
    // data of before. Without one, the first answer is a moment old.
    if (downloaded > 0) {
      co_await Network::WebSocket::ObservableSocket::Request(message::ReqGetServerStatus{});
    }
  } catch (...) {
    // Loading failed, so the tournament screen will not follow and the flash has to be taken away
    // here.
    if (toCompetition) HomeTransitionEffect::Instance()->HideEffect(-1);
    answer.OnNext(false);
    answer.OnCompleted();
    co_return;
  }
  bool ready = true;
  // A separate block from the loading: an error in the set-up is logged and answered with false,
  // so it does not escape from the routine.
  try {
    SetUpEntries();
  } catch (const std::exception& error) {
    LogWarning("The battle menu could not be set up: {}", error.what());
    ready = false;
  }
  answer.OnNext(ready);
  answer.OnCompleted();
}

// Brings all entries in line with the caches. It runs before each display, so states are set both
// ways, on and off, and do not rely on what the last display left behind.
void MenuListView::SetUpEntries() {
  const structure::User& user = *ObservableUserData::User();
  // Rank.
  if (rankMatchButtonController) rankMatchButtonController->SetupProperty(user.battleRank);
  // Rank matches use no arena record; the rank rows of the table point to this 0.
  currentRankArenaId = 0;
  // Enjoy.
  const auto setUpEnjoy = [&](bool twoOn2, int& arenaId, int threshold,
                              const Ref<EnjoyMatchButtonController>& controller,
                              const Ref<UiButton>& create, const Ref<UiButton>& join,
                              const std::vector<Ref<SceneObject>>& objects) {
    // Without a current arena of this kind the id is 0, which hides the whole section below.
    const auto record = AcMasterDataArenaEnjoyMatch::CurrentArena(twoOn2);
    arenaId = record ? record->id : 0;
    // Reaching the threshold is enough: with a threshold of 5, a mostBattleRank of 4 finds the
    // arena closed and 5 finds it open.
    const bool open = MostRank() >= threshold;
    if (controller) {
      controller->SetupProperty(record, open);
      // The lock says which rank opens the arena, and so does a tap on it.
      Main::Common::LockedEntry::LockUntil(
          *controller->Button(), !open,
          Format(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_BATTLE_LOCKED_RANK")),
                 EnumeExt::RankLabel(threshold)));
    }
    if (create) create->SetInteractable(open);
    if (join) join->SetInteractable(open);
    // Visibility depends on whether an arena is running, the lock on the player's rank. A running
    // arena therefore shows even to players who cannot enter it yet.
    SetActiveAll(objects, arenaId != 0);
  };
  // Route compares a freshly reached rank with these same two figures to choose the section to
  // present.
  setUpEnjoy(false, currentEnjoyArenaId, ToInt(TunableOf({"ENJOY_ARENA_PARAM", 1})),
             enjoyMatchButtonController, btnEnjoyMatchCreate, btnEnjoyMatchJoin, enjoymatches);
  setUpEnjoy(true, currentEnjoyArenaId02, ToInt(TunableOf({"ENJOY_ARENA_PARAM", 2})),
             twoOnTwoButtonController, btnEnjoyMatchCreate02, btnEnjoyMatchJoin02, enjoymatches02);
  // The arguments.
  WriteBattleSet();
  // The host flags start as false, because random matches do not write theirs and would keep one
  // from an earlier room.
  MainViewArgs::Instance()->CustomRoomHost = false;
  MainViewArgs::Instance()->ArenaRoomHost = false;
  // The banner.
  if (auto* banner = dynamic_cast<BannerView*>(withBanner.Get())) banner->Setup();
  // Rankings.
  const auto season = AcMasterDataSeason::GetCurrentSeason();
  // With a season, its state decides which image shows, and in a state other than these two
  // neither does. Without one, hideWithout tells whether to hide both or leave them as they are.
  const auto showSeasonImages = [&](const Ref<SceneObject>& ranked,
                                    const Ref<SceneObject>& counting, bool hideWithout) {
    if (season) {
      if (ranked) ranked->SetActive(season->state == AcMasterDataSeason::State::RANKED);
      if (counting) counting->SetActive(season->state == AcMasterDataSeason::State::TOTALING);
    } else if (hideWithout) {
      if (ranked) ranked->SetActive(false);
      if (counting) counting->SetActive(false);
    }
  };
  if (rankingButton) rankingButton->SetActive(season.has_value());
  showSeasonImages(imgRankedSeason, imgCountingSeason, false);
  SetUpCompetition();
  const bool operation = ObservableUserData::IsOperationAccount();
  if (guildRankingButton) {
    const int visibility = ToInt(TunableOf({"GUILD_RANKING_BUTTON_VISIBILITY", 1}));
    // 0 hides the button, 1 shows it, 2 shows it to operation accounts, and other values show it
    // while there is a season.
    guildRankingButton->SetActive(visibility == 0   ? false
                                  : visibility == 1 ? true
                                  : visibility == 2 ? operation
                                                    : season.has_value());
  }
  // Hides the images when there is no season, since visibility 1 or 2 can show the guild button
  // even then.
  showSeasonImages(guildRankingRankedImage, guildRankingCountingImage, true);
  if (rankingseasonButton) {
    const int visibility = ToInt(TunableOf({"RANKING_SEASON_BUTTON_VISIBILITY", 1}));
    // Here 0 hides, 2 is for operation accounts and other values show the button; unlike the guild
    // button, it does not look at the season.
    rankingseasonButton->SetActive(visibility == 0 ? false : visibility == 2 ? operation : true);
  }
  // Has to come last: the steps above make buttons usable by rank, and a missing screen must
  // override that.
  LockEntriesWithoutScreens();
}

// An entry whose next screen the scene lacks stays visible, but cannot be used.
void MenuListView::LockEntriesWithoutScreens() {
  const auto lockWithout = [](const Ref<UiButton>& button, bool hasScreen) {
    if (button && !hasScreen) Main::Common::LockedEntry::Lock(*button);
  };
  const auto buttonOf = [](const auto& controller) {
    return controller ? controller->Button() : Ref<UiButton>();
  };
  for (const auto& button :
       {buttonOf(rankMatchButtonController), buttonOf(enjoyMatchButtonController),
        buttonOf(twoOnTwoButtonController)}) {
    lockWithout(button, waitingRankMatch);
  }
  // Needs both screens, as the deck list is only a stop on the way to the wait for a match.
  lockWithout(btnRankDeck, rankDeckListView && waitingRankMatch);
  for (const auto& button : {btnPrepareRankMatch2, btnEnjoyMatchJoin, btnEnjoyMatchJoin02}) {
    lockWithout(button, battleRoomIdView);
  }
  for (const auto& button : {btnPrepareRankMatch3, btnEnjoyMatchCreate, btnEnjoyMatchCreate02}) {
    lockWithout(button, arenaRoomView);
  }
  lockWithout(btnJoinCustomRoom, menuInputRoomId);
  lockWithout(btnCreateCustomRoom, menuCustomStage);
  lockWithout(btnSelectSingleHero, menuChallengePanel00);
  lockWithout(btnReplay, replayView);
  lockWithout(btnCompe, Main::Common::HasScreenFor<Main::Common::TournamentList>());
}

void MenuListView::SetUpCompetition() {
  bool visible = true;
  const bool operation = ObservableUserData::IsOperationAccount();
  // Operation accounts skip both the switch and the rank threshold.
  if (!operation) {
    const float disable = TunableOf({"COMPE_DISABLE_SWITCH", 1});
    // The switch has three ranges: exactly 1 keeps the entry visible but unusable, more than 1
    // hides the section, and less than 1, such as 0, leaves it to the player's rank.
    if (disable == 1.0f) {
      if (btnCompe) btnCompe->SetInteractable(false);
    } else if (disable > 1.0f) {
      visible = false;
    } else {
      const int opening = ToInt(TunableOf(Tunables::kCompeLowestRank));
      const bool closed = MostRank() < opening;
      // The lock says which rank opens the tournaments, and so does a tap on it.
      if (btnCompe) {
        Main::Common::LockedEntry::LockUntil(
            *btnCompe, closed,
            Format(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_BATTLE_LOCKED_RANK")),
                   EnumeExt::RankLabel(opening)));
      }
      if (imgCompeClosed) imgCompeClosed->SetActive(closed);
    }
  }
  if (visible && imgCompe) {
    // The season banner appears only when all three conditions fail: an ordinary account, a figure
    // of 0 or less, and a ranked season under way.
    const bool normal = operation || TunableOf({"COMPE_DISABLE_SWITCH", 4}) > 0 ||
                        !AcMasterDataSeason::GetCurrentRankedSeason();
    const std::string path =
        AcMasterDataText::GetText(normal ? TEXT_ID_MAIN("TX_COMPE_ENTRANCE_BANNER_NORMAL")
                                         : TEXT_ID_MAIN("TX_COMPE_ENTRANCE_BANNER_SEASON"));
    // The texture arrives later, so the callback keeps its own reference and checks that the image
    // still exists. A failed load is ignored and leaves the old picture.
    LcAssetBundleLoaderEx::LoadAssetAsObservable<Texture>(path).CatchIgnore().Subscribe(
        this, [image = imgCompe](const Ptr<Texture>& texture) {
          if (image && texture) image->SetSprite(texture);
        });
  }
  // Reached on all paths, so a section hidden by the switch comes back once the figure changes.
  SetActiveAll(compematches, visible);
}

// The random match of the kind just played, when its results asked for another; the request is
// spent either way.
const MenuListView::MatchEntry* MenuListView::TakeRematch() const {
  AcGameStatus& status = *AcGameStatus::Instance();
  if (!status.IsRequestRematch()) return nullptr;
  // Spent before the checks below, so a request that finds no entry does not come up again at the
  // next display.
  status.SetIsRequestRematch(false);
  const auto& room = status.battleRoom;
  if (status.battleMode != AcGameStatus::EBattleMode::Multi || !room) return nullptr;
  // The room still describes the battle just played; two players in its first team mark a 2on2
  // match.
  const bool isTwoOnTwo = room->team1.size() == 2;
  const auto found = std::ranges::find_if(m_matchEntries, [&](const MatchEntry& entry) {
    // A ranking battle looks for the rank mode whatever the team size; an enjoy battle with two
    // players in team1 finds the 2on2 row and not the other enjoy row.
    const bool isKind = room->battleType == common::BattleType::BATTLE_TYPE_RANKING
                            ? entry.mode == RankMatchMode::NORMAL
                            : room->battleType == common::BattleType::BATTLE_TYPE_ENJOY &&
                                  entry.mode == RankMatchMode::ENJOY && entry.is2on2 == isTwoOnTwo;
    // Room rows are left out, and so is a button that is locked or closed by now. The rank deck
    // row has the same mode as the rank random match but stands after it in the table, so the
    // search meets the random match first.
    return isKind && !entry.roomMatch && entry.button && entry.button->IsInteractable();
  });
  // The pointer leads into m_matchEntries and holds as long as the table is not changed.
  return found == m_matchEntries.end() ? nullptr : &*found;
}

// Takes the first case that applies, in this order: rematch, room number, requested destination,
// new rank. The requests are cleared on the way or at the end, so that a later display does not
// follow them again.
void MenuListView::Route() {
  Pair pair;
  MainViewArgs& arguments = *MainViewArgs::Instance();
  if (const MatchEntry* rematch = TakeRematch()) {
    RunMatchEntry(*rematch).Subscribe(this);
  } else if (IsShowIdRoom) {
    // The view mode tells which of the two room numbers is meant; -1 stands for none, and then no
    // view opens.
    const int roomId = arguments.BattleViewMode == BattleViewMode::ARENA ? arguments.ArenaRoomId
                                                                         : arguments.CustomRoomId;
    IsShowIdRoom = false;
    if (roomId != -1 && battleRoomIdView) {
      if (auto* pad = dynamic_cast<Common::BattleRoomIdView*>(battleRoomIdView.Get())) {
        // The number is handed over before the view is shown.
        pad->TmpRoomId(roomId);
      }
      battleRoomIdView->Show();
    }
  } else if (MenuDestination == Destination::Competition) {
    // Without a tournament to open the menu stays, and nothing else would end the flash.
    const auto& room = AcGameStatus::Instance()->compeRoom;
    if (room && room->roomId > 0 && Main::Common::HasScreenFor<Main::Common::TournamentTop>()) {
      Main::Common::OpenScreen(
          Main::Common::TournamentTop{.isStack = true,
                                      .compeId = room->roomId,
                                      .userStatus = common::CompeUserStatus::STATUS_NONE,
                                      .isMoveDirectly = true,
                                      .isReturnFromBattle = IsReturnFromBattle});
    } else {
      HomeTransitionEffect::Instance()->HideEffect(-1);
    }
    IsReturnFromBattle = false;
  } else if (MenuDestination == Destination::Replay) {
    if (replayView) replayView->Show();
  } else if (MenuDestination == Destination::Challenge) {
    if (singleBattleView) singleBattleView->Show();
  } else if (JustNow != structure::BattleRank::BATTLE_RANK_F) {
    // BATTLE_RANK_F stands for no rise, so a threshold of 0 never plays the presentation.
    const int rank = static_cast<int>(JustNow);
    const auto itemOf = [](const std::vector<Ref<SceneObject>>& objects) {
      // Takes the first object of a section, and only if it is active: a section that SetUpEntries
      // has hidden has nothing to present.
      return !objects.empty() && objects[0] && objects[0]->IsActiveSelf() ? objects[0]
                                                                          : Ref<SceneObject>();
    };
    const auto buttonOf = [](const Ref<EnjoyMatchButtonController>& controller) {
      return controller ? controller->Button() : Ref<UiButton>();
    };
    // The rank must equal a threshold, not just pass it: with a threshold of 6, reaching 6
    // presents the arena and reaching 7 does not. If thresholds coincide, the first visible
    // section in this order wins, as one presentation plays at a time.
    if (rank == ToInt(TunableOf({"ENJOY_ARENA_PARAM", 1})) && itemOf(enjoymatches)) {
      pair = {buttonOf(enjoyMatchButtonController), itemOf(enjoymatches)};
    } else if (rank == ToInt(TunableOf(Tunables::kCompeLowestRank)) && itemOf(compematches)) {
      pair = {btnCompe, itemOf(compematches)};
    } else if (rank == ToInt(TunableOf({"ENJOY_ARENA_PARAM", 2})) && itemOf(enjoymatches02)) {
      pair = {buttonOf(twoOnTwoButtonController), itemOf(enjoymatches02)};
    }
  }
  // Most routes leave the pair empty, and a section whose controller is missing has no button to
  // decorate.
  if (pair.button && pair.item) StartRoutine(PlayUnlock(pair));
  MenuDestination = Destination::Top;
  AcGameStatus::Instance()->compeRoom = nullptr;
}

// Scrolls the list to the newly opened section and plays the unlock animation on its button. The
// views are blocked meanwhile, and a caught error still goes on to EndUnlock, which lifts the
// block.
Routine MenuListView::PlayUnlock(Pair pair) {
  m_unlock = pair;
  Manager()->SetBlocking(true);
  try {
    // The template is loaded once; later presentations reuse the same object and move it to
    // another button.
    if (!imgBattleMenuUnlock) {
      const Ptr<Prefab> prefab = co_await ObservableResources::LoadAsset<Prefab>(kUnlockTemplate);
      if (prefab) imgBattleMenuUnlock = Instantiate(prefab->Root(), &Object());
    }
    float seconds = 0;
    if (imgBattleMenuUnlock) {
      imgBattleMenuUnlock->SetParent(&pair.button->Object(), Keep::LocalPose);
      // Kept inactive while the list scrolls, so that the animation is not seen before its button
      // is in place.
      imgBattleMenuUnlock->SetActive(false);
      if (SceneObject* content = pair.item->Parent()) {
        const float x = UiRect::Of(*content).AnchoredPosition().x;
        auto& tween = Tween::Begin<AnchoredPositionTween>(*content, kUnlockScrollSeconds);
        tween.from = {x, 0};
        // Brings the item's top edge to the top of the list; its position is that of its centre.
        const float top = pair.item->LocalPosition().y + UiRect::Of(*pair.item).Height() / 2;
        // With the item's centre at y -300 and a height of 200, top is -300 + 100 = -200, and the
        // content moves to y 200.
        tween.to = {x, -top};
        const Ref<AnchoredPositionTween> running(tween);
        // The reference is tested too, so the wait also ends if the tween is gone before it
        // finishes.
        co_await Until([running] { return !running || !running->IsEnabled(); });
      }
      if (const auto* animator = imgBattleMenuUnlock->GetComponentInChildren<Animator>()) {
        // Adds up the lengths of all clips: 0.5 and 1.5 seconds make a wait of 2. Without an
        // animator the wait is 0.
        for (const Ptr<Clip>& clip : animator->Clips()) seconds += clip->length;
      }
      imgBattleMenuUnlock->SetActive(true);
    }
    co_await Seconds(seconds);
  } catch (const std::exception& error) {
    LogWarning("The unlock presentation failed: {}", error.what());
  }
  EndUnlock();
}

void MenuListView::EndUnlock() {
  // Rank F means that there is no rise to show, so the next display does not play the presentation
  // again.
  JustNow = structure::BattleRank::BATTLE_RANK_F;
  if (imgBattleMenuUnlock) imgBattleMenuUnlock->SetActive(false);
  m_unlock = {};
  Manager()->SetBlocking(false);
}

// No field is marked as required, so a scene may leave out entries and views. That is why the
// methods above test each reference before use.
void MenuListView::Describe(Schema<MenuListView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(rankMatchButtonController);
  schema.VARNEX_FIELD(btnPrepareRankMatch2);
  schema.VARNEX_FIELD(btnPrepareRankMatch3);
  schema.VARNEX_FIELD(btnRankDeck);
  schema.VARNEX_FIELD(enjoyMatchButtonController);
  schema.VARNEX_FIELD(btnEnjoyMatchJoin);
  schema.VARNEX_FIELD(btnEnjoyMatchCreate);
  schema.VARNEX_FIELD(enjoymatches);
  schema.VARNEX_FIELD(twoOnTwoButtonController);
  schema.VARNEX_FIELD(btnEnjoyMatchJoin02);
  schema.VARNEX_FIELD(btnEnjoyMatchCreate02);
  schema.VARNEX_FIELD(enjoymatches02);
  schema.VARNEX_FIELD(btnCompe);
  schema.VARNEX_FIELD(imgCompe);
  schema.VARNEX_FIELD(imgCompeClosed);
  schema.VARNEX_FIELD(compematches);
  schema.VARNEX_FIELD(btnJoinCustomRoom);
  schema.VARNEX_FIELD(btnCreateCustomRoom);
  schema.VARNEX_FIELD(btnSelectSingleHero);
  schema.VARNEX_FIELD(btnReplay);
  schema.VARNEX_FIELD(rankingButton);
  schema.VARNEX_FIELD(imgRankedSeason);
  schema.VARNEX_FIELD(imgCountingSeason);
  schema.VARNEX_FIELD(guildRankingButton);
  schema.VARNEX_FIELD(guildRankingRankedImage);
  schema.VARNEX_FIELD(guildRankingCountingImage);
  schema.VARNEX_FIELD(rankingseasonButton);
  schema.VARNEX_FIELD(waitingRankMatch);
  schema.VARNEX_FIELD(battleRoomIdView);
  schema.VARNEX_FIELD(menuInputRoomId);
  schema.VARNEX_FIELD(arenaRoomView);
  schema.VARNEX_FIELD(rankDeckListView);
  schema.VARNEX_FIELD(menuCustomStage);
  schema.VARNEX_FIELD(menuChallengePanel00);
  schema.VARNEX_FIELD(singleBattleView);
  schema.VARNEX_FIELD(replayView);
}
VARNEX_COMPONENT(MenuListView);

}  // namespace varnex::Main::Battle

// Playing a recorded battle back: its file, its participants and rule, and the start.

#include "app/custom_rule.h"
#include "app/scene_manager.h"
#include "assets/cipher.h"
#include "assets/web/observable_web_request.h"
#include "battle/flow/battle_manager_switcher.h"
#include "battle/flow/replay/battle_manager_replay.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/battle_gui_controller.h"
#include "battle/hud/panels/battle_gui_advice.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/presentation/battle_time_scale_manager.h"
#include "battle/presentation/camera/camera_fader.h"
#include "battle/results/battle_gui_battle_watch.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_utility.h"
#include "common/dialogs/common_dialog.h"
#include "common/dialogs/common_dialog_manager.h"
#include "core/time/game_timer.h"
#include "data/compe_records.h"
#include "data/observable_user_data.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "engine/base/strings.h"
#include "engine/base/url.h"
#include "engine/reactive/observable.h"
#include "engine/reactive/observe.h"
#include "masterdata/text/ngword_table.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/battle/network_controller.h"
#include "net/server/ui/observable_socket_ui.h"
#include "protocol/common/competition.h"
#include "protocol/serializer.h"
#include "protocol/structure/battle_replay_data.h"
#include "protocol/structure/player.h"
#include "protocol/structure/replay_list.h"
#include "protocol/structure/user.h"

namespace varnex {
namespace {

using Network::WebSocket::ObservableSocketUI;
using Players = std::vector<Ptr<structure::Player>>;

// The length that rule values are brought to before a CustomRule is built from them.
constexpr int kRuleValueCount = 30;
constexpr float kSettleSeconds = 1;

// One class serves both modes; _onStart decides between playback and watching a running battle.
const bool kRegisteredReplay = AcBattleManagerSwitcher::RegisterManager<AcBattleManagerReplay>(
    AcGameStatus::EBattleMode::Replay);
const bool kRegisteredSpectate = AcBattleManagerSwitcher::RegisterManager<AcBattleManagerReplay>(
    AcGameStatus::EBattleMode::Spectate);

// Each name carries its slash at both ends, because makeReplayUrl joins the parts without adding
// any.
const char* FolderOf(common::BattleType type) {
  switch (type) {
    case common::BattleType::BATTLE_TYPE_RANKING:
    case common::BattleType::BATTLE_TYPE_ENJOY:
    case common::BattleType::BATTLE_TYPE_COMPETITION: return "/vnx_rank_replay_info/";
    case common::BattleType::BATTLE_TYPE_CUSTOM: return "/vnx_custom_replay_info/";
    default: return "/vnx_unknown_replay_info/";
  }
}

// One path segment whatever the id holds: not even "." or ".." survives as such.
std::string AsSegment(const std::string& battleId) {
  std::string escaped;
  // URL escaping leaves a dot as it is, so dots are replaced by hand: "a.b" becomes "a%2Eb".
  for (const char c : EscapeUrlData(battleId)) {
    escaped += c == '.' ? std::string("%2E") : std::string(1, c);
  }
  return escaped;
}

// 0 stands for "nobody". It can't clash with a participant, as BuildParticipants drops entries
// whose user id is 0.
int IdOf(const Ptr<structure::Player>& player) {
  return player && player->user ? player->user->userId : 0;
}

}  // namespace

// Puts up the loading display and a black scene, which the chosen routine takes down again when it
// has something to show. The handlers are bound before either kind of battle starts, so they are
// in place for its first push. StartReplayBattle runs the virtual StateBattleReplay, which lets a
// derived manager replace the sequence and keep this start.
void AcBattleManagerReplay::_onStart() {
  ObservableSocketUI::Loading(true);
  AcSceneManager::Instance()->SetStateBlackOut();
  BindSharedHandlers();
  Bind(AcNetworkController::ResCheckRoomAliveCallback(),
       [this](const auto& m) { OnResCheckRoomAliveCallback(m); });
  const AcGameStatus& status = *AcGameStatus::Instance();
  if (IsReplayPlayback() && status.replayGame) {
    StartReplayBattle(*status.replayGame);
    ExitOnMenuRequest(AcSceneNameDefine::Main, false);
  } else if (AcBattleManagerSwitcher::IsSpectateBattle() && status.battleRoom) {
    StartBattleAudience(*status.battleRoom);
    ExitOnMenuRequest(AcSceneNameDefine::Main, true);
  } else {
    // Neither kind of battle can start, so no routine will end the loading display raised above.
    ObservableSocketUI::Loading(false);
  }
}

void AcBattleManagerReplay::_onDestroy() {
  AcBattleManagerBase::_onDestroy();
  // The handlers go before the transport is reset, so that the reset finds none of this manager's
  // still bound.
  UnbindHandlers();
  AcNetworkController::Reset();
}

void AcBattleManagerReplay::StartReplayBattle(const AcGameStatus::ReplayGame& replay) {
  StartRoutine(StateBattleReplay(replay), "StateBattleReplay");
}

std::string AcBattleManagerReplay::makeReplayUrl(const std::string& battleId,
                                                 common::BattleType battleType, int registerDate) {
  // An empty host setting falls back to the loopback address, for a server on the same machine.
  const std::string host = Settings::Text("host");
  const std::string base =
      ReplaceAll(ReplaceAll(AcMasterDataText::GetText(TEXT_ID_NETWORK("TX_NETWORK_URL_CDN")),
                            "{port}", Settings::Text("content_port")),
                 "{host}", host.empty() ? "127.0.0.1" : host);
  // registerDate is in Unix seconds. Only its day enters the address, so two recordings of one day
  // and kind differ by their id alone.
  const std::string day =
      Network::WebSocket::ServerDateTime::FromUnixTime(registerDate).ToString("yyyyMMdd");
  return base + day + FolderOf(battleType) + AsSegment(battleId) + ".zip";
}

Observable<bool> AcBattleManagerReplay::LoadReplayDataFromCdn(const std::string& battleId,
                                                              common::BattleType battleType,
                                                              int registerDate) {
  // Cleared at the call, not on subscription or arrival: should the download fail, no records of
  // an earlier replay are left to be played.
  AcNetworkController::clearReplayData();
  // The size limit of 16 MiB (16,777,216 bytes) is given twice, here for the bytes as served and
  // below for the unpacked data, because a small archive can unpack to a very large one. The Catch
  // at the end turns a failed request into false, so a subscriber gets a plain answer instead of a
  // stream error.
  return ObservableWebRequest::GetBytes(makeReplayUrl(battleId, battleType, registerDate), false,
                                        kLargestReplayFile)
      .Select([](const Bytes& body) {
        // Unpacking and parsing both throw on bad data. Either failure is logged and becomes
        // false, and SetReplayData is not reached with a half-read list.
        try {
          const Bytes plain = GZipHelper::UncompressBuffer(body, kLargestReplayFile);
          const auto list = VnxSerializer::Read<structure::BattleReplayDataList>(plain);
          AcNetworkController::SetReplayData(list->list);
          return true;
        } catch (const std::exception& error) {
          LogWarning("The replay file is unreadable: {}", error.what());
          return false;
        }
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

Routine AcBattleManagerReplay::StateObtainRecords(Ptr<AcGameStatus::ReplayGame> replay,
                                                  Ptr<bool> isLoaded) {
  // Records that came along with the replay are used as they are, without a download. The list is
  // emptied once the transport has been given them.
  if (!replay->replayDataList.empty()) {
    AcNetworkController::SetReplayData(replay->replayDataList);
    replay->replayDataList.clear();
    *isLoaded = true;
    co_return;
  }
  const structure::BattleReplayInfo& info = *replay->replayInfo;
  // Has three states: empty while the download runs, then true or false. It is shared with the
  // callback, so it doesn't depend on this coroutine's frame.
  const auto answer = MakePtr<std::optional<bool>>();
  const Subscription download = LoadReplayDataFromCdn(info.battleId, info.battleType, info.date)
                                    .Subscribe([answer](bool loaded) { *answer = loaded; });
  co_await Until([&] { return answer->has_value(); }, "the replay file");
  *isLoaded = answer->value_or(false);
}

void AcBattleManagerReplay::ShowReplayError() {
  const auto text = [](TextKey key) { return AcMasterDataText::GetText(key); };
  CommonDialogManager::Instance()
      ->ShowDialogAsObservable(
          "BATTLE_REPLAY_ERROR",
          [text](CommonDialog& dialog) {
            dialog.SetTitleText(text(TEXT_ID_NETWORK("TX_ERROR_INVALID_REPLAY_DATA_TITLE")));
            dialog.SetBodyText(text(TEXT_ID_NETWORK("TX_ERROR_INVALID_REPLAY_DATA_BODY")));
            dialog.AddButton(DialogButtonRole::Home,
                             text(TEXT_ID_NETWORK("TX_ERROR_INVALID_REPLAY_DATA_RETURN")), 0);
          })
      .Subscribe(this, [this](const Ref<CommonDialog>& dialog) {
        // Runs when the dialog returns, whatever number it gives. Until then the scene stays,
        // although the routine that found the error has already ended.
        dialog->OnReturnAsObservable().Subscribe(this, [](int) {
          AcBattleUtility::ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Main, false);
        });
      });
}

// The caller must have checked replayInfo, which is dereferenced at once. The order matters: the
// records come first, since without them nothing else is worth building, then the players and the
// battle type go to the transport, then the rule, and last the stage, which is built from that
// rule and the costumes of both teams.
Routine AcBattleManagerReplay::StateSetupReplayStage(AcGameStatus::ReplayGame replay,
                                                     Ptr<ReplayCast> cast) {
  // The reference stays valid across the waits because replay is held by value in the coroutine.
  const structure::BattleReplayInfo& info = *replay.replayInfo;
  m_BattleId = info.battleId;
  m_playMode = structure::PlayMode::PLAY_MODE_VERSUS;
  co_await WaitForSystem();
  InitMasterDataParam();
  const auto isLoaded = MakePtr<bool>(false);
  const auto held = MakePtr<AcGameStatus::ReplayGame>(replay);
  co_await StateObtainRecords(held, isLoaded);
  // The replay was passed by value, so the game status still has its own list of records. Emptying
  // it means that another start from the same status takes the download path in
  // StateObtainRecords.
  if (AcGameStatus::IsValid() && AcGameStatus::Instance()->replayGame) {
    AcGameStatus::Instance()->replayGame->replayDataList.clear();
  }
  // Loading alone isn't enough: the transport must also accept the records as playable. The cast
  // keeps isReady false here, which tells the caller to stop.
  if (!*isLoaded || !AcNetworkController::canPlayReplay()) {
    ShowReplayError();
    co_return;
  }

  cast->watched = BuildParticipants(info, cast->blue, cast->red);
  m_RoomHostId = 0;
  for (const Players* team : {&cast->blue, &cast->red}) {
    for (const auto& player : *team) AcNetworkController::RegistRealPlayer(player);
  }
  // The kind of battle rules what the heroes are made with, so the transport learns it first.
  AcNetworkController::SetBattleType(info.isCustom ? common::BattleType::BATTLE_TYPE_CUSTOM
                                                   : info.battleType);
  // Sets m_gameRule, which the next line hands to the stage setup.
  _setReplayGameRule(info);
  co_await StateSetupStage(m_gameRule, CollectCostumes({cast->blue, cast->red}));
  // Set last, so a caller that sees it can count on the players, the rule and the stage.
  cast->isReady = true;
}

void AcBattleManagerReplay::BeginRecords(const structure::BattleReplayInfo& info) {
  // isCustom outranks the recorded battle type, as it does where StateSetupReplayStage tells the
  // transport the type.
  if (info.isCustom) {
    AcNetworkController::BeginReplay(info.battleId, true);
  } else {
    AcNetworkController::BeginReplay(info.battleId, info.battleType);
  }
}

// Here the records begin before the heroes are made, so pushes may arrive during loading.
// StateShowProductionCamera allows for that by looking at how far the battle has come. It ends
// with a black scene, and the opening transition after it uncovers the battle.
Routine AcBattleManagerReplay::StateBattleReplay(AcGameStatus::ReplayGame replay) {
  if (!replay.replayInfo) co_return;
  const structure::BattleReplayInfo& info = *replay.replayInfo;
  const auto cast = MakePtr<ReplayCast>();
  co_await StateSetupReplayStage(replay, cast);
  if (!cast->isReady) co_return;
  const Players& blue = cast->blue;
  const Players& red = cast->red;
  const Ptr<structure::Player> watched = cast->watched;
  BeginRecords(info);
  // Nobody to follow means that both teams are empty, so there are no heroes to make either.
  if (!watched) co_return;
  co_await StateCreateWatchedHero(watched);
  co_await StateCreateHeroes(IdOf(watched), blue);
  co_await StateCreateHeroes(IdOf(watched), red);
  SortOtherPlayers();
  co_await Until([] { return AcNetworkController::isLoadReplay(); }, "the replay's records");
  AcBattleGuiAdvice::StopLoadingTips();
  RegisterPlayersToReplayUI();
  AcBattleController::EnableLiveArea();
  SetGraphicLevel(AcConfigParam::QualityLevel());
  // The stage camera takes the side of the watched hero, or group 1 if no hero was made.
  co_await StateShowProductionCamera(m_watched ? m_watched->Hero()->GroupId() : 1, blue, red);
  AcBattleGuiBattleWatch::SetCurrentCameraMode(true);
  AcSceneManager::Instance()->PlayOpenTransition(true);
  co_await Until([this] { return m_isCountdown || IsGameStarted(); }, "the recorded countdown");
  AcBattleGuiController::AnnounceGroup();
}

// Splits the recorded players into teams, keeping their recorded order. Group 1 is blue and every
// other group counts as red. The watched player is the local user if they took part, otherwise the
// first of blue, otherwise the first of red, and null when both are empty.
Ptr<structure::Player> AcBattleManagerReplay::BuildParticipants(
    const structure::BattleReplayInfo& info, Players& blue, Players& red) {
  Ptr<structure::Player> watched;
  for (int i = 0; i < std::ssize(info.players); ++i) {
    const Ptr<structure::BattleReplayPlayer>& entry = info.players[i];
    // A skipped entry still uses up its position. With user ids 11, 0, 12 the last player is
    // passed position 2, not 1.
    if (!entry || entry->userId == 0) continue;
    const Ptr<structure::Player> record = CreatePlayerInfoFromBattleReplayPlayer(*entry, i);
    (entry->groupId == 1 ? blue : red).push_back(record);
    if (entry->userId == UserId()) watched = record;
  }
  if (!watched) watched = !blue.empty() ? blue.front() : (!red.empty() ? red.front() : nullptr);
  return watched;
}

// Turns a recorded entry into the player structure that the hero creation and the transport work
// with. Deck id and AI level are fixed at 1, while the deck's contents come from the recording.
Ptr<structure::Player> AcBattleManagerReplay::CreatePlayerInfoFromBattleReplayPlayer(
    const structure::BattleReplayPlayer& player, int position) {
  auto hero = MakePtr<structure::HeroInfo>(
      structure::HeroInfo{.heroId = player.heroId, .costumeNo = player.costumeNo});
  hero->medalList = player.medalList;
  auto record = MakePtr<structure::Player>(structure::Player{
      .user = CreateUser(player),
      .playerIndex = player.playerIndex,
      .groupId = player.groupId,
      .groupIndex = player.groupIndex,
      .deckId = 1,
      .battleDeckInfo = player.deckInfo,
      .isBot = player.isCpu,
      .cpuLevel = 1,
      .heroInfo = hero,
  });
  // Both indices at 0 means that the recording has none, so they are made up: the place within the
  // team counts from 1, the player index from 0. Two blue players without indices get group
  // indices 1 and 2. A player index of 0 with a group index above 0 is a real first player and
  // stays. The counters are members, so they carry on from one entry to the next.
  if (player.playerIndex == 0 && player.groupIndex == 0) {
    record->groupIndex = player.groupId == 1 ? ++m_blueCnt : ++m_redCnt;
    record->playerIndex = position;
  }
  return record;
}

Ptr<structure::User> AcBattleManagerReplay::CreateUser(
    const structure::BattleReplayPlayer& player) {
  // The word check works on a copy, so the recorded entry keeps its name, and the user gets
  // whatever the check leaves.
  std::string name = player.name;
  AcMasterDataNgword::CheckWord(name, false);
  return MakePtr<structure::User>(structure::User{.userId = player.userId,
                                                  .name = name,
                                                  .iconNo = player.iconId,
                                                  .battleRank = player.battleRank});
}

// Starts from the standard battle length and lets a rule replace it. Ranking battles match no
// branch and keep the standard, as does a battle whose rule object is missing from the game
// status. m_gameRule and m_syncGame end up with the same time.
void AcBattleManagerReplay::_setReplayGameRule(const structure::BattleReplayInfo& info) {
  auto game = MakePtr<structure::SyncGame>(
      structure::SyncGame{.time = AcMasterDataAll::StandardBattleSeconds()});
  if (AcGameStatus::IsValid()) {
    AcGameStatus& status = *AcGameStatus::Instance();
    std::vector<float> values(kRuleValueCount);
    // Brings the recorded values to exactly 30. A list of 12 fills slots 0 to 11 and leaves zeros
    // behind it; of a list of 40 the last 10 are dropped.
    std::copy_n(info.ruleValues.begin(), std::min<size_t>(info.ruleValues.size(), values.size()),
                values.begin());
    Ptr<CustomRule> rule;
    if (info.isCustom || info.battleType == common::BattleType::BATTLE_TYPE_CUSTOM) {
      status.customRuleValue = values;
      rule = status.customRule;
    } else if (info.battleType == common::BattleType::BATTLE_TYPE_ENJOY) {
      status.eventRuleValue = values;
      rule = status.eventRule;
    } else if (info.battleType == common::BattleType::BATTLE_TYPE_COMPETITION) {
      status.compeRuleValue = values;
      rule = status.compeRule;
    }
    // rule points to the same object as the game status, so the assignment also changes what
    // others read there.
    if (rule) {
      *rule = CustomRule(values);
      // A battle time below 1 means that the rule sets none, and the standard length stays.
      if (rule->battleTime() >= 1) game->time = static_cast<float>(rule->battleTime());
      ApplyRuleSet(*rule);
    }
  }
  m_gameRule = MakePtr<structure::GameRule>(structure::GameRule{
      .time = game->time, .stageId = info.stageId, .ruleId = 1, .bgmId = info.bgmId});
  m_syncGame = game;
}

// Must run before anything that uses m_watched. The hero joins the list of all players but not
// that of the others.
Routine AcBattleManagerReplay::StateCreateWatchedHero(Ptr<structure::Player> watched) {
  co_await CreateHero(watched, EUserType::Owner, [this](AcBattleHeroControl* hero) {
    m_watched = hero;
    m_allPlayerList.Add(*hero);
  });
}

// Makes the heroes one after another, so both lists follow the order of players. The vector is
// taken by value, which keeps the loop's references valid while the coroutine is suspended.
Routine AcBattleManagerReplay::StateCreateHeroes(int watchedUserId, Players players) {
  for (const Ptr<structure::Player>& player : players) {
    if (IdOf(player) == watchedUserId) continue;
    // Level 0 counts as not given and becomes 1.
    const int aiLevel = player->cpuLevel != 0 ? player->cpuLevel : 1;
    co_await CreateHero(player, EUserType::Other, "", aiLevel, [this](AcBattleHeroControl* hero) {
      m_listOtherPlayer.emplace_back(hero);
      m_allPlayerList.Add(*hero);
      hero->Marks().IsReceivedFirstSync = false;
      hero->Marks().IsReceivedFirstSyncBuff = false;
    });
  }
}

// Covers the time from loading to the end of the team presentation. With the battle not yet under
// way, it shows the stage until the first recorded sign of it and closes the scene again. If the
// pushes came during loading, that part is skipped, and the scene is still black from _onStart.
Routine AcBattleManagerReplay::StateShowProductionCamera(int groupId, Players blue, Players red) {
  AcBattleController::SetStageCamera(groupId);
  const auto heroes = MakePtr<TopHeroes>();
  co_await StateLoadTopHeroes(blue.empty() ? 0 : IdOf(blue.front()),
                              red.empty() ? 0 : IdOf(red.front()), groupId, true, heroes);
  ObservableSocketUI::Loading(false);
  m_isLoadingCompleted = true;
  co_await Seconds(kSettleSeconds);
  // Measures only the time that the stage camera is on view, so it restarts after the loading and
  // the settling second.
  m_stageCameraTimer = 0;
  AcSceneManager& scene = *AcSceneManager::Instance();
  const auto isUnderWay = [this] { return IsGameStarted() || m_isCountdown || m_isTeamAppearance; };
  if (!isUnderWay()) {
    scene.PlayOpenTransition(true);
    co_await Until([&] { return scene.IsOpened(); }, "the opening transition");
    while (!isUnderWay()) {
      // Counts on the system timer, frame by frame, until the team appearance, the countdown or
      // the start arrives.
      m_stageCameraTimer += AcGameTimer::System().deltaTime();
      co_await NextFrame();
    }
    scene.PlayCloseTransition();
    co_await Until([&] { return scene.IsClosed(); }, "the closing transition");
  }
  // The transition is closed or was never opened at this point, so the change from stage view to
  // battle isn't seen.
  AdaptSceneForPlay();
  AcCameraFader::SetStateOut();
  scene.SetStateOpened();
  co_await StateGameStartTeamCamera(heroes->team1, heroes->team2, heroes->team1Clip,
                                    heroes->team2Clip, heroes->eventClip);
  AcBattleController::RevertDirectionalLightDefault();
  AcCameraFader::Invisible();
  // Black again, so that the caller's opening transition has something to open from.
  scene.SetStateBlackOut();
}

namespace {

// The player that a tournament's watcher has picked, or 0.
int ChosenInTournament() {
  const AcGameStatus& status = *AcGameStatus::Instance();
  if (!status.compeRoom) return 0;
  const auto& chosen = Main::CacheData::ObservableUserData::CompeWatchInfo();
  const auto found = chosen.find(status.compeRoom->roomId);
  return found != chosen.end() && found->second ? found->second->UserId : 0;
}

}  // namespace

// Gives the watch display its two teams, up to three players each, and chooses whom it shows
// first: the local user or the player picked in a tournament. The heroes must exist, since the
// order comes from their player indices.
void AcBattleManagerReplay::RegisterPlayersToReplayUI() {
  const int chosen = ChosenInTournament();
  BattlePlayerList blue;
  BattlePlayerList red;
  // Stays negative as long as no listed player matches the watcher.
  int selectedGroup = -1;
  int selectedIndex = 1;
  BattlePlayerList players = AcBattlePlayerManager::BattlePlayerList();
  // A player without a hero control sorts as index 0. The sort is stable, so players with equal
  // indices keep the manager's order.
  std::ranges::stable_sort(players, std::less(), [](const Ptr<AcBattlePlayer>& player) {
    return player->HeroControlLink() ? player->HeroControlLink()->PlayerIndex() : 0;
  });
  for (const Ptr<AcBattlePlayer>& player : players) {
    if (player->GroupId() == 1 && blue.size() < 3) blue.push_back(player);
    if (player->GroupId() == 2 && red.size() < 3) red.push_back(player);
    // A chosen id of 0 means no pick and must not match. The test doesn't depend on whether the
    // player found room among the three of a team.
    const bool isWatched = player->Id() == UserId() || (chosen != 0 && player->Id() == chosen);
    if (isWatched && player->PlayerInfoLink()) {
      selectedGroup = player->GroupId();
      selectedIndex = player->PlayerInfoLink()->groupIndex;
    }
  }
  AcBattleGuiBattleWatch::BindPlayers(blue, red);
  if (selectedGroup < 0) {
    selectedGroup = blue.empty() ? 2 : 0;
    selectedIndex = 1;
  }
  AcBattleGuiBattleWatch::SelectInitialPlayer(selectedGroup, selectedIndex);
  AcBattleGuiBattleWatch::SetCameraAutoSwitchParam();
}

void AcBattleManagerReplay::_onUpdate() {
  // The battle clock gets unscaled time, so a changed time scale neither slows nor speeds it.
  UpdateBattle(AcGameTimer::Game().unscaledDeltaTime());
  // Once the results are being shown or the end has been received, a lost connection no longer
  // matters.
  if (AcNetworkController::IsOnline() && !Flow().IsGameResultCutting() &&
      !Flow().IsReceivedGameEnd()) {
    CheckConnection();
  }
}

void AcBattleManagerReplay::UpdateBattle(float deltaTime) {
  // There is no m_syncGame until the rule has been set, so the frames during loading end here.
  if (!m_syncGame || AcBattleController::IsGameLost()) return;
  if (m_syncGame->isStarted && !m_syncGame->isEnded) {
    RunClock(deltaTime);
  } else if (m_syncGame->isEnded) {
    // The exchange returns the old flag, so the settings and scores are dealt with in the first
    // frame after the end and not again.
    if (!std::exchange(m_bSaveSetting, true)) {
      AcBattleGuiBattleWatch::SaveBattleWatchSetting();
      SettleScores();
    }
  } else if (CheckBattleStartCountDown()) {
    UpdateBattleStartCountDown(deltaTime);
  }
}

}  // namespace varnex

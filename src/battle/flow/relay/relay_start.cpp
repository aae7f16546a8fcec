// The start of a relayed battle as every device sees it: the rule, the host's pushes of the team
// appearance, countdown and start, its game state, and the team cameras.

#include "app/custom_rule.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "battle/flow/relay/relay_battle_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/presentation/battle_time_scale_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/queries/game_queries.h"
#include "core/time/game_timer.h"
#include "engine/anim/clip.h"
#include "engine/base/time.h"
#include "engine/reactive/observable.h"
#include "masterdata/arena/arena_stage_tables.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/battle/network_controller.h"
#include "protocol/battle/game.h"
#include "protocol/battle/session.h"
#include "protocol/structure/player.h"

namespace varnex {
namespace {

using Result = structure::SyncGame::BattleResult;

// The host's countdown pushes lie more than this far apart.
constexpr float kCountdownPushSeconds = 0.5f;
constexpr float kShortestStageView = 6;
constexpr float kStageViewAfterReady = 1;
// Taken off a clip's length, so that the next step begins shortly before the clip has run out.
constexpr float kClipTail = 0.05f;
constexpr float kShotWithoutClip = 3;
constexpr const char* kBlueWithoutStage = "Camera/ch_cam_anim_gamestart_Blue_00";
constexpr const char* kRedWithoutStage = "Camera/ch_cam_anim_gamestart_Red_01";
constexpr const char* kEventWithoutStage = "Camera/ch_cam_anim_gamestart_Blue_Event";

float LoadingWaitSeconds() {
  return TunableOr(Tunables::kLoadingWait, Tunables::kLoadingWaitWithoutFigure);
}

// A result that is neither side's win, a draw included, gives group 0.
int WinnerOf(Result result) {
  if (result == Result::RESULT_BLUE_WIN) return static_cast<int>(EGroupId::Blue);
  return result == Result::RESULT_RED_WIN ? static_cast<int>(EGroupId::Red) : 0;
}

// Loads one clip and always hands something to the callback, null after a failed load, so the
// start sequence does not hang on a missing clip. The name is taken by value because the routine
// outlives the call that started it.
Routine LoadClip(std::string name, AcRelayBattleManager::ClipCallback callback) {
  // Two layers: the optional tells whether the load has finished, the pointer inside whether it
  // brought a clip. It is shared because the subscription writes it while the routine waits on it.
  const auto loaded = MakePtr<std::optional<Ptr<Clip>>>();
  const Subscription subscription =
      LcAssetBundleLoaderEx::LoadAssetAsObservable<Clip>(name, true)
          .Subscribe([loaded](const Ptr<Clip>& clip) { *loaded = clip; },
                     [loaded](const StreamError&) { *loaded = nullptr; });
  co_await Until([&] { return loaded->has_value(); }, "a start camera clip");
  callback(loaded->value_or(nullptr));
}

Routine PlayShot(Ref<AcBattleHeroControl> top, Ptr<Clip> clip, Ptr<Clip> eventClip) {
  AcBattleController::SetPlayerTeamCamera(top, clip, eventClip);
  // A clip of 4 seconds holds the shot for 3.95; without a clip the shot takes the fixed 3
  // seconds.
  co_await Seconds(clip ? clip->length - kClipTail : kShotWithoutClip);
}

}  // namespace

// Ties the network messages to their handlers. The Mlt messages and the rule request come with the
// id of their sender, which the handlers need for deciding whom it may speak for or whom to
// answer. The lambdas hold a bare this, so the manager has to outlive the bindings.
void AcRelayBattleManager::BindSharedHandlers() {
  using namespace AcNetworkController;
  Bind(MltPosCallback(), [this](int id, const auto& m) { OnMltPosCallback(id, m); });
  Bind(MltActionCallback(), [this](int id, const auto& m) { OnMltActionCallback(id, m); });
  Bind(MltDamageCallback(), [this](int id, const auto& m) { OnMltDamageCallback(id, m); });
  Bind(PshGameTeamAppearanceCallback(),
       [this](const auto& m) { OnPshGameTeamAppearanceCallback(m); });
  Bind(PshGameCountdownCallback(), [this](const auto& m) { OnPshGameCountdownCallback(m); });
  Bind(PshGameStartCallback(), [this](const auto& m) { OnPshGameStartCallback(m); });
  Bind(PshSyncGameCallback(), [this](const auto& m) { OnPshSyncGameCallback(m); });
  Bind(PshGameEndCallback(), [this](const auto& m) { OnPshGameEndCallback(m); });
  Bind(ReqGameRuleCallback(), [this](int id, const auto& m) { OnReqGameRuleCallback(id, m); });
  Bind(ResGameRuleCallback(), [this](const auto& m) { OnResGameRuleCallback(m); });
  Bind(MltCaptureLandCallback(),
       [this](int id, const auto& m) { OnMltCaptureLandCallback(id, m); });
  Bind(MltDeadCallback(), [this](int id, const auto& m) { OnMltDeadCallback(id, m); });
  Bind(MltSyncPlayerCallback(), [this](int id, const auto& m) { OnMltSyncPlayerCallback(id, m); });
  Bind(MltPosSkillRangeObjectCallback(),
       [this](int id, const auto& m) { OnMltPosSkillRangeObjectCallback(id, m); });
  Bind(MltSyncSkillObjectCallback(),
       [this](int id, const auto& m) { OnMltSyncSkillObjectCallback(id, m); });
  Bind(MltCreateSkillObjectCallback(),
       [this](int id, const auto& m) { OnMltCreateSkillObjectCallback(id, m); });
  Bind(MltSyncBattleScoreCallback(),
       [this](int id, const auto& m) { OnMltSyncBattleScoreCallback(id, m); });
  Bind(MltSyncHeroCallback(), [this](int id, const auto& m) { OnMltSyncHeroCallback(id, m); });
  Bind(MltSyncHeroBuffCallback(),
       [this](int id, const auto& m) { OnMltSyncHeroBuffCallback(id, m); });
  Bind(MltDamageListCallback(), [this](int id, const auto& m) { OnMltDamageListCallback(id, m); });
}

// A figure that is zero or less counts as not set, and the value in force stays.
void AcRelayBattleManager::ApplyRuleSet(const CustomRule& rule) {
  if (rule.gameSpeed() > 0) AcBattleTimeScaleManager::SetCustomRuleSpeedRatio(rule.gameSpeed());
  if (rule.landCaptureRatio() > kSmallestFloat) m_landCaptureRatio = rule.landCaptureRatio();
  if (rule.timeAfterConquered() > kSmallestFloat) m_timeAfterConquered = rule.timeAfterConquered();
}

// Each pair of hero and costume appears once, in the order first met: two players with hero 5 in
// costume 1 give one entry. Players without hero info are passed over.
std::vector<AcBattleManagerBase::HeroCostume> AcRelayBattleManager::CollectCostumes(
    const std::vector<std::vector<Ptr<structure::Player>>>& teams) {
  std::vector<HeroCostume> costumes;
  for (const auto& team : teams) {
    for (const Ptr<structure::Player>& player : team) {
      if (!player || !player->heroInfo) continue;
      const HeroCostume costume{player->heroInfo->heroId, player->heroInfo->costumeNo};
      if (std::ranges::count(costumes, costume) == 0) costumes.push_back(costume);
    }
  }
  return costumes;
}

void AcRelayBattleManager::OnReqGameRuleCallback(int clientId, const battle::ReqGameRule&) {
  // Answers only as the server's host and only once both parts are held, so nobody is sent half an
  // answer. The reply goes to the asking client alone.
  if (!m_gameRule || !m_syncGame || !IsServerHost()) return;
  AcNetworkController::SendResGameRule({.rule = m_gameRule, .syncGame = m_syncGame}, clientId);
}

// A started state that came first stays; but the rule is taken while none is held, or a late
// joiner and a watcher would wait for it for ever.
void AcRelayBattleManager::OnResGameRuleCallback(const battle::ResGameRule& answer) {
  if (m_syncGame && m_syncGame->isStarted) {
    if (!m_gameRule) m_gameRule = answer.rule;
    return;
  }
  m_syncGame = answer.syncGame;
  m_gameRule = answer.rule;
}

void AcRelayBattleManager::OnPshGameReadyCallback(const battle::PshGameReady& push) {
  // A repeated push from the same player is counted once.
  if (std::ranges::count(m_ReadyPlayerId, push.userId) == 0) m_ReadyPlayerId.push_back(push.userId);
}

void AcRelayBattleManager::OnPshGameTeamAppearanceCallback(const battle::PshGameTeamAppearance&) {
  // A push that arrives after the countdown or the start must not bring the appearance back.
  if (m_isCountdown || IsGameStarted()) return;
  m_isTeamAppearance = true;
  AcNetworkController::SetHeaderPlayerState(structure::HeaderPlayerState::BEFORE_BATTLE);
}

// Each push sets the countdown anew to the host's value; in between, UpdateBattleStartCountDown
// runs it down on this device. A push that arrives after the start is dropped, or the countdown
// would begin again.
void AcRelayBattleManager::OnPshGameCountdownCallback(const battle::PshGameCountdown& push) {
  if (m_syncGame && m_syncGame->isStarted) return;
  m_countdown = push.countdown;
  m_isCountdown = true;
}

void AcRelayBattleManager::OnPshGameStartCallback(const battle::PshGameStart&) {
  // The start can also arrive within the game state, through OnPshSyncGameCallback. Whichever
  // comes first runs it, and the other finds it done.
  if (!m_syncGame || !m_syncGame->isStarted) _onPshGameStart();
}

void AcRelayBattleManager::_onPshGameStart() {
  m_countdown = 0;
  m_isCountdown = false;
  m_isTeamAppearance = false;
  // Marked before the notice goes out, so that whoever hears it finds the game started. This
  // device may not hold a state yet, hence the test.
  if (m_syncGame) m_syncGame->isStarted = true;
  AcNetworkController::SetHeaderPlayerState(structure::HeaderPlayerState::IN_BATTLE);
  AcBattleController::NotifyGameStart();
}

// An older state never replaces a newer one: one that is not started after a started one, or not
// ended after an ended one, is dropped.
void AcRelayBattleManager::OnPshSyncGameCallback(const battle::PshSyncGame& push) {
  const Ptr<structure::SyncGame>& pushed = push.syncGame;
  if (!pushed) return;
  if (m_syncGame && ((m_syncGame->isStarted && !pushed->isStarted) ||
                     (m_syncGame->isEnded && !pushed->isEnded))) {
    return;
  }
  // Both flags are read before the pushed state is copied over the held one. Read afterwards they
  // would equal the pushed ones, and neither the start nor the end would ever run.
  const bool wasStarted = m_syncGame && m_syncGame->isStarted;
  const bool wasEnded = m_syncGame && m_syncGame->isEnded;
  // The state is taken in first, so that the start and the end find what they change.
  if (!m_syncGame) m_syncGame = MakePtr<structure::SyncGame>();
  *m_syncGame = *pushed;
  // A first push that is already both started and ended runs the start and then the end, in this
  // order.
  if (!wasStarted && pushed->isStarted) _onPshGameStart();
  if (!wasEnded && pushed->isEnded) _onPshGameEnd(WinnerOf(pushed->result));
}

// A finished room is treated like a lost one. A timeout only raises its flag and leaves the lost
// state as it was, and an answer that the room is alive clears both.
void AcRelayBattleManager::OnResCheckRoomAliveCallback(const battle::ResCheckRoomAlive& answer) {
  using Status = battle::ResCheckRoomAlive::RoomAliveStatus;
  switch (answer.status) {
    case Status::ROOM_FINISH:
    case Status::ROOM_LOST: AcNetworkController::SetGameRoomLost(true); break;
    case Status::ROOM_ALIVE:
      AcNetworkController::SetGameRoomLost(false);
      m_isRoomAliveTimeOut = false;
      break;
    case Status::ROOM_TIMEOUT: m_isRoomAliveTimeOut = true; break;
    default: break;
  }
}

// Called again and again until it returns true, which it does once the countdown runs. Until then
// it moves the server's host on by one step at a time: wait for the players, fix the end of the
// stage view, then start the team appearance.
bool AcRelayBattleManager::CheckBattleStartCountDown() {
  if (m_isCountdown) return true;
  if (!AcNetworkController::IsServer() || !AcBattleController::IsHost() || !m_isLoadingCompleted ||
      m_isTeamAppearance) {
    return false;
  }
  if (!m_isAllPlayerCreated) {
    // The wait ends when nobody is left to wait for, or after the loading limit, so one device
    // that never gets ready cannot hold up the battle.
    const bool waitedLongEnough = Time::Real() - m_loadingStartTime >= LoadingWaitSeconds();
    if (waitedLongEnough || GetPrepareWaitPlayerNum() <= 0) {
      m_isAllPlayerCreated = true;
      // The stage is shown for at least 6 in all and at least 1 more from now: a timer at 2 gives
      // max(3, 6) = 6, a timer at 8 gives 9.
      m_stageCameraEndTime =
          std::max(m_stageCameraTimer + kStageViewAfterReady, kShortestStageView);
    }
  } else if (m_stageCameraTimer >= m_stageCameraEndTime) {
    StartTeamAppearance();
  }
  return false;
}

// Every device runs the number down, but only the host starts the battle. The others stay at 0
// until its push or its game state arrives.
void AcRelayBattleManager::UpdateBattleStartCountDown(float deltaTime) {
  m_countdown = std::max(m_countdown - AcGameTimer::Game().deltaTime(), 0.0f);
  if (!AcBattleController::IsHost()) return;
  m_sendGameSyncTimer += deltaTime;
  if (m_countdown <= 0) {
    // The host needs m_syncGame by this point. The start is marked before NotifyGameStart, as in
    // _onPshGameStart.
    m_syncGame->isStarted = true;
    m_isTeamAppearance = false;
    m_isCountdown = false;
    AcNetworkController::SetHeaderPlayerState(structure::HeaderPlayerState::IN_BATTLE);
    AcBattleController::NotifyGameStart();
    m_sendGameSyncTimer = 0;
  } else if (m_sendGameSyncTimer > kCountdownPushSeconds) {
    // With calls 0.2 apart, the timer reaches 0.6 on the third and the push goes out. The timer
    // then restarts from 0, without carrying over the 0.1 beyond the limit.
    AcNetworkController::SendPshGameCountdown({.countdown = m_countdown});
    m_sendGameSyncTimer = 0;
  }
}

void AcRelayBattleManager::StartTeamAppearance() {
  m_isTeamAppearance = true;
  AcNetworkController::SetHeaderPlayerState(structure::HeaderPlayerState::BEFORE_BATTLE);
  // This device has set its own state already; the push brings the other devices to the same step.
  if (IsServerHost()) AcNetworkController::SendPshGameTeamAppearance({});
}

void AcRelayBattleManager::StartCountdown() {
  // Keeps a second call from setting a running countdown back to its full length.
  if (m_isCountdown || IsGameStarted()) return;
  m_isCountdown = true;
  m_countdown = TunableOf({"BT_TIME_PARAM", 1});
}

// Runs the battle's remaining time down to 0 and no further. Frozen time stops the clock, but the
// timer for the next game state push goes on.
void AcRelayBattleManager::RunClock(float deltaTime) {
  float step = AcGameTimer::Game().deltaTime();
  if (!AcBattleTimeScaleManager::IsFreezeTime()) {
    const bool conquered = IsConquered(static_cast<int>(EGroupId::Blue)) ||
                           IsConquered(static_cast<int>(EGroupId::Red));
    // Once either side is conquered, the clock runs at the rule's factor: a step of 0.1 with a
    // factor of 2 takes off 0.2. A factor of zero means that the rule sets none.
    if (m_timeAfterConquered > kSmallestFloat && conquered) step *= m_timeAfterConquered;
    m_syncGame->time = std::max(m_syncGame->time - step, 0.0f);
  }
  m_isResultCutting = false;
  m_sendGameSyncTimer += deltaTime;
}

bool AcRelayBattleManager::IsConquered(int groupId) {
  // A stage without lands is never conquered, so the factor does not apply there.
  return !AcBattleController::GetAllLandPoint().empty() &&
         AcBattleController::IsAllLandDestroyed(groupId);
}

Routine AcRelayBattleManager::StateGetCameraAnimationBlue(StageRecord stage,
                                                          Ref<AcBattleHeroControl> top,
                                                          ClipCallback callback) {
  // The callback is called even without a hero, so the result is set in each case and no clip is
  // loaded for a shot that will not be played.
  if (!top) {
    callback(nullptr);
    co_return;
  }
  co_await LoadClip(stage ? stage->CameraAnimationNameBlue() : kBlueWithoutStage, callback);
}

Routine AcRelayBattleManager::StateGetCameraAnimationRed(StageRecord stage,
                                                         Ref<AcBattleHeroControl> top,
                                                         ClipCallback callback) {
  if (!top) {
    callback(nullptr);
    co_return;
  }
  co_await LoadClip(stage ? stage->CameraAnimationNameRed() : kRedWithoutStage, callback);
}

Routine AcRelayBattleManager::StateGetCameraAnimationEvent(StageRecord stage,
                                                           ClipCallback callback) {
  co_await LoadClip(stage ? stage->CameraEventAnimationName() : kEventWithoutStage, callback);
}

// Fills the shared record with the two top heroes and three clips, loading the clips one after
// another. The callbacks hold the record themselves, so it lives as long as a load is under way.
Routine AcRelayBattleManager::StateLoadTopHeroes(int team1UserId, int team2UserId, int firstGroupId,
                                                 bool swap, Ptr<TopHeroes> heroes) {
  // User id 0 means that the team has no top hero, and then its clip stays null as well.
  heroes->team1 = team1UserId != 0 ? GetPlayerHero(team1UserId) : nullptr;
  heroes->team2 = team2UserId != 0 ? GetPlayerHero(team2UserId) : nullptr;
  const StageRecord stage =
      m_gameRule ? AcMasterDataArenaStageInfo::GetById(m_gameRule->stageId) : nullptr;
  co_await StateGetCameraAnimationBlue(stage, heroes->team1,
                                       [heroes](const Ptr<Clip>& c) { heroes->team1Clip = c; });
  co_await StateGetCameraAnimationRed(stage, heroes->team2,
                                      [heroes](const Ptr<Clip>& c) { heroes->team2Clip = c; });
  co_await StateGetCameraAnimationEvent(stage,
                                        [heroes](const Ptr<Clip>& c) { heroes->eventClip = c; });
  // Puts the team of firstGroupId first. If team1 already belongs to it, nothing moves; if not, or
  // without a team1 hero, the heroes and their clips change places together, so each hero keeps
  // the clip of its side.
  if (swap && (!heroes->team1 || heroes->team1->Hero()->GroupId() != firstGroupId)) {
    std::swap(heroes->team1, heroes->team2);
    std::swap(heroes->team1Clip, heroes->team2Clip);
  }
}

Routine AcRelayBattleManager::StateGameStartTeamCamera(Ref<AcBattleHeroControl> team1Top,
                                                       Ref<AcBattleHeroControl> team2Top,
                                                       Ptr<Clip> team1Clip, Ptr<Clip> team2Clip,
                                                       Ptr<Clip> eventClip) {
  // Asked anew before each shot, because the countdown or start can arrive while the first shot
  // plays. The second shot is then left out.
  const auto isUnderWay = [this] { return IsGameStarted() || m_isCountdown; };
  if (!isUnderWay() && team1Top) co_await PlayShot(team1Top, team1Clip, eventClip);
  // Done in every case, even when the battle is already under way and neither shot is played.
  AcBattleController::AdaptBattleStartDirectionalLight(true);
  if (isUnderWay() || !team2Top) co_return;
  co_await PlayShot(team2Top, team2Clip, eventClip);
}

}  // namespace varnex

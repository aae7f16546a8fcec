/*
 * Runs the HUD through a battle, from waiting for the start to the results and a possible rematch.
 * A state machine, updated once per frame, polls the battle's flow in each state and moves on when
 * the awaited step has come. Effects that are due later are queued with After and don't hold the
 * machine up. At the end the battle report is sent, and its result decides which rewards are
 * called. The static methods reach the single instance and must cope with there being none.
 * Banners and challenge panels are opened on request, beside the state machine.
 */
#include "battle/hud/battle_gui_controller.h"

#include "app/audio/audio_manager.h"
#include "app/config_param.h"
#include "app/game_status.h"
#include "app/in_game_profiler.h"
#include "battle/hud/battle_gui_footer.h"
#include "battle/hud/battle_gui_header.h"
#include "battle/hud/battle_hud_parts.h"
#include "battle/hud/hud_helpers.h"
#include "battle/hud/notices/battle_gui_game_call_manager.h"
#include "battle/hud/panels/battle_gui_advice.h"
#include "battle/hud/panels/battle_gui_base_destruction.h"
#include "battle/hud/panels/battle_gui_challenge_start.h"
#include "battle/hud/panels/battle_gui_kill_player_info_manager.h"
#include "battle/hud/plates/battle_gui_player_name_manager.h"
#include "battle/hud/plates/battle_gui_stage_land_name_manager.h"
#include "battle/players/battle_player_manager.h"
#include "battle/presentation/battle_fx_hero_death_voxel.h"
#include "battle/presentation/watch_notices.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_notices.h"
#include "battle/rules/battle_utility.h"
#include "core/async/routine_helpers.h"
#include "core/game_enums.h"
#include "core/time/game_timer.h"
#include "data/observable_user_data.h"
#include "engine/scene/schema.h"
#include "protocol/message/battle_finish.h"
#include "protocol/structure/user.h"

namespace varnex {
namespace {

using Battle = AcBattleController;
using Calls = AcBattleGuiGameCallManager;

// A win alone isn't enough: custom battles, tutorials and those for which IsCompeBattle holds are
// left out. CallRewards uses this to tell a win without a new reward from the remaining cases.
bool CanEarnTimeReward() {
  return Battle::IsPlayerWon() && !Battle::IsCustomBattle() && !Battle::IsCompeBattle() &&
         !Battle::IsTutorial();
}

std::string AnnouncementVoice(GroupArg group) {
  // Spectating is tested first, so it gets its own voice even if IsWatchedBattle holds too. The
  // group matters only to a player, and whatever isn't red gets the blue voice.
  if (Battle::IsSpectate()) return "vo_sys_replay_start_01";
  if (IsWatchedBattle()) return "vo_sys_replay_start_00";
  return group.Is(EGroupId::Red) ? "vo_sys_battle_start_red00" : "vo_sys_battle_start_blue00";
}

}  // namespace

// These delays start at different moments. DelayWhiteOut and DelayWinLoseOpen count from the
// moment the game end is received, the other three from the end of the result cut.
void AcBattleGuiControllerGameFinishTimeline::Describe(
    Schema<AcBattleGuiControllerGameFinishTimeline>& schema) {
  schema.VARNEX_FIELD(DelayWhiteOut);
  schema.VARNEX_FIELD(DelayWinLoseOpen);
  schema.VARNEX_FIELD(DelayOpenReward);
  schema.VARNEX_FIELD(DelayOpenResultGetReward);
  schema.VARNEX_FIELD(DelayOpenSingleChallenge);
}

void AcBattleGuiController::Describe(Schema<AcBattleGuiController>& schema) {
  schema.VARNEX_FIELD(m_pfbGroupBlue);
  schema.VARNEX_FIELD(m_pfbGroupRed);
  schema.VARNEX_FIELD(m_pfbChallengeStart);
  schema.VARNEX_FIELD(m_pfbChallengeResult);
  schema.VARNEX_FIELD(m_tfAnnounceGroupRoot);
  schema.VARNEX_FIELD(m_tfChallenge);
  schema.VARNEX_FIELD(m_gameFinishTimeLine);
  schema.VARNEX_FIELD(m_delayTeamAnnouncePlay);
  schema.VARNEX_FIELD(m_delayTeamAnnounceDestroy);
  schema.VARNEX_FIELD(m_delayTeamAnnounceVoice);
}
VARNEX_COMPONENT(AcBattleGuiController);

void AcBattleGuiController::OnCreate() {
  Singleton::OnCreate();
  // Transitions and tasks are registered before the first state is set. That state has no task, so
  // nothing happens until StartWaitGameStart is called.
  RegistTransitions();
  RegistTasks();
  m_battleStateTask.SetInitialState(EBattleState::None);
}

void AcBattleGuiController::OnUpdate() {
  m_battleStateTask.Update(AcGameTimer::Game().deltaTime());
}

// Lists for each state the events that lead out of it. A single battle branches off after
// FinishSequence and waits for its result panel to be closed; both ways meet in Ended, which only
// a rematch leaves.
void AcBattleGuiController::RegistTransitions() {
  using enum EBattleState;
  using On = EBattleStateEvent;
  auto& table = m_battleStateTask;
  table.RegistStateTransition(None, {{On::WaitStart, Waiting}});
  table.RegistStateTransition(Waiting, {{On::GameStart, Running}});
  table.RegistStateTransition(Running, {{On::GameEnd, WaitResult}});
  table.RegistStateTransition(WaitResult, {{On::ReceivedGameEnd, FinishSequence}});
  table.RegistStateTransition(FinishSequence, {{On::FinishSequenceEnd, Resulting},
                                               {On::FinishSequenceEndSingle, ChallengeResulting}});
  table.RegistStateTransition(Resulting, {{On::ResultEnd, Ended}});
  table.RegistStateTransition(ChallengeResulting, {{On::ChallengeResultWait, ChallengeResultWait}});
  table.RegistStateTransition(ChallengeResultWait, {{On::ResultEnd, Ended}});
  table.RegistStateTransition(Ended, {{On::Rematch, Waiting}});
}

void AcBattleGuiController::RegistTasks() {
  using enum EBattleState;
  auto& table = m_battleStateTask;
  // Only Waiting has work to do on entry. As a rematch leads back to it, the HUD is slid out again
  // before each battle.
  table.RegistStateTask(
      Waiting, {.init = [this] { EnterWaiting(); }, .update = [this](float) { AwaitStart(); }});
  table.RegistStateTask(Running, {.update = [this](float) { AwaitEnd(); }});
  table.RegistStateTask(WaitResult, {.update = [this](float) { AwaitEndHandshake(); }});
  table.RegistStateTask(FinishSequence, {.update = [this](float delta) { AwaitReport(delta); }});
  table.RegistStateTask(Resulting, {.update = [this](float) { AwaitResultCut(); }});
  table.RegistStateTask(ChallengeResulting,
                        {.update = [this](float) { AwaitChallengeResultCut(); }});
  table.RegistStateTask(ChallengeResultWait,
                        {.update = [this](float) { AwaitChallengeResultClosed(); }});
}

// False as well when there is no controller, so callers may use Instance after a true answer.
bool AcBattleGuiController::IsIn(EBattleState state) {
  return IsValid() && Instance()->m_battleStateTask.GetCurrentState() == state;
}

void AcBattleGuiController::After(float seconds, std::function<void()> action) {
  BehaviourExtension::CallAfterTime(this, seconds, std::move(action));
}

bool AcBattleGuiController::StartWaitGameStart() {
  // The event is sent only from None, so calling this again changes nothing. The result tells
  // whether there is a controller, not whether the state changed.
  if (IsIn(EBattleState::None))
    Instance()->m_battleStateTask.TransitionState(EBattleStateEvent::WaitStart);
  return IsValid();
}

bool AcBattleGuiController::Rematch() {
  if (!IsValid()) return false;
  if (IsIn(EBattleState::Ended))
    Instance()->m_battleStateTask.TransitionState(EBattleStateEvent::Rematch);
  // The base destruction display and the calls are reset in whatever state the machine is; only
  // the transition needs Ended.
  AcBattleGuiBaseDestruction::Rematch();
  Calls::Rematch();
  return true;
}

void AcBattleGuiController::EnterWaiting() {
  AcConfigParam::SetQualityLevel(AcConfigParam::QualityLevel());
  AcBattleGuiHeader::SlideOut();
  AcBattleGuiFooter::SlideOut(true, AcBattleGuiFooter::SLIDE_OUT_TYPE_SCENE);
  RaiseNotice<WatchHidden>();
}

void AcBattleGuiController::AwaitStart() {
  // Polled in every update. The transition at the end of the step is what makes the start effects
  // run just once.
  if (!Flow().IsGameStarted()) return;
  AcAudioManager::PlaySystemVoice("vo_sys_battle_game_start00");
  AcBattleGuiHeader::SlideIn();
  AcBattleGuiFooter::SlideIn(AcBattleGuiFooter::SLIDE_OUT_TYPE_SCENE);
  // The watch display is asked for in replays and while spectating, but not in an AR replay.
  // AwaitEnd hides it again.
  RaiseNotice<WatchShown>(Battle::IsReplayOrSpectate() && !Battle::IsARReplay());
  Battle::RevertDirectionalLightDefault();
  m_battleStateTask.TransitionState(EBattleStateEvent::GameStart);
  InGameProfiler::Instance()->Begin();
}

void AcBattleGuiController::AwaitEnd() {
  // Undoes what AwaitStart set up: header, footer and watch display go, and the profiler's run is
  // closed.
  if (!Flow().IsGameEnded()) return;
  AcBattleHudParts::DisableStickInputArea();
  AcBattleGuiHeader::SlideOut();
  RaiseNotice<WatchHidden>();
  AcBattleGuiFooter::SlideOut(true, AcBattleGuiFooter::SLIDE_OUT_TYPE_SCENE);
  // The phrase buttons go with the rest of the HUD, off the calls and results that follow.
  AcBattleUtility::CloseChat();
  AcBattleGuiAdvice::Close();
  AcBattleGuiKillPlayerInfoManager::EndBattle();
  InGameProfiler::Instance()->End();
  m_battleStateTask.TransitionState(EBattleStateEvent::GameEnd);
}

void AcBattleGuiController::AwaitEndHandshake() {
  if (!Flow().IsReceivedGameEnd()) return;
  Calls::CallFinish();
  // The report isn't sent until this delay is over, while the state changes at once. AwaitReport
  // therefore already runs before the report is on its way.
  After(m_gameFinishTimeLine.DelayWhiteOut, [this] {
    m_report.Send();
    AcBattleGuiPlayerNameManager::EndBattle();
    AcBattleGuiStageLandNameManager::EndBattle();
    AcBattleFxHeroDeathVoxel::EndBattle();
  });
  // Set back here so that the wait is counted afresh after a rematch.
  m_finishSequenceTimer = 0;
  m_battleStateTask.TransitionState(EBattleStateEvent::ReceivedGameEnd);
}

void AcBattleGuiController::AwaitReport(float deltaTime) {
  m_finishSequenceTimer += deltaTime;
  // Both conditions must hold. With DelayWhiteOut 1 and DelayWinLoseOpen 3, a report sent at 1 and
  // complete at 2.5 opens the win or lose call at 3; one complete at 4.2 opens it at 4.2.
  if (!m_report.IsComplete() || m_finishSequenceTimer < m_gameFinishTimeLine.DelayWinLoseOpen)
    return;
  Flow().IncreaseResultStep();
  Calls::CallWinLose();
  m_battleStateTask.TransitionState(Battle::IsSingle() ? EBattleStateEvent::FinishSequenceEndSingle
                                                       : EBattleStateEvent::FinishSequenceEnd);
}

void AcBattleGuiController::AwaitResultCut() {
  if (!Flow().IsGameResultCutEnd()) return;
  // Watchers get no reward calls, but resultOpened is emitted for them as well. Both are only
  // queued here, so the machine can be in Ended before either has happened.
  if (!IsWatchedBattle()) After(m_gameFinishTimeLine.DelayOpenReward, [this] { CallRewards(); });
  After(m_gameFinishTimeLine.DelayOpenResultGetReward, [] { Notices().resultOpened.Emit(); });
  m_battleStateTask.TransitionState(EBattleStateEvent::ResultEnd);
}

void AcBattleGuiController::CallRewards() const {
  // The result may be null, in which case only the win decides. A won ordinary battle with an
  // empty newTimeReward and a rewardCardEnergy of 5 gets CallRewardNoSlot and then
  // CallCardEnergyReward. CallRewardLose also serves wins that CanEarnTimeReward excludes, such as
  // a custom battle.
  const Ptr<message::ResFinishBattle>& result = m_report.Result();
  if (result && !result->newTimeReward.empty()) {
    Calls::CallReward();
  } else if (CanEarnTimeReward()) {
    Calls::CallRewardNoSlot();
  } else {
    Calls::CallRewardLose();
  }
  if (result && result->rewardCardEnergy > 0) Calls::CallCardEnergyReward();
}

void AcBattleGuiController::AwaitChallengeResultCut() {
  if (!Flow().IsGameResultCutEnd()) return;
  // The method is static and tests for the controller itself, so it can be queued without
  // capturing this.
  After(m_gameFinishTimeLine.DelayOpenSingleChallenge, NotifyOpenChallengeResult);
  m_battleStateTask.TransitionState(EBattleStateEvent::ChallengeResultWait);
}

void AcBattleGuiController::AwaitChallengeResultClosed() {
  // Waits for as long as the player leaves the panel open; NotifyCloseChallengeResult sets the
  // flag.
  if (m_isCloseChallengeResult) m_battleStateTask.TransitionState(EBattleStateEvent::ResultEnd);
}

void AcBattleGuiController::AnnounceGroup() {
  if (!IsValid()) return;
  AcBattleGuiController& self = *Instance();
  const bool isWatching = IsWatchedBattle();
  const GroupArg group = isWatching ? AskNotice<WatchedGroupId>(0)
                                    : AcBattlePlayerManager::GetBattlePlayerOwnerGroupId();
  // A player outside the red and blue groups gets no announcement. For a watcher this isn't
  // tested, and any group but red falls to the blue banner.
  if (!isWatching && !AcBattleUtility::IsGroupIdRedOrBlue(group)) return;
  const Ref<SceneObject> banner =
      group.Is(EGroupId::Red) ? self.m_pfbGroupRed : self.m_pfbGroupBlue;
  // Returns before the voice is queued, so without a banner nothing is heard either.
  if (!banner) return;

  AcAudioManager::PlaySystemVoice(AnnouncementVoice(group), self.m_delayTeamAnnounceVoice);
  self.After(self.m_delayTeamAnnouncePlay, [&self, banner] {
    // The second delay starts when the banner appears: with 1 to play and 3 to destroy, it is on
    // screen from 1 to 4.
    Destroy(&Instantiate(*banner, self.m_tfAnnounceGroupRoot), self.m_delayTeamAnnounceDestroy);
  });
}

SceneObject* AcBattleGuiController::OpenChallengePanel(const SceneObject* original) {
  // Without an original the root stays as it was, and the caller gets null to store.
  if (!original) return nullptr;
  HudHelpers::Show(m_tfChallenge, true);
  SceneObject& panel = Instantiate(*original, m_tfChallenge);
  // Switched on explicitly, so the panel appears even if its original is kept inactive.
  panel.SetActive(true);
  return &panel;
}

void AcBattleGuiController::CloseChallengePanel(SceneObject* panel) {
  Destroy(panel);
  HudHelpers::Show(m_tfChallenge, false);
}

void AcBattleGuiController::NotifyOpenChallengeStart() {
  if (!IsValid()) return;
  SceneObject* panel = Instance()->OpenChallengePanel(Instance()->m_pfbChallengeStart);
  // Stored so that NotifyCloseChallengeStart can destroy this very panel later; it is null if none
  // was opened.
  Instance()->m_goChallengeStart = panel;
  if (panel) panel->RequireComponent<AcBattleGuiChallengeStart>().Open();
}

void AcBattleGuiController::NotifyCloseChallengeStart() {
  // Stands before the test, so that the flow hears of the closing even without a controller.
  Flow().CloseChallengeStart();
  if (IsValid()) Instance()->CloseChallengePanel(Instance()->m_goChallengeStart);
}

void AcBattleGuiController::NotifyOpenChallengeResult() {
  if (!IsValid()) return;
  Instance()->m_goChallengeResult =
      Instance()->OpenChallengePanel(Instance()->m_pfbChallengeResult);
}

void AcBattleGuiController::NotifyCloseChallengeResult() {
  if (!IsValid()) return;
  Instance()->CloseChallengePanel(Instance()->m_goChallengeResult);
  // Lets AwaitChallengeResultClosed move on to Ended. The change to the main scene is requested
  // right here and doesn't wait for that.
  Instance()->m_isCloseChallengeResult = true;
  AcBattleUtility::ChangeSceneWithCloseTransition("Main", true, false);
}

bool AcBattleGuiController::IsResultSequenceRunning() {
  // Compares by order, so EBattleState must declare WaitResult before the states that follow it.
  // Ended counts as running too, until a rematch.
  return IsValid() && Instance()->m_battleStateTask.GetCurrentState() >= EBattleState::WaitResult;
}

float AcBattleGuiController::GetDelayWinLoseOpen() {
  // Gives 0 without a controller, so whoever asks through the notice then has no delay to wait
  // for.
  return IsValid() ? Instance()->m_gameFinishTimeLine.DelayWinLoseOpen : 0;
}

Ptr<message::ResFinishBattle> AcBattleGuiController::GetBattleResult() {
  return IsValid() ? Instance()->m_report.Result() : nullptr;
}

void AcBattleGuiController::AdaptBattleResultToUserData() {
  const Ptr<message::ResFinishBattle> result = GetBattleResult();
  // The user data is replaced only if the result carries a user and the game already has one;
  // otherwise it stays as it is.
  if (!result || !result->user || !AcGameStatus::Instance()->user) return;
  Main::CacheData::ObservableUserData::SetUser(result->user);
}

namespace {

// The start and the end of the battle.
const bool kHearsNotices =
    HearNotice(&BattleNotices::waitingForGameStart,
               [] { AcBattleGuiController::StartWaitGameStart(); }) &&
    HearNotice(&BattleNotices::delayWinLoseOpen,
               [] { return AcBattleGuiController::GetDelayWinLoseOpen(); }) &&
    HearNotice(&BattleNotices::skipsDeathVoxel,
               [] { return AcBattleGuiController::IsSkipDeathVoxel(); });

}  // namespace

}  // namespace varnex

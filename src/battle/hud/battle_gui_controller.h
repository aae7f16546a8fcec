#pragma once

#include "battle/hud/finish_report.h"
#include "core/singleton.h"
#include "core/state/lc_state_table_task.h"
#include "protocol/fwd.h"

namespace varnex {

// The delays of the finish sequence, in seconds.
struct AcBattleGuiControllerGameFinishTimeline {
  static void Describe(Schema<AcBattleGuiControllerGameFinishTimeline>& schema);

  // From the finish call to the report, and at least to the win or lose call.
  float DelayWhiteOut = 4;
  float DelayWinLoseOpen = 4.3f;
  // From the end of the result cut.
  float DelayOpenReward = 1;
  float DelayOpenResultGetReward = 5;
  float DelayOpenSingleChallenge = 1;
};

// Leads the HUD from the wait for the start to the result screens, by watching the battle's phase.
// Without one in the scene the operations do nothing.
class AcBattleGuiController final : public Singleton<AcBattleGuiController> {
 public:
  static void Describe(Schema<AcBattleGuiController>& schema);

  static bool StartWaitGameStart();
  static void AnnounceGroup();
  static bool Rematch();

  static void NotifyOpenChallengeStart();
  static void NotifyCloseChallengeStart();
  static void NotifyOpenChallengeResult();
  // Also leaves for the home scene.
  static void NotifyCloseChallengeResult();

  // From the end of the game on.
  static bool IsResultSequenceRunning();
  static float GetDelayWinLoseOpen();
  // The server's answer to the finish report, if there was one.
  static Ptr<message::ResFinishBattle> GetBattleResult();
  static void AdaptBattleResultToUserData();

  // While set, the fallen heroes leave without their burst of cubes. A new battle clears it.
  static bool IsSkipDeathVoxel() { return IsValid() && Instance()->m_isSkipDeathVoxel; }
  static void IsSkipDeathVoxel(bool isSkip) {
    if (IsValid()) Instance()->m_isSkipDeathVoxel = isSkip;
  }

  void OnCreate() override;
  void OnUpdate() override;

 private:
  enum class EBattleState {
    None,
    Waiting,
    Running,
    WaitResult,
    FinishSequence,
    Resulting,
    ChallengeResulting,
    ChallengeResultWait,
    Ended,
    Ignore,
    Exception
  };
  enum class EBattleStateEvent {
    WaitStart,
    GameStart,
    GameEnd,
    ReceivedGameEnd,
    FinishSequenceEnd,
    FinishSequenceEndSingle,
    ResultEnd,
    ChallengeResultWait,
    Rematch
  };

  static bool IsIn(EBattleState state);
  void RegistTransitions();
  void RegistTasks();
  void EnterWaiting();
  void AwaitStart();
  void AwaitEnd();
  void AwaitEndHandshake();
  void AwaitReport(float deltaTime);
  void AwaitResultCut();
  void AwaitChallengeResultCut();
  void AwaitChallengeResultClosed();
  void CallRewards() const;
  void After(float seconds, std::function<void()> action);
  SceneObject* OpenChallengePanel(const SceneObject* original);
  void CloseChallengePanel(SceneObject* panel);

  Ref<SceneObject> m_pfbGroupBlue;
  Ref<SceneObject> m_pfbGroupRed;
  Ref<SceneObject> m_pfbChallengeStart;
  Ref<SceneObject> m_pfbChallengeResult;
  Ref<SceneObject> m_tfAnnounceGroupRoot;
  Ref<SceneObject> m_tfChallenge;
  AcBattleGuiControllerGameFinishTimeline m_gameFinishTimeLine;
  float m_delayTeamAnnouncePlay = 3;
  float m_delayTeamAnnounceDestroy = 20;
  float m_delayTeamAnnounceVoice = 0;

  LcStateTableTask<EBattleState, EBattleStateEvent> m_battleStateTask{EBattleState::Exception,
                                                                      EBattleState::Ignore};
  BattleFinishReport m_report;
  Ref<SceneObject> m_goChallengeStart;
  Ref<SceneObject> m_goChallengeResult;
  float m_finishSequenceTimer = 0;
  bool m_isCloseChallengeResult = false;
  bool m_isSkipDeathVoxel = false;
};

}  // namespace varnex

#pragma once

#include "core/singleton.h"
#include "core/state/lc_state_table_task.h"

namespace varnex {

// Runs the panels that follow an online battle's scoreboard, and then leaves for the home.
class AcBattleGuiResultRoot final : public Singleton<AcBattleGuiResultRoot> {
 public:
  static constexpr const char* RESOURCE_PATH_RESULT_PLAYER_INFO = "Battle/UI/ResultBattleRank";
  static constexpr const char* RESOURCE_PATH_RESULT_RADER_GRAPH = "Battle/UI/ResultRadarGraph";
  static constexpr const char* RESOURCE_PATH_RESULT_REWARD_INFO = "Battle/UI/ResultRewardInfoRoot";

  enum class EState { Exception, Empty, Setup, WaitResultSequence, Loading, Running, Ignore };
  enum class EEvent {
    Rematch,
    EndSetup,
    StartResultSequence,
    EndLoading,
    EndResultSequence,
    EndBattle
  };

  // Each is false without an instance, and otherwise sends its event. Only the first start runs
  // the panels; a rematch sets the sequence up again once it has ended, and no state takes the
  // end of the battle.
  static bool StartResultSequence();
  static bool Rematch();
  static bool EndBattle();

  void OnCreate() override;
  EState GetState() const { return m_stateTableTask.GetCurrentState(); }

 private:
  static bool Send(EEvent event);
  Routine LoadPanels();
  Routine RunSequence();
  Routine LoadPanel(const char* path);

  LcStateTableTask<EState, EEvent> m_stateTableTask{EState::Exception, EState::Ignore};
};

}  // namespace varnex

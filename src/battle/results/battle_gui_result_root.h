#pragma once

#include "core/singleton.h"

namespace varnex {

// Runs the panels that follow an online battle's scoreboard, and then leaves for the home.
class AcBattleGuiResultRoot final : public Singleton<AcBattleGuiResultRoot> {
 public:
  static constexpr const char* RESOURCE_PATH_RESULT_PLAYER_INFO = "Battle/UI/ResultBattleRank";
  static constexpr const char* RESOURCE_PATH_RESULT_RADER_GRAPH = "Battle/UI/ResultRadarGraph";
  static constexpr const char* RESOURCE_PATH_RESULT_REWARD_INFO = "Battle/UI/ResultRewardInfoRoot";

  // False without an instance. Only the first call starts anything.
  static bool StartResultSequence();

 private:
  Routine RunSequence();
  Routine LoadPanel(const char* path);

  bool m_hasStarted = false;
};

}  // namespace varnex

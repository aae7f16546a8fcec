#pragma once

#include "battle/results/result_widgets.h"
#include "battle/rules/battle_types.h"
#include "core/singleton.h"

namespace varnex {

// Announces each land that changes hands, and remembers when it did.
class AcBattleGuiStageBaseObserver final : public Singleton<AcBattleGuiStageBaseObserver> {
 public:
  static bool Rematch();
  // Blue's lands, then the red and the free ones, each by the clock at their capture.
  static StageLandList GetStageLandListResultSorted();

  void OnUpdate() override;

 private:
  struct AcBattleGuiStageLandInfo {
    Ref<AcStageLand> StageLandLink;
    int LastGroupId = 0;
    float LastGroupIdUpdateTime = kLargestFloat;
  };

  std::vector<AcBattleGuiStageLandInfo> m_baseInfoList;
};

// The scoreboard's strip of lands, with the own team's first.
class AcBattleGuiResultInfoBaseDestruction final
    : public Singleton<AcBattleGuiResultInfoBaseDestruction> {
 public:
  static void Describe(Schema<AcBattleGuiResultInfoBaseDestruction>& schema);
  static void OpenResult();

 private:
  void ShowLands(const StageLandList& lands) const;

  ResultWidgets::Objects m_goBaseList;
  std::array<Ref<UiImage>, 2> m_imgScoreList;
  ResultWidgets::ObjectPair m_goScoreRootList;
};

}  // namespace varnex

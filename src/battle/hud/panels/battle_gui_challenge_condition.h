#pragma once

#include "engine/scene/component.h"

namespace varnex {

struct AcMasterDataSingleChallengeRecord;

// Shows how far a single battle's challenge has come.
// TODO(battle/hud): the panel.
class AcBattleGuiChallengeCondition : public Component {
 public:
  void Setup(const Ptr<const AcMasterDataSingleChallengeRecord>& challenge) {}
  int GetProgress() const { return 0; }
  void SetProgress(int progress) {}
  bool IsChallengeComplete() const { return false; }
  void SetChallengeComplete() {}
};

}  // namespace varnex

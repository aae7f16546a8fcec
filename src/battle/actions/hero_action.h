#pragma once

#include "engine/base/math.h"
#include "engine/base/ptr.h"
#include "protocol/battle_enums.h"

namespace varnex {

class AcBattleHeroControl;

// What a hero does while the stick is held, and when it is let go.
// TODO(battle/actions): the action.
class AcHeroAction {
 public:
  virtual ~AcHeroAction() = default;
  static std::vector<Ptr<AcHeroAction>> Create(AcBattleHeroControl& control) { return {}; }
  void Start() {}
  virtual void Update(float elapsedTime) {}
  virtual void FixedUpdate(float elapsedTime) {}
  virtual void End(float totalElapsedTime, Vec3 from, Vec3 to) {}
  virtual void Cancel() {}
  virtual void Dispose() {}
  void ResetTimer() {}
  void SendSkill(int index, float attackRate, int attribute) {}
  void SendSkillForSync(Vec3 position, Vec3 to, float attackRate, int attribute, int targetId,
                        battle::TARGET_TYPE targetType) {}
  bool IsStarted() const { return false; }
  bool IsChargeComplete() const { return false; }
  float LocalTotalElapsedTime() const { return 0; }
  int ActionTypeNumber() const { return 0; }
  bool InvalidHeroAction() const { return false; }
  void SetInvalidHeroAction(bool invalid) {}
};

}  // namespace varnex

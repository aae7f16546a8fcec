#pragma once

#include <optional>

#include "battle/actions/charged/charged_action.h"

namespace varnex {

// Shoots the hero into the air: a thrust without gravity, then a glide. On the way the own player's
// hero looks for an enemy below and ahead, and dives on it. One in the air is struck on contact
// with the skill whose id is one higher, one on the ground by the landing with the next.
class AcHeroActionWireGear final : public ChargedAction {
 public:
  explicit AcHeroActionWireGear(const Parameter& slot)
      : ChargedAction(slot.param1, ChargeFx::None) {}

  void SendSkillForSync(Vec3 position, Vec3 to, float attackRate, int attribute, int targetId,
                        battle::TARGET_TYPE targetType) override;
  void Dispose() override;

 private:
  enum class GravityState {
    GravityNomal,
    GravityInjection,
    GravityOverride,
    GravityInjectionAttack
  };
  // Where the target of a dive is. It travels as the message's attribute.
  enum class ATTR_WireGear { Air, Ground };

  // The skill's three slots and its area columns.
  struct Tuning {
    static Tuning Of(const AcSkillParamGrowth& skill);

    float takeOffSpeed;
    float angle;
    float injectionTime;
    // The search box: where its centre is, its depth and width.
    float searchDistance;
    float searchRangeDistance;
    float searchRangeWidth;
    // The search starts after the take-off, and lasts until it times out or the ground is near.
    float searchStartTime;
    float searchEndTime;
    float searchEndHeight;
    float attackStartTimeGround;
    float glideGravity;
    float assaultSpeedGround;
    float assaultSpeedAir;
    float assaultInjectionTime;
  };

  void Initialize() override;
  void StartInternal() override;
  void Release(float holdTime, Vec3 from, Vec3 to) override;
  void SendSkillInternal(float attackRate, battle::ATK_ATTR attribute) override;
  void AfterUpdate(float elapsedTime) override;

  // Flight
  void StartInjection(Vec3 velocity, float time, GravityState state);
  void UpdateGravity(float deltaTime);
  bool UpdateInjection(float deltaTime);
  void UpdateAssault(float deltaTime);
  void Touchdown();
  void Land();
  void UpdateOtherState(float deltaTime);
  void SetFlying(bool isFlying);
  void ResetAnimatorFlg() const;

  // Search and attack
  void UpdateSearch(float deltaTime);
  bool IsInSearchArea(const AcBattleObject& object) const;
  bool IsOpponent(const AcBattleObject& object) const;
  void Found(const AcBattleObject& target);
  void Assault(ATTR_WireGear kind, Vec3 point);
  void UpdateAirAttack();
  void Attack(AcBattleObject& target) const;
  Ptr<AcSkillParamGrowth> GrowAttack(int recordId) const;

  Tuning m_tuning{};
  // Absent without their records.
  Ptr<AcSkillParamGrowth> m_airAttack;
  Ptr<AcSkillParamGrowth> m_groundAttack;

  GravityState m_gravityState = GravityState::GravityNomal;
  bool m_isTakeOff = false;
  bool m_isInjection = false;
  bool m_ignorePositionSync = false;
  float m_injectionTimer = 0;
  float m_heroActionTimer = 0;
  float m_resetAbnormalityTimer = 0;

  bool m_isSearch = false;
  float m_searchStartTimer = 0;
  float m_searchTimer = 0;

  bool m_isTargetAir = false;
  bool m_isAirAttackArmed = false;
  BattleObjectList m_struckInAir;
  // Until the hero should reach a grounded target, while that attack is still to come.
  std::optional<float> m_attackStartTimer;
};

}  // namespace varnex

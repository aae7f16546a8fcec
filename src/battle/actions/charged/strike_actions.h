#pragma once

#include "battle/actions/charged/charged_action.h"

// The charged actions that hit whatever is in their area, on every device alike.
namespace varnex {

// A blow with one effect, on all who are in sight.
class StrikeAction : public ChargedAction {
 protected:
  StrikeAction(float chargeTime, const Parameter& effect)
      : ChargedAction(chargeTime), m_effect(effect) {}

  // The pursuing hero's release belongs to its pursuit.
  bool YieldsToPursuit() const;
  void Release(float holdTime, Vec3 from, Vec3 to) override;
  void SendSkillInternal(float attackRate, battle::ATK_ATTR attribute) override;

 private:
  Parameter m_effect;
};

// Knocks its victims back.
class AcHeroActionEndAttack final : public StrikeAction {
 public:
  explicit AcHeroActionEndAttack(const Parameter& slot);

 private:
  void OnCharged() override;
  void Release(float holdTime, Vec3 from, Vec3 to) override;

  float m_rangeForUi;
};

// Launches its victims.
class AcHeroActionEndAttackUpper final : public StrikeAction {
 public:
  explicit AcHeroActionEndAttackUpper(const Parameter& slot);
};

// Strikes with the effect of the next slot. Its own slot only says how the range is drawn.
class AcHeroActionEndSkill final : public ChargedAction {
 public:
  explicit AcHeroActionEndSkill(const Parameter& slot) : ChargedAction(slot.param1), m_slot(slot) {}

 private:
  void OnCharged() override;
  void SendSkillInternal(float attackRate, battle::ATK_ATTR attribute) override;

  Parameter m_slot;
};

// Strikes, and a moment later warps the hero in front of the nearest victim. The owner decides
// both and sends them.
class AcHeroActionEndAttackWarp final : public ChargedAction {
 public:
  explicit AcHeroActionEndAttackWarp(const Parameter& slot)
      : ChargedAction(slot.param2), m_force(slot.param3), m_warpDelay(slot.param4) {}

  void SendSkillForSync(Vec3 position, Vec3 to, float attackRate, int attribute, int targetId,
                        battle::TARGET_TYPE targetType) override;

 private:
  void SendSkillInternal(float attackRate, battle::ATK_ATTR attribute) override;
  void AfterUpdate(float elapsedTime) override;

  // The target, if every device can find it.
  AcBattleObject* TrySendDamage(battle::TARGET_TYPE targetType, int targetId, Vec3 push,
                                float attackRate, battle::ATK_ATTR attribute) const;
  void WarpToTarget(const AcBattleObject& target) const;
  void WarpAndShowEffect(Vec3 position, Vec3 direction) const;

  float m_force;
  float m_warpDelay;
  Ref<AcBattleObject> m_targetForWarp;
  float m_elapsedTimeForWarp = 0;
};

}  // namespace varnex

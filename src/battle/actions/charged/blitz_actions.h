#pragma once

#include "battle/actions/charged/charged_action.h"

// Rushes. Each moment of the release animation hits the heroes in the area, on every device alike.
namespace varnex {

// What the rushes share.
class BlitzAction : public ChargedAction {
 protected:
  explicit BlitzAction(const Parameter& slot)
      : ChargedAction(slot.param2, ChargeFx::None),
        m_attackRatio(slot.param1),
        m_force(slot.param3),
        m_blitzRange(slot.param4) {}

  void OnCharged() override { ShowActionRangeByOverride(m_blitzRange, -1, -1); }

  // The heroes in the area whose middle the hero's middle can see.
  BattleObjectList GetReachedHeroes() const;
  // With a power that comes from this slot alone.
  void Ram(AcBattleObject& target, float attackRate, battle::ATK_ATTR attribute,
           const std::vector<Parameter>& effects) const;
  Parameter KnockBack() const;

  const float m_attackRatio;

 private:
  float m_force;
  float m_blitzRange;
};

class AcHeroActionEndBlitzAttack final : public BlitzAction {
 public:
  explicit AcHeroActionEndBlitzAttack(const Parameter& slot) : BlitzAction(slot) {}

 private:
  void Release(float holdTime, Vec3 from, Vec3 to) override;
  void SendSkillInternal(float attackRate, battle::ATK_ATTR attribute) override;
};

// Also drags its victims along, with the skill's second slot.
class AcHeroActionEndBlitzAttackPull final : public BlitzAction {
 public:
  explicit AcHeroActionEndBlitzAttackPull(const Parameter& slot) : BlitzAction(slot) {}

 private:
  void SendSkillInternal(float attackRate, battle::ATK_ATTR attribute) override;
  void Drag(AcBattleObject& target, battle::ATK_ATTR attribute) const;
};

// Carries its victims at the hero's own speed.
class AcHeroActionEndBlitzAttackTransport final : public BlitzAction {
 public:
  explicit AcHeroActionEndBlitzAttackTransport(const Parameter& slot) : BlitzAction(slot) {}

 private:
  void SendSkillInternal(float attackRate, battle::ATK_ATTR attribute) override;
};

// The last blow of a rush in another slot. It takes no part in the hold.
class AcHeroActionEndBlitzAttackFinish final : public BlitzAction {
 public:
  explicit AcHeroActionEndBlitzAttackFinish(const Parameter& slot)
      : BlitzAction(slot), m_rangeScale(slot.param4) {}

  bool IsChargeComplete() const override { return true; }

 private:
  void OnCharged() override {}
  void Release(float holdTime, Vec3 from, Vec3 to) override {}
  void CancelInternal() override {}
  void SendSkillInternal(float attackRate, battle::ATK_ATTR attribute) override;

  float m_rangeScale;
};

}  // namespace varnex

#pragma once

#include "battle/actions/charged/charged_action.h"

// The charged actions that do no damage.
namespace varnex {

// Gives the hero the buffs of the skill's second and third slots, unless it still has them.
class AcHeroActionEndBuffNextOnce final : public ChargedAction {
 public:
  explicit AcHeroActionEndBuffNextOnce(const Parameter& slot) : ChargedAction(slot.param1) {}

 private:
  void SendSkillInternal(float attackRate, battle::ATK_ATTR attribute) override;
};

// Gives its effects to all in its area who are in sight.
class AidAction : public ChargedAction {
 protected:
  AidAction(float chargeTime, std::vector<Parameter> effects)
      : ChargedAction(chargeTime), m_effects(std::move(effects)) {}

 private:
  void SendSkillInternal(float attackRate, battle::ATK_ATTR attribute) override;

  std::vector<Parameter> m_effects;
};

class AcHeroActionEndHeal final : public AidAction {
 public:
  explicit AcHeroActionEndHeal(const Parameter& slot);
};

class AcHeroActionEndRemoveBuffDebuff final : public AidAction {
 public:
  explicit AcHeroActionEndRemoveBuffDebuff(const Parameter& slot);
};

// Takes the hero back to its respawn point, healed.
class AcHeroActionEndRespawn final : public ChargedAction {
 public:
  explicit AcHeroActionEndRespawn(const Parameter& slot)
      : ChargedAction(slot.param1, ChargeFx::None) {}

 private:
  void Release(float holdTime, Vec3 from, Vec3 to) override;
  void SendSkillInternal(float attackRate, battle::ATK_ATTR attribute) override;
};

}  // namespace varnex

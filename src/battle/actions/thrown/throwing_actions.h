#pragma once

#include "battle/actions/charged/charged_action.h"

// The charged actions that put something into the world. The owner sends where.
namespace varnex {

// Lobs a missile at the aimed point.
class AcHeroActionEndThrowingAttack final : public AimedAction {
 public:
  explicit AcHeroActionEndThrowingAttack(const Parameter& slot)
      : AimedAction(slot.param2, slot.param3), m_force(slot.param4) {}

  void SendSkillForSync(Vec3 position, Vec3 to, float attackRate, int attribute, int targetId,
                        battle::TARGET_TYPE targetType) override;

 private:
  void StartInternal() override;
  void Release(float holdTime, Vec3 from, Vec3 to) override;
  void SendSkillInternal(float attackRate, battle::ATK_ATTR attribute) override;

  float m_force;
};

// Sets something down where the hero stands.
class SetupAction : public ChargedAction {
 public:
  // `to` is the hero's facing, and not a point.
  void SendSkillForSync(Vec3 position, Vec3 to, float attackRate, int attribute, int targetId,
                        battle::TARGET_TYPE targetType) override;

 protected:
  explicit SetupAction(float chargeTime) : ChargedAction(chargeTime, ChargeFx::None) {}

  virtual void CreateObject(Vec3 position, Vec3 direction, float attackRate,
                            battle::ATK_ATTR attribute) = 0;

 private:
  void Release(float holdTime, Vec3 from, Vec3 to) override;
  void SendSkillInternal(float attackRate, battle::ATK_ATTR attribute) override;
};

// A bomb with a fuse, which every device makes for itself.
class AcHeroActionEndSetupChainsaw final : public SetupAction {
 public:
  explicit AcHeroActionEndSetupChainsaw(const Parameter& slot)
      : SetupAction(slot.param2), m_time(slot.param1), m_range(slot.param3), m_force(slot.param4) {}

 private:
  void CreateObject(Vec3 position, Vec3 direction, float attackRate,
                    battle::ATK_ATTR attribute) override;

  float m_time;
  float m_range;
  float m_force;
};

// The skill object of the next slot, which reaches the other devices by itself.
class AcHeroActionEndSetupObject final : public SetupAction {
 public:
  explicit AcHeroActionEndSetupObject(const Parameter& slot) : SetupAction(slot.param1) {}

 private:
  void CreateObject(Vec3 position, Vec3 direction, float attackRate,
                    battle::ATK_ATTR attribute) override;
};

}  // namespace varnex

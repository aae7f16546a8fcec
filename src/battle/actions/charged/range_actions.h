#pragma once

#include <optional>

#include "battle/actions/charged/charged_action.h"

namespace varnex {

// Strikes a circle on the ground at the aimed point. The owner finds the ground and sends it.
class RangeAction : public AimedAction {
 protected:
  explicit RangeAction(const Parameter& slot) : AimedAction(slot.param2, slot.param3) {}

  virtual std::optional<Vec3> TryGetApplyPosition(Vec3 aimed) const = 0;
  virtual void Invoke(Vec3 center, battle::ATK_ATTR attribute) const = 0;

  SceneObject* CreateHitEffect(std::string_view name, Vec3 center) const;
  void InvokeAfter(float delay, Vec3 center, battle::ATK_ATTR attribute);
  bool IsValidTarget(const AcBattleObject& object) const;
  bool IsAtHeightOf(Vec3 center, const AcBattleObject& object) const;

 private:
  void Release(float holdTime, Vec3 from, Vec3 to) override;
  void SendSkillInternal(float attackRate, battle::ATK_ATTR attribute) override;
};

// Launches its victims, after the delay that its effect names.
class AcHeroActionEndRangeUpperAttack final : public RangeAction {
 public:
  explicit AcHeroActionEndRangeUpperAttack(const Parameter& slot)
      : RangeAction(slot), m_upperForce(slot.param4) {}

  void SendSkillForSync(Vec3 position, Vec3 to, float attackRate, int attribute, int targetId,
                        battle::TARGET_TYPE targetType) override;

 private:
  std::optional<Vec3> TryGetApplyPosition(Vec3 aimed) const override;
  void Invoke(Vec3 center, battle::ATK_ATTR attribute) const override;

  float m_upperForce;
};

// Freezes its victims, after the skill's `area_active`. Walls stop its aim. No action id builds it.
class AcHeroActionEndRangeFreezingAttack final : public RangeAction {
 public:
  explicit AcHeroActionEndRangeFreezingAttack(const Parameter& slot)
      : RangeAction(slot), m_freezingTime(slot.param4) {}

  void SendSkillForSync(Vec3 position, Vec3 to, float attackRate, int attribute, int targetId,
                        battle::TARGET_TYPE targetType) override;

 private:
  std::optional<Vec3> TryGetApplyPosition(Vec3 aimed) const override;
  void Invoke(Vec3 center, battle::ATK_ATTR attribute) const override;

  float m_freezingTime;
};

}  // namespace varnex

#pragma once

#include <optional>

#include "battle/actions/charged/charged_action.h"

namespace varnex {

// Hits the nearest target in sight with the skill's second slot, and pulls with its third, each
// after a delay. The owner chooses the target and sends it.
class PullAction : public ChargedAction {
 protected:
  // What the search came upon.
  enum class TargetType { None, Hero, Stage };

  struct Sighting {
    AcBattleObject* target = nullptr;
    // At the feet of the last candidate that a wall hides.
    std::optional<Vec3> wall;
  };

  explicit PullAction(const Parameter& slot)
      : ChargedAction(slot.param1), m_AttackDelayTime(slot.param2), m_PullDelayTime(slot.param3) {}

  Sighting Search(const BattleObjectList& candidates) const;
  std::optional<Vec3> FindWallAhead() const;
  // Carries the choice out here, and on the other devices.
  void Execute(Vec3 to, float attackRate, battle::ATK_ATTR attribute, int targetId,
               battle::TARGET_TYPE targetType);
  void HitLater(Ref<AcBattleObject> target, Vec3 from, float attackRate,
                battle::ATK_ATTR attribute);
  AttackParam MakePull(Vec3 from, Vec3 to, battle::ATK_ATTR attribute) const;

  const float m_AttackDelayTime;
  const float m_PullDelayTime;
};

// Throws two blades at the target, and draws it in.
class AcHeroActionEndAttackPull final : public PullAction {
 public:
  explicit AcHeroActionEndAttackPull(const Parameter& slot) : PullAction(slot) {}

  void SendSkillForSync(Vec3 position, Vec3 to, float attackRate, int attribute, int targetId,
                        battle::TARGET_TYPE targetType) override;

 private:
  void SendSkillInternal(float attackRate, battle::ATK_ATTR attribute) override;
  void ThrowBlade(std::string_view name, AcBattleObject* target, Vec3 to) const;
  void RestartPassiveSkill() const;
};

// Hits a hero from its far side, and draws the acting hero to it.
class AcHeroActionEndAttackInversePull final : public PullAction {
 public:
  explicit AcHeroActionEndAttackInversePull(const Parameter& slot) : PullAction(slot) {}

  void SendSkillForSync(Vec3 position, Vec3 to, float attackRate, int attribute, int targetId,
                        battle::TARGET_TYPE targetType) override;

 private:
  void SendSkillInternal(float attackRate, battle::ATK_ATTR attribute) override;
};

}  // namespace varnex

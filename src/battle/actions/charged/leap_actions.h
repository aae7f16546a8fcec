#pragma once

#include <optional>

#include "battle/actions/charged/charged_action.h"

// The aimed actions that carry the hero to the aimed point.
namespace varnex {

// Jumps there under a gravity of its own, and lands with the effect of the next slot. Every device
// works out the same jump from the owner's hold time.
class AcHeroActionEndJumpingAttack final : public AimedAction {
 public:
  explicit AcHeroActionEndJumpingAttack(const Parameter& slot)
      : AimedAction(slot.param1, slot.param2, ChargeFx::None),
        m_angleOrHeight(slot.param3),
        m_gravityOverride(slot.param4) {}

  void Dispose() override;

 private:
  void Release(float holdTime, Vec3 from, Vec3 to) override;
  void SendSkillInternal(float attackRate, battle::ATK_ATTR attribute) override;
  void AfterUpdate(float elapsedTime) override;
  void Jump(float distance);
  void EndJump();

  // Above 0 the launch angle; otherwise its size is the height of the arc.
  float m_angleOrHeight;
  float m_gravityOverride;
  // Set during a jump.
  std::optional<int> m_takeOffFrame;
};

// Slides there, fast at first. The owner sends both ends of the slide.
class AcHeroActionEndMove : public AimedAction {
 public:
  explicit AcHeroActionEndMove(const Parameter& slot)
      : AimedAction(slot.param1, slot.param2, ChargeFx::None), m_moveSpeed(slot.param3) {}

  bool IsChargeComplete() const override { return ChargedAction::IsChargeComplete(); }
  void SendSkillForSync(Vec3 position, Vec3 to, float attackRate, int attribute, int targetId,
                        battle::TARGET_TYPE targetType) override;
  void Dispose() override;

 private:
  struct Dash;

  bool ReleasesItself() const override { return false; }
  void StartInternal() override;
  void Release(float holdTime, Vec3 from, Vec3 to) override;
  void AfterUpdate(float elapsedTime) override;
  void ExecuteHeroAction(Vec3 start, Vec3 end);
  void BeginSlide();
  void UpdateSlide(float elapsedTime);
  void EndDash();

  float m_moveSpeed;
  Ptr<Dash> m_dash;
};

// Also strikes all around where it stops, with the effect of the next slot.
class AcHeroActionEndMoveAttack final : public AcHeroActionEndMove {
 public:
  using AcHeroActionEndMove::AcHeroActionEndMove;

 private:
  void SendSkillInternal(float attackRate, battle::ATK_ATTR attribute) override;
};

}  // namespace varnex

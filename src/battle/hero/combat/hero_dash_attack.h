#pragma once

#include "battle/hero/hero_unit.h"

namespace varnex {

struct AttackParam;
struct AttackRate;

// What a long dash turns into: an attack on the enemy ahead or, with the right buff, a leap.
class HeroDashAttack : public HeroUnit {
 public:
  using HeroUnit::HeroUnit;

  bool CheckDashAttackThreshhold() const;
  bool CheckDashAttack() const;
  void DashAttack();
  void SpecialDashAttack();
  void ActionDashAttack();

  bool CheckDashSkillJumpThreshold() const;
  bool CheckDashSkillJump() const;
  // The vectors count only for a jump announced by another device.
  void DashSkillJump(bool fromRemote, Vec3 from = kZero, Vec3 to = kZero, Vec3 speed = kZero);
  void ActionDashSkillJump();
  // The landing hits in this frame.
  void SetExecSkillJumpAttack() { m_latches.m_trigSkillJumpAttack = true; }

 private:
  bool LatchDashAttack();
  void AnnounceDashAttack();
  void DeliverHit(AcBattleObject& target, const AttackRate& rate);
  void AddKnockBack(AttackParam& hit) const;
  float Pierce(AttackParam& hit, AcBattleObject& target);
  void AddBuffBreak(AttackParam& hit, float power) const;
  void DeliverPassiveHit(const AttackParam& hit, AcBattleObject& target);
  void DeliverLandingHits();
};

}  // namespace varnex

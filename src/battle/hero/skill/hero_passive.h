#pragma once

#include "battle/hero/hero_unit.h"

namespace varnex {

class AcBattleSkillRange;
class AcSkillParamGrowth;
struct AttackParam;

// Switches a hero's passive skill on and off by its condition, and applies it.
class HeroPassive : public HeroUnit {
 public:
  using HeroUnit::HeroUnit;

  void InitializePassiveSkill();
  void UpdatePassiveSkill();
  bool IsValidPassiveSkill() const;
  bool IsEnablePassiveSkill() const;
  bool IsAffectingPassiveSkill() const;
  bool IsSyncPassiveSkillRangeObject() const;
  void SetEnablePassiveSkill(bool enable);
  // Applies the entries with these numbers, counted from 1, or else all.
  void ExecPassiveSkill(const std::vector<int>& skillIndexs = {});

 private:
  const Ptr<AcSkillParamGrowth>& Skill() const;
  AttackParam PrepareAttack(const std::vector<int>& skillIndexs) const;
  void Deliver(AttackParam& attack);
  void PlaceObject(const AttackParam& attack);
  void HitArea(AttackParam& attack);

  Ref<AcBattleSkillRange> m_passiveSkillRange;
  bool m_bExecPassiveSkill = false;
  bool m_isAffectPassiveSkill = false;
};

}  // namespace varnex

#pragma once

#include "battle/hero/hero_unit.h"

namespace varnex {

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
};

}  // namespace varnex

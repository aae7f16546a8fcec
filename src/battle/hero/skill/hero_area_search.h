#pragma once

#include "battle/hero/hero_unit.h"

namespace varnex {

class AcSkillParamGrowth;

// How a skill's area is searched.
struct SkillAreaQuery {
  // A MASTER_CARD_ID target kind.
  int target = 0;
  bool isArround = false;
  bool includeMuteki = false;
  bool isCheckHeight = true;
  // Negative for the hero's own.
  float customHeight = -1;
  AcBattleHeroControl::Pivot pivot = AcBattleHeroControl::Pivot::Bottom;
  float offset = 0;
  float rangeScale = 1;
  bool ignoreInvisible = false;
};

// Finds what lies in a skill's area, and what the skill is aimed at.
class HeroAreaSearch : public HeroUnit {
 public:
  using ObjectList = std::vector<Ref<AcBattleObject>>;
  using HeroUnit::HeroUnit;

  // May turn `forward` toward the hero's target.
  ObjectList GetSkillRangeTargetObject(const AcSkillParamGrowth& skill, Vec3& forward,
                                       const SkillAreaQuery& query) const;
  ObjectList GetSkillAttackRangeObject(const AcSkillParamGrowth& skill, Vec3 forward,
                                       const SkillAreaQuery& query) const;
  AcBattleObject* GetNearestSkillRangeObject(const AcSkillParamGrowth& skill,
                                             const ObjectList& candidates, float angleLimit,
                                             bool ignoreInvisible) const;
  ObjectList GetArroundRangeTargetObject(float range) const;
  // The nearest living hero in front: an enemy in a battle, anyone in the lobby.
  enum class NearTeams { Enemies, Any };
  AcBattleObject* GetNearTargetObject(NearTeams teams = NearTeams::Enemies) const;

  void UpdateSkillTarget();
  void UpdateSpecialSkillTarget();
  void RestartSkillTargetSearch() { m_skillTargetSearchFrame = 0; }

  // The best of the candidates within the usual angle of the hero's facing.
  AcBattleObject* ChooseInFront(const AcSkillParamGrowth& skill, const ObjectList& candidates,
                                bool ignoreInvisible) const;
  // A card-skill record as a hero skill of this hero, at its level.
  Ptr<AcSkillParamGrowth> GrowAsHeroSkill(int recordId) const;

 private:
  ObjectList GetWholeField(int shape) const;
  ObjectList SweepArea(const AcSkillParamGrowth& skill, Vec3& forward,
                       const SkillAreaQuery& query) const;
  bool IsAimable(const AcBattleObject& object, int target) const;
  bool CanSee(const AcBattleObject& object, const AcSkillParamGrowth& skill) const;
  void SearchSkillTarget(bool isSameSlot);

  int m_skillTargetSearchFrame = 0;
};

}  // namespace varnex

#pragma once

#include <map>

#include "battle/skills/fields/hero_hit_field.h"

namespace varnex {

// What a hero's skill says of its walls.
struct TeslaWallSettings {
  float damageInterval = 0;
  float pushPower = 0;
  float width = 0;
  // Across the wall, in widths. 0 or less leaves it at one.
  float navmeshObstacleSizeX = 0;
  Ptr<AcSkillParamGrowth> skill;
};

// The wall between two coils. It hurts the heroes that touch it and pushes them out sideways, and
// paths go round it.
class AcBattleSkillTeslaCoilField final : public HeroHitField {
 public:
  // On a new object, which goes when the time is up.
  static AcBattleSkillTeslaCoilField& Create(AcBattleHeroControl& owner,
                                             const TeslaWallSettings& settings, Vec3 start,
                                             Vec3 end, float duration, battle::ATK_ATTR attribute);

  float LifeTime() const { return m_lifeTime; }

 private:
  void OnUpdate() override;
  bool IsValidTarget(AcBattleHeroControl& hero) override { return IsLivingTarget(hero); }
  void SendDamage(AcBattleHeroControl& target) override;
  Vec3 PushDirection(AcBattleHeroControl& target);

  float damageInterval = 0;
  float pushPower = 0;
  AttackParam m_hit;
  // The side that each rushing hero came from, by user id.
  std::map<int, float> m_dotCash;
  float m_lifeTime = 0;
};

}  // namespace varnex

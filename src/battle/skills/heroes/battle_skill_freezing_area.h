#pragma once

#include "battle/hero/hero_interfaces.h"
#include "battle/rules/battle_types.h"
#include "battle/rules/object/attack_param.h"
#include "battle/skills/tick_clock.h"
#include "engine/scene/component.h"

namespace varnex {

class ParticleSystem;

// For a while its hero leaves spots on the ground that freeze the enemies in them. The spots are
// not drawn: the trail is the particles of an effect that follows the hero.
class AcBattleSkillFreezingArea final : public Component, public IHeroCompanion {
 public:
  // Throws unless the skill's area is a circle.
  void SetUp(const Ref<AcBattleHeroControl>& hero, const Ptr<AcSkillParamGrowth>& skill,
             float skillTime, float setRate, float lifeTime, float freezingTime);
  void FreezeStart();
  void OnOwnerWarp(Vec3 oldPosition) override;

 private:
  class HitCheckFreezingArea;
  struct FreezingArea {
    Ref<HitCheckFreezingArea> hitCheckFreezingArea;
    float freezingAreaLifeTimer = 0;
  };

  void OnUpdate() override;
  void OnDestroy() override;

  bool CanFreeze(const AcBattleHeroControl& hero) const;
  void EnterEnemy(AcBattleHeroControl& enemy);
  void ExitEnemy(const AcBattleHeroControl* enemy);
  void FreezeAgain();
  void Freeze(const AcBattleHeroControl& enemy);

  void AgeSpots(float seconds);
  void LayTrail(float seconds);
  void CreateFreezingArea(Vec3 position);
  HitCheckFreezingArea& TakeSpot();
  void SkillEnd();

  SceneObject* SpawnTrailEffect(const std::string& name, Vec3 position) const;
  void ShowStopMoveEffect(Vec3 position) const;
  void ForEachTrailSystem(void (ParticleSystem::*operation)(bool)) const;
  void StopFreezingEffect();
  Routine ReStartFreezingEffect();

  Ref<AcBattleHeroControl> m_owner;
  float m_radius = 0;
  float m_skillTime = 0;
  float m_freezingAreaSetRate = 0;
  float m_freezingAreaLifeTime = 0;
  AttackParam m_hit;

  // Holds the spots and effects, which stay behind in the world.
  Ref<SceneObject> m_goPlace;
  std::vector<Ref<HitCheckFreezingArea>> m_cacheFreezingArea;
  std::vector<FreezingArea> m_activeFreezingArea;
  HeroControlList m_enteringFreezingEnemy;
  TickClock m_freezingTicks;

  bool m_enable = false;
  float m_skillTimer = 0;
  float m_skillSetTimer = 0;
  // The skill's time when the hero last moved or had its standing marked.
  float m_lastEffectTime = 0;
  int m_skillSeId = -1;
  Ref<SceneObject> m_freezingEffect;
};

}  // namespace varnex

#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace varnex {

class AcBattleHero;
class ParticleSystem;

// Stretches an effect's particles to the length of its skill.
class AcBattleFxParticleLifeTime final : public Component {
 public:
  struct LifeTimeParam {
    static void Describe(Schema<LifeTimeParam>& schema);

    Ref<ParticleSystem> particle;
    float delay = 0;
  };

  static void Describe(Schema<AcBattleFxParticleLifeTime>& schema);

  void SetParticleLife(float lifeTime, float startLifeTime) const;

 private:
  std::vector<Ref<ParticleSystem>> m_durationTimes;
  std::vector<LifeTimeParam> m_startlifeTimes;
};

// Pauses its particles while a hero is in the air.
class AcBattleFxGroundParticle final : public Component {
 public:
  void SetOwnerHero(AcBattleHero* hero);

  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<AcBattleHero> m_ownerHero;
  std::vector<Ref<ParticleSystem>> m_particles;
};

// Fans four arcs out so that they reach `Width` aside at `Length`.
class AcBattleFxTeslaCoilParticleSystemRotation final : public Component {
 public:
  static void Describe(Schema<AcBattleFxTeslaCoilParticleSystemRotation>& schema);

  void OnLateUpdate() override;

  float Length = 0.5f;
  float Width = 0.05f;

 private:
  std::vector<Ref<SceneObject>> ChildTransforms;
};

// Retires an effect: it stops emitting, and is destroyed some time later.
class AcBattleFxDisableEmitterThenDestroyForScript final : public Component {
 public:
  static void Describe(Schema<AcBattleFxDisableEmitterThenDestroyForScript>& schema);

  void DisableEmitter() const;
  void StartDestroy() const;

  float Time = 1;
};

}  // namespace varnex

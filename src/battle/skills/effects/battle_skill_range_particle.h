#pragma once
#include "battle/presentation/in_out_effect_handler.h"
#include "engine/scene/component.h"

namespace varnex {

class ParticleSystem;

// Runs the particles of a skill object's effect, and removes the effect once they have been stopped
// and have died out.
class AcBattleSkillRangeParticle final : public Component, public IInOutEffectHandler {
 public:
  void PlayIn(bool /*reset*/) override { Play(); }
  void PlayOut(bool /*reset*/, int /*outEffectIndex*/, bool /*isIgnoreTimeScale*/) override {
    Stop();
  }
  void Play();
  void Stop() { SetParticleEmissionEnable(false); }
  void SetParticleEmissionEnable(bool enable);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  std::vector<Ref<ParticleSystem>> m_particleList;
  bool m_bEmission = true;
};

}  // namespace varnex

/*
 * Collects the particle systems below the object on creation, then starts or stops them together
 * through one flag, m_bEmission. While that flag is off, each update checks whether they have
 * finished.
 */
#include "battle/skills/effects/battle_skill_range_particle.h"

#include "engine/render/particles/particle_system.h"
#include "engine/scene/schema.h"

namespace varnex {

VARNEX_COMPONENT(AcBattleSkillRangeParticle);

void AcBattleSkillRangeParticle::OnCreate() {
  for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
    m_particleList.emplace_back(system);
  }
}

// One that was played out before it started must not begin again.
void AcBattleSkillRangeParticle::OnStart() {
  if (m_bEmission) Play();
}

void AcBattleSkillRangeParticle::Play() {
  Object().SetActive(true);
  SetParticleEmissionEnable(true);
}

void AcBattleSkillRangeParticle::SetParticleEmissionEnable(bool enable) {
  m_bEmission = enable;
  for (ParticleSystem* system : m_particleList) {
    if (system && enable) system->Play(false);
    if (system && !enable) system->Stop(false);
  }
}

void AcBattleSkillRangeParticle::OnUpdate() {
  const auto isOver = [](const ParticleSystem* system) { return !system || system->IsStopped(); };
  // An empty list, or one whose systems are gone, counts as over, so the object then goes at the
  // first update after a stop.
  if (!m_bEmission && std::ranges::all_of(m_particleList, isOver)) Destroy(&Object());
}

}  // namespace varnex

/*
 * Wraps one effect instance so that it can be played again instead of being made anew. The
 * constructor notes the particle sizes, and SetupCacheManage, called for reusable effects alone,
 * tells the timers and recyclable parts to stay. IsActive then shows when the effect is idle,
 * Resume starts it again at a new pose, and Scale follows every use. The object is held by a Ref
 * and can vanish, so callers test Object() first.
 */
#include "battle/players/factory/effect_cache.h"

#include "assets/effects/lifetime.h"
#include "battle/presentation/battle_fx_in_out_effect.h"
#include "battle/presentation/recyclable.h"
#include "engine/render/particles/particle_system.h"

namespace varnex {

EffectCache::EffectCache(std::string name, SceneObject& instance)
    : m_Name(std::move(name)), m_Object(instance) {
  // The sizes must be read before the first Scale, which overwrites them.
  for (auto* system : instance.GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
    m_particles.push_back({system, system->Settings().startSize});
  }
}

void EffectCache::SetupCacheManage() {
  // Parts that the effect switches on later are kept for reuse too, or they would go at their end;
  // a reuse begins with them off, as the first use did.
  const auto keepOff = [this](SceneObject& part) {
    // The root is left out because Resume switches it on, and its last loop would switch it off
    // again.
    if (&part != m_Object.Get() && !part.IsActiveSelf()) m_offAtStart.emplace_back(part);
  };
  for (auto* timer : m_Object->GetComponentsInChildren<AcDestroyTimer>(Inactive::Include)) {
    timer->SetIsCached(true);
    m_DestroyTimers.emplace_back(timer);
    keepOff(timer->Object());
  }
  for (auto* part : m_Object->GetComponentsInChildren<IRecyclable>(Inactive::Include)) {
    part->SetIsCacheEnabled(true);
    m_Recyclables.emplace_back(part);
    if (auto* component = dynamic_cast<Component*>(part)) keepOff(component->Object());
  }
}

// One running timer or recyclable part is enough to keep the effect busy; with none, it counts as
// idle.
bool EffectCache::IsActive() const {
  const auto plays = [](const auto& part) { return part && part->IsActive(); };
  if (!m_Object->IsActiveSelf()) return false;
  return std::ranges::any_of(m_DestroyTimers, plays) || std::ranges::any_of(m_Recyclables, plays);
}

void EffectCache::Resume(const Vec3& position, const Quat& rotation, bool isLocal) {
  if (isLocal) {
    m_Object->SetLocalPosition(position);
    m_Object->SetLocalRotation(rotation);
  } else {
    m_Object->SetPosition(position);
    m_Object->SetRotation(rotation);
  }
  // The object is switched on at its new pose before its parts restart, and the parts that begin
  // off are switched off last, after the restarts.
  m_Object->SetActive(true);
  for (AcDestroyTimer* timer : m_DestroyTimers) {
    if (timer) timer->Resume();
  }
  for (IRecyclable* part : m_Recyclables) {
    if (part) part->Reset();
  }
  for (const Ref<SceneObject>& part : m_offAtStart) {
    if (part) part->SetActive(false);
  }
}

void EffectCache::Scale(const Vec3& scale, float particleScale) {
  m_Object->SetLocalScale(scale);
  for (const auto& [system, startSize] : m_particles) {
    // Always worked out from the noted size, so repeated uses do not add up: a size of 2 scaled by
    // 1.5 gives 3, and by 1 on the next use gives 2 again.
    if (system) system->Settings().startSize = startSize * particleScale;
  }
  if (auto* inOut = m_Object->GetComponent<AcBattleFxInOutEffect>()) inOut->InitialScale = scale;
}

}  // namespace varnex

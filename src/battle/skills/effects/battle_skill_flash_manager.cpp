/*
 * Plays a skill's flash over the whole picture by spawning a pooled effect under the manager's
 * object and keeping that object at the main camera's place and rotation.
 */
#include "battle/skills/effects/battle_skill_flash_manager.h"

#include "assets/effects/particle_helpers.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/skills/effects/skill_effects.h"
#include "core/app.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

// Gives null when no manager exists or nothing could be spawned, and callers then do without a
// flash. An empty name takes the common one.
SceneObject* SpawnFlash(const std::string& effectName) {
  if (!AcBattleSkillFlashManager::IsValid()) return nullptr;
  return SkillEffects::SpawnUnder(effectName.empty() ? "fx_skill_flash" : effectName,
                                  AcBattleSkillFlashManager::Instance()->Object(),
                                  SkillEffects::Life::Pooled);
}

}  // namespace

VARNEX_COMPONENT(AcBattleSkillFlashManager);

void AcBattleSkillFlashManager::Exec(float skillTime, const std::string& effectName,
                                     AcBattleHeroControl* damager) {
  const SceneObject* flash = SpawnFlash(effectName);
  if (!flash) return;
  if (auto* particles = flash->GetComponentInChildren<ParticleSystem>()) {
    // Makes the particle live as long as the skill's time; only the first particle system found is
    // set.
    particles->Settings().startLifetime = skillTime;
  }
  if (auto* unscaled = flash->GetComponent<LcUnscaleTimeParticle>()) {
    // Set either way and not only switched on, as a pooled flash may still carry the setting of
    // its last use. Without a damager it is off.
    unscaled->SetEnabled(damager && damager->Hero()->IsFreezeTimeBuff());
  }
}

void AcBattleSkillFlashManager::Exec(const std::string& effectName) { SpawnFlash(effectName); }

// The flash is a particle, so it has to be in front of the camera to cover the picture.
void AcBattleSkillFlashManager::OnLateUpdate() {
  const Camera* camera = App::MainCamera();
  // With no flash under the manager there is nothing to carry along, so the object stays where it
  // was.
  if (!camera || Object().ChildCount() == 0) return;
  Object().SetPosition(camera->Object().Position());
  Object().SetRotation(camera->Object().Rotation());
}

}  // namespace varnex

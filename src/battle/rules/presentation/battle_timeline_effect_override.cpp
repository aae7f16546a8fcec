/*
 * Looks up a setting by id and has a helper component carry it out on an effect: a delayed show, a
 * timed hide and a changed particle speed. The helper stays on the effect between uses, and
 * disabling it restores the defaults.
 */
#include "battle/rules/presentation/battle_timeline_effect_override.h"

#include "core/time/game_timer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

using Setting = AcBattleTimelineEffectOverride::OverrideSetting;

// Carries a setting out on one effect. It stays there, and leaves a pooled effect as it found it.
class AcBattleTimelineEffectOverrideObject final : public Component {
 public:
  void Play(const Setting& setting) {
    SetEnabled(true);
    // A copy, since its flags are used up as the times pass while the shared setting must stay
    // intact.
    m_pending = setting;
    m_currentTime = 0;
    if (setting.IsShowingTimeEnabled) ChangeRenderersEnabled(false);
    if (setting.IsChangingParticleSystemSpeedEnabled)
      ChangeParticleSystemSpeed(setting.ParticleSystemSpeed);
  }

  void OnUpdate() override {
    m_currentTime += AcGameTimer::Obj().deltaTime();
    // With a showing time of 0.5 and a hiding time of 2, the effect is invisible until 0.5 and
    // again from 2 on. Showing is checked first, so one long frame that passes both ends hidden.
    if (IsDue(m_pending.IsShowingTimeEnabled, m_pending.ShowingTime)) ChangeRenderersEnabled(true);
    if (IsDue(m_pending.IsHidingTimeEnabled, m_pending.HidingTime)) ChangeRenderersEnabled(false);
  }

  // Dropping the pending steps keeps a reused effect from acting on its previous setting.
  void OnDisable() override {
    m_pending = {};
    ChangeRenderersEnabled(true);
    ChangeParticleSystemSpeed(1);
  }

 private:
  // True once.
  bool IsDue(bool& isPending, float time) const {
    // The time is compared first, so the flag is cleared only once the step is due.
    return m_currentTime >= time && std::exchange(isPending, false);
  }

  void ChangeRenderersEnabled(bool isEnabled) const {
    for (Renderer* renderer : GetComponentsInChildren<Renderer>()) renderer->SetEnabled(isEnabled);
  }

  void ChangeParticleSystemSpeed(float speed) const {
    for (ParticleSystem* particles : GetComponentsInChildren<ParticleSystem>())
      particles->Settings().simulationSpeed = speed;
  }

  Setting m_pending;
  float m_currentTime = 0;
};

}  // namespace

void Setting::Describe(Schema<Setting>& schema) {
  schema.VARNEX_FIELD(Id);
  schema.VARNEX_FIELD(IsShowingTimeEnabled);
  schema.VARNEX_FIELD(ShowingTime);
  schema.VARNEX_FIELD(IsHidingTimeEnabled);
  schema.VARNEX_FIELD(HidingTime);
  schema.VARNEX_FIELD(IsChangingParticleSystemSpeedEnabled);
  schema.VARNEX_FIELD(ParticleSystemSpeed);
}

void AcBattleTimelineEffectOverride::Describe(Schema<AcBattleTimelineEffectOverride>& schema) {
  schema.VARNEX_FIELD(Settings);
}
VARNEX_COMPONENT(AcBattleTimelineEffectOverride);

void AcBattleTimelineEffectOverride::Apply(int id, const Ref<SceneObject>& effect) const {
  // If an id occurs twice, the first setting wins.
  const auto setting = std::ranges::find(Settings, id, &Setting::Id);
  if (setting == Settings.end() || !effect) return;
  effect->GetOrAddComponent<AcBattleTimelineEffectOverrideObject>().Play(*setting);
}

}  // namespace varnex

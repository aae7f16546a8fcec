/*
 * Answers the cues of a land's animations with sounds and effects, and turns the cue fx_key_break
 * into a timed routine. BreakKey hides the flag, emits the burst, has the key recoloured while it
 * is out of sight and ends with RestoreKey. OnStart looks up the land, the flag and the animation,
 * while the key's colour component has to be handed in through SetFxKeyColorLink.
 */
#include "battle/stage/land/stage_land_event_receiver.h"

#include "app/audio/audio_manager.h"
#include "assets/effects/render_helpers.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/rules/presentation/battle_3d_root.h"
#include "battle/stage/land/stage_land.h"
#include "battle/stage/land/stage_land_fx_key_color.h"
#include "battle/stage/land/stage_land_fx_manager.h"
#include "battle/stage/stage_cue_effect.h"
#include "core/diagnostics/lc_logger.h"
#include "core/scene/lc_utility_scene.h"
#include "engine/anim/animator.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

constexpr float kKeyBreakLifetime = 4;

// Counts down in game time, once a frame: 0.1 seconds at 0.04 a frame ends on the third frame.
// Zero or less returns without waiting for a frame.
Routine GameSeconds(float seconds) {
  while (seconds > 0) {
    co_await NextFrame();
    seconds -= AcGameTimer::Game().deltaTime();
  }
}

void TintParts(const SceneObject& effect, std::string_view namePart, int groupId) {
  const AcStageLandFxKeyColorParam* colors = AcStageLandFxManager::GetKeyBreakColorParam();
  if (!colors) return;
  for (Renderer* renderer : effect.GetComponentsInChildren<Renderer>(Inactive::Include)) {
    if (renderer->Object().Name().find(namePart) == std::string::npos) continue;
    for (const Ptr<Material>& material : renderer->OwnMaterials()) {
      colors->Tint(*material, groupId);
    }
  }
}

}  // namespace

VARNEX_COMPONENT(AcStageLandEventReceiver);

void AcStageLandEventReceiver::OnStart() {
  if (auto* timeline = GetComponentInChildren<AcBattleHeroAnimation>()) {
    timeline->SetEventReciver(this);
  }
  m_stageLandLink = GetComponentInChildren<AcStageLand>();
  m_goFlag = LcUtility::GetSceneObjectByName(&Object(), "flag");
}

void AcStageLandEventReceiver::SetFxKeyColorLink(AcStageLandFxKeyColor* keyColor) {
  m_fxKeyColorLink = keyColor;
}

// Only logs the name; the overload that takes a cue plays the sound.
void AcStageLandEventReceiver::SendSE(const std::string& name) { LcLogger::Debug(name); }

void AcStageLandEventReceiver::SetEmitterPos(const std::string& name) { LcLogger::Debug(name); }

void AcStageLandEventReceiver::SendSE(const HeroSoundCue& cue) {
  AcAudioManager::PlaySe3D(cue.name, Object().Position());
}

void AcStageLandEventReceiver::SendVoice(const HeroVoiceCue& cue) {
  AcAudioManager::PlayVoice3D(cue.name, Object().Position());
}

void AcStageLandEventReceiver::SendEffect(const std::string& name) {
  CreateEffectAt(name, Object());
}

void AcStageLandEventReceiver::SendEffect(const HeroEffectCue& cue) {
  if (cue.name != "fx_key_break") {
    CreateStageCueEffect(cue, Object(), LooseOffset::WorldAxes);
    return;
  }
  // A sequence still under way is stopped first, or its RestoreKey would show the flag in the
  // middle of the new one.
  m_keyBreak.Stop();
  m_keyBreak = StartRoutine(BreakKey(AcStageLandFxManager::GetKeyBreakInvisibleDelay(),
                                     AcStageLandFxManager::GetKeyBreakInvisibleDuration()));
}

// Without a pause the key stays hidden.
Routine AcStageLandEventReceiver::BreakKey(float delay, float pause) {
  co_await GameSeconds(delay);
  LcUtility::SetIsSceneObjectActive(m_goFlag, false);
  co_await NextFrame();
  EmitKeyBreak();
  if (m_fxKeyColorLink) m_fxKeyColorLink->UpdateColor();
  if (pause <= 0) co_return;
  // The animator is off during the pause until RestoreKey turns it on. With delay and pause both
  // 1, the burst comes about a second after the cue and the key returns about a second after that.
  if (m_stageLandLink) LcUtility::SetBehaviourEnable(m_stageLandLink->AnimatorLink(), false);
  co_await GameSeconds(pause);
  RestoreKey();
}

// Runs at the end of the sequence and also when the component is disabled, so that a sequence cut
// short leaves neither the animator off nor the flag hidden.
void AcStageLandEventReceiver::RestoreKey() const {
  if (m_stageLandLink) LcUtility::SetBehaviourEnable(m_stageLandLink->AnimatorLink(), true);
  LcUtility::SetIsSceneObjectActive(m_goFlag, true);
}

void AcStageLandEventReceiver::EmitKeyBreak() const {
  SceneObject* effect = AcStageLandFxManager::EmitKeyBreak();
  if (!effect) return;
  effect->GetOrAddComponent<AutoDestroyMaterials>();
  effect->SetPosition(Object().Position());
  // A model without a land still bursts, in the colours the effect was made with.
  if (m_stageLandLink) {
    // The land must have changed hands by now: after a capture of group 1's land by group 2, the
    // first call tints with 1 and the second with 2.
    TintParts(*effect, "pt_voxel_before", m_stageLandLink->LastGroupId());
    TintParts(*effect, "pt_voxel_after", m_stageLandLink->GroupId());
  }
  AcBattle3dRoot::Regist(effect, true);
  Destroy(effect, kKeyBreakLifetime);
}

}  // namespace varnex

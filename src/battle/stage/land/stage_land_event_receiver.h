#pragma once

#include "battle/hero/hero_event_receivers.h"
#include "engine/scene/component.h"

namespace varnex {

class AcStageLand;
class AcStageLandFxKeyColor;

// Plays the sounds and effects of a land's animations. The effect "fx_key_break" stands for a
// sequence: the key bursts into cubes of the old and the new owner's colour, and comes back anew.
class AcStageLandEventReceiver final : public Component, public AiBattleHeroAnimationEventReceiver {
 public:
  void SetFxKeyColorLink(AcStageLandFxKeyColor* keyColor);

  void SendSE(const std::string& name) override;
  void SetEmitterPos(const std::string& name) override;
  void SendSE(const HeroSoundCue& cue) override;
  void SendVoice(const HeroVoiceCue& cue) override;
  void SendEffect(const std::string& name) override;
  void SendEffect(const HeroEffectCue& cue) override;

  void OnStart() override;
  void OnDisable() override { RestoreKey(); }

 private:
  Routine BreakKey(float delay, float pause);
  void EmitKeyBreak() const;
  void RestoreKey() const;

  Ref<AcStageLand> m_stageLandLink;
  Ref<SceneObject> m_goFlag;
  Ref<AcStageLandFxKeyColor> m_fxKeyColorLink;
  RoutineHandle m_keyBreak;
};

}  // namespace varnex

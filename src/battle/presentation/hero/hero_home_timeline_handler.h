#pragma once

#include <span>
#include <string>

#include "battle/hero/hero_event_receivers.h"
#include "battle/presentation/hero/effect_placement.h"
#include "engine/scene/component.h"

namespace varnex {

class AcHeroFaceTextureController;
class Animator;
class Clip;
struct HeroTrgEvent;

// Receives a model's animation events outside a battle: effects from the templates it is given,
// sounds, voices and bone commands. The events that only a battle understands are ignored.
class AcHeroHomeTimelineHandler final : public Component,
                                        public AiBattleHeroAnimationEventReceiver,
                                        public AiBattleHeroCustomEventReceiver {
 public:
  void Init(int id, EffectTemplateLists templates);
  bool IsReady() const { return isEffectTemplateReady; }
  // Plays the voice if the next change of clip leads into that state, and else forgets it.
  void SetReserveVoice(std::string stateName, std::string voiceName, int groupNo);
  void ResetReserveVoice() { SetReserveVoice("", "", 0); }

  void SendAttack(float rate, int attr) override;
  void SendSkill(int index, float rate, int attr) override;
  void SendSpecialSkill(int index, float rate, int attr) override;
  void SendTrg(const HeroTrgEvent& event) override { SendAttack(0, 0); }
  void SendSE(const std::string& name) override;
  void SendSE(const HeroSoundCue& cue) override;
  void SendFootStepSE(SceneObject* bone, Vec3 offset) override;
  void SendVoice(const HeroVoiceCue& cue) override;
  void SetEmitterPos(const std::string& name) override;
  void SendEffect(const std::string& name) override;
  void SendEffect(const HeroEffectCue& cue) override;
  void SendSkillEffect(const HeroEffectCue& cue) override;
  void SendCustom(const std::string& command, std::span<const std::string> strings,
                  std::span<const int> ints, std::span<const float> floats) override;

  void OnLateUpdate() override;

  bool DontClearFaceWhenChangeAnimation = false;

 private:
  SceneObject* FindBone(std::string_view name) const;
  void HideBone(const std::string& name, float frames);
  void FixBone(SceneObject& bone) const;

  EffectTemplateLists m_effectTemplates;
  bool isEffectTemplateReady = false;
  int heroId = 0;
  Ref<SceneObject> emitterTransform;
  Ref<AcHeroFaceTextureController> m_HeroFaceTextureController;
  Ref<Animator> m_Animator;
  Subscription m_stateChanges;
  Ptr<Clip> m_lastClip;
  std::string m_reserveVoiceStateName;
  std::string m_reserveVoiceName;
  int m_reserveVoiceGroupNo = 0;
};

}  // namespace varnex

#pragma once

#include "battle/hero/hero_event_receivers.h"
#include "battle/hero/hero_interfaces.h"
#include "engine/anim/anim_name.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleFxHeroExecSkillAura;
class AcBattleHeroEffect;
class Animator;

// A figure that a hero action keeps beside its hero. It wears the hero's team colours, plays the
// sounds and effects of its own clips, and travels in the hero's snapshots.
class ActionCompanion : public Component,
                        public IHeroCompanion,
                        public ISynchronizableHeroComponent,
                        public AiBattleHeroAnimationEventReceiver,
                        public AiBattleHeroCustomEventReceiver {
 public:
  const Ref<AcBattleHeroControl>& Owner() const { return m_owner; }

  void OnOwnerGameLose() override { Object().SetActive(false); }

  void SendSE(const std::string& name) override;
  void SendSE(const HeroSoundCue& cue) override;
  void SendEffect(const std::string& name) override;
  void SendEffect(const HeroEffectCue& cue) override;
  void SetEmitterPos(const std::string& name) override;
  void SendCustom(const std::string& command, std::span<const std::string> strings,
                  std::span<const int> ints, std::span<const float> floats) override {}

 protected:
  // Makes the model under `parent`, and signs up with the owner.
  void Join(AcBattleHeroControl& owner, const SceneObject& modelTemplate, SceneObject& parent);
  // Whether an event with these flags is shown on this device.
  bool IsForThisPlayer(uint32_t flags) const;

  Ref<AcBattleHeroControl> m_owner;
  Ref<SceneObject> m_model;
  Ref<Animator> m_animator;
  Ref<AcBattleHeroEffect> m_heroEffect;
  Ref<AcBattleFxHeroExecSkillAura> m_aura;

 private:
  void WearTeamColors();
};

}  // namespace varnex

#pragma once

#include <string>

#include "battle/hero/hero_event_receivers.h"
#include "core/game_enums.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHeroControl;
class AcSkillParamGrowth;

// Plays the effects, sounds and voices of one hero.
// TODO(battle/presentation): all of the playing.
class AcBattleHeroEffect : public Component {
 public:
  void SetupInfo(AcBattleHeroControl& owner, EGroupId group) {}
  void PlayAnimationEventSE(const std::string& name) {}
  void PlayAnimationEventEffect(const std::string& name) {}
  void SetEmitterPos(const std::string& name) {}
  void SendEffect(const HeroEffectCue& cue) {}
  void SendSkillEffect(const HeroEffectCue& cue, EAttributeType attribute,
                       const Ptr<AcSkillParamGrowth>& skill, int cardSlot, bool isSpecial) {}
  void SendSE(SceneObject* bone, const std::string& name, float pitch, Vec3 offset, bool attach) {}
  void SendVoice(const std::string& name, SceneObject* bone, bool attach, int emitterId,
                 int groupId) {}
  void PopCardStock() {}
  void ClearCardStock() {}
};

}  // namespace varnex

#pragma once

#include <string>

#include "battle/hero/hero_event_receivers.h"
#include "core/game_enums.h"
#include "engine/scene/component.h"

namespace varnex {

class AcCardReal;
struct AttackParam;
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
  void PushCardStock() {}
  void PlaySkill(const Ptr<AcCardReal>& card) {}
  void PlayHit(AcBattleHeroControl& owner, Vec3 position, bool isDash, bool isWeak, bool isMuteki,
               const AttackParam& attack, int heroId, bool isGuarded, SceneObject* parent) {}
  void SetVoiceEnable(bool enable) {}
  bool IsPlayVoice(int emitterId, int groupId) const { return false; }
  void StopVoice(int emitterId, int groupId) {}
  void PlayDefaultGuardOutEffect(int skillRecordId) {}
  void PlayBreakGuardOutEffect(int skillRecordId, const std::string& se) {}
  SceneObject* CreateTrackableEffect(const std::string& id, const std::string& name, Vec3 position,
                                     Quat rotation, Vec3 scale, float particleScale,
                                     const std::string& parentBone, bool isLocal,
                                     bool isReplaceStack, bool isWorldParent) {
    return nullptr;
  }
  bool RemoveTrackableEffect(const std::string& id, int outIndex, bool ignoreTimeScale) {
    return false;
  }
};

}  // namespace varnex

#pragma once

#include <span>
#include <string>

#include "battle/rules/battle_types.h"
#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace varnex {

class SceneObject;
struct HeroTrgEvent;

// How much of its bone's pose an attached effect follows.
VARNEX_ENUM(HeroAttachType, None, All, Position, LocalPosition);

// An effect placed on a bone. In the three cues, `flags` are TimelineEvent::EventFlag bits.
struct HeroEffectCue {
  Ref<SceneObject> bone;
  std::string name;
  Vec3 offset = kZero;
  Vec3 rotation = kZero;
  Vec3 scale = kOne;
  float particleScale = 1;
  bool attach = false;
  HeroAttachType attachType = HeroAttachType::None;
  uint32_t flags = 0;
  int overrideId = 0;
};

// A sound placed on a bone: the named one, or else one of the hero's group.
struct HeroSoundCue {
  Ref<SceneObject> bone;
  std::string name;
  float pitch = 0;
  int groupId = 0;
  Vec3 offset = kZero;
  bool attach = false;
  uint32_t flags = 0;
};

// A voice line: the named one, or else one of the hero's group.
struct HeroVoiceCue {
  std::string name;
  int groupId = 0;
  uint32_t flags = 0;
  Ref<SceneObject> bone;
  bool attach = false;
};

// Receives the timeline events of a model's animations. `attr` holds battle::ATK_ATTR bits.
class AiBattleHeroAnimationEventReceiver {
 public:
  virtual ~AiBattleHeroAnimationEventReceiver() = default;

  virtual void SendAttack(float rate, int attr) {}
  virtual void SendSkill(int index, float rate, int attr) {}
  virtual void SendSpecialSkill(int index, float rate, int attr) {}
  virtual void SendTrg(const HeroTrgEvent& event) {}
  virtual void SendSE(const std::string& name) {}
  virtual void SendEffect(const std::string& name) {}
  virtual void SetEmitterPos(const std::string& name) {}
  virtual void SendSE(const HeroSoundCue& cue) {}
  virtual void SendVoice(const HeroVoiceCue& cue) {}
  virtual void SendFootStepSE(SceneObject* bone, Vec3 offset) {}
  virtual void SendEffect(const HeroEffectCue& cue) {}
  virtual void SendSkillEffect(const HeroEffectCue& cue) {}
};

// Receives the named commands of a model's animations.
class AiBattleHeroCustomEventReceiver {
 public:
  virtual ~AiBattleHeroCustomEventReceiver() = default;

  virtual void SendCustom(const std::string& command, std::span<const std::string> strings,
                          std::span<const int> ints, std::span<const float> floats) = 0;
};

// Receives the changes of expression in a model's animations. `index` is the face slot.
class AiBattleHeroFacialEventReceiver {
 public:
  virtual ~AiBattleHeroFacialEventReceiver() = default;

  virtual void SendFacial(int facialId, int index) = 0;
  virtual void ResetFacial(int index) = 0;
  virtual void SendFacialDefault(int facialId, int index) = 0;
  virtual void SendFacialDefaultOnce(int facialId, int index) = 0;
};

}  // namespace varnex

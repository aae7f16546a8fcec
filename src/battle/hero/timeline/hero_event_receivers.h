#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/math.h"

// Who hears a figure's timeline events. A receiver overrides those that it cares for. `base` is
// the bone that the event names, or null; `flag` holds bits of TimelineEvent::EventFlag.
namespace varnex {

class SceneObject;
struct HeroTrgEvent;

// What an attached effect takes from its bone.
VARNEX_ENUM(HeroAttachType, None, All, Position, LocalPosition);

// A moment at which a skill acts. Index 0 is the skill itself; others pick a slot of it.
struct HeroSkillTrig {
  int index = 0;
  float atk_rate = 1;
  int atk_attr = 0;
};

// Where and how a timeline event places an effect.
struct HeroEffectPlacement {
  SceneObject* base = nullptr;
  Vec3 offset = kZero;
  Vec3 offrot = kZero;
  Vec3 offscale = kOne;
  float particleScale = 1;
  bool isAttach = false;
  HeroAttachType attachType = HeroAttachType::All;
  uint32_t flag = 0;
  int overrideId = 0;
};

// Hits, switches, sounds and effects.
class AiBattleHeroAnimationEventReceiver {
 public:
  virtual ~AiBattleHeroAnimationEventReceiver() = default;

  virtual void SendAttack(float atkRate, int attr) {}
  virtual void SendSkill(int index, float atkRate, int attr) {}
  virtual void SendSpecialSkill(int index, float atkRate, int attr) {}
  // Null if the switch was written as a record of another kind.
  virtual void SendTrg(const HeroTrgEvent* event) {}
  virtual void SendSE(const std::string& name) {}
  virtual void SendEffect(const std::string& name) {}
  virtual void SetEmitterPos(const std::string& name) {}
  virtual void SendSE(SceneObject* base, const std::string& name, float pitch, int groupId,
                      const Vec3& offset, bool isAttach, uint32_t flag) {}
  virtual void SendVoice(const std::string& name, int groupId, uint32_t flag, SceneObject* base,
                         bool isAttach) {}
  virtual void SendFootStepSE(SceneObject* base, const Vec3& offset) {}
  virtual void SendEffect(const std::string& name, const HeroEffectPlacement& placement) {}
  virtual void SendSkillEffect(const std::string& name, const HeroEffectPlacement& placement) {}
};

// Expressions. `index` is the face slot.
class AiBattleHeroFacialEventReceiver {
 public:
  virtual ~AiBattleHeroFacialEventReceiver() = default;

  virtual void SendFacial(int facialId, int index) = 0;
  virtual void ResetFacial(int index) = 0;
  virtual void SendFacialDefault(int facialId, int index) = 0;
  virtual void SendFacialDefaultOnce(int facialId, int index) = 0;
};

// Commands by name.
class AiBattleHeroCustomEventReceiver {
 public:
  virtual ~AiBattleHeroCustomEventReceiver() = default;

  virtual void SendCustom(const std::string& command, const std::vector<std::string>& stringParams,
                          const std::vector<int>& intParams,
                          const std::vector<float>& floatParams) = 0;
};

}  // namespace varnex

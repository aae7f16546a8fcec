#pragma once

#include <string>
#include <vector>

#include "battle/hero/hero_event_receivers.h"
#include "core/time/lc_timeline_event.h"
#include "engine/scene/asset.h"

// What happens at given frames of a figure's clips. The records are values: a copy shares nothing.
namespace varnex {

struct ReadContext;

VARNEX_ENUM(HeroEventType, None, SE, Effect, Attack, Footstep, Face, Voice, Skill, SkillEffect,
            BoneScale, FaceSecond, ClearBonseScale, MutekiOn, MutekiOff, EnableCard, DisableCard,
            AttackRigid, ResetAttackRigid, LODAutoOn, SpecialSkill, IgnoreBeltConveyor,
            EnableBeltConveyor, TitanAttack, Custom = 31);

VARNEX_ENUM(EQualityLevel, Lv1 = 1, Lv2, Lv3, Lv4, Lv5);

// A timeline event whose `type` is a HeroEventType.
struct HeroEvent : TimelineEvent {
  HeroEventType EventType() const { return static_cast<HeroEventType>(type); }
};

// A sound, a voice or an effect.
struct HeroPosEvent : HeroEvent {
  static void Describe(Schema<HeroPosEvent>& schema);

  // "{variation}" stands for the costume number.
  std::string name;
  std::string base_bone;
  Vec3 offset = kZero;
  Vec3 offrot = kZero;
  Vec3 offscale = kOne;
  float particle_scale = 1;
  bool is_attach = false;
  HeroAttachType attach_type = HeroAttachType::All;
  EQualityLevel quality_level = EQualityLevel::Lv3;
  // The range of the sound's random pitch.
  float pitch = 0;
  int group_id = 0;
  int override_id = 0;
};

// A switch; its type says which.
struct HeroTrgEvent : HeroEvent {};

// A hit of an attack or a skill.
struct HeroAttackEvent : HeroEvent {
  static void Describe(Schema<HeroAttackEvent>& schema);

  int skill_index = 0;
  float atk_rate = 1;
  // Bits of battle::ATK_ATTR.
  int atk_attr = 0;
};

// A command with arguments.
struct HeroParamEvent : HeroEvent {
  static void Describe(Schema<HeroParamEvent>& schema);

  std::string command;
  std::vector<std::string> s_param;
  std::vector<int> i_param;
  std::vector<float> f_param;
};

// A change of expression.
struct HeroFacialEvent : HeroEvent {
  VARNEX_MEMBER_ENUM(Type, Set, Reset, Default, DefOnce);

  static void Describe(Schema<HeroFacialEvent>& schema);

  Type set_type = Type::Set;
  int facial_id = 0;
  int face_index = 0;
};

// All events of a figure.
struct HeroEventLists {
  std::vector<HeroPosEvent> m_posEvents;
  std::vector<HeroTrgEvent> m_trgEvents;
  std::vector<HeroParamEvent> m_paramEvents;
  std::vector<HeroFacialEvent> m_facialEvents;
  std::vector<HeroAttackEvent> m_attackEvents;
};

// Reads a map from clip names to lists of events (see docs/content/heroes.md).
void ReadValue(HeroEventLists& lists, const DataNode& clips, const ReadContext& context);

// Events that several figures share: a `NAME.timeline.yaml`.
class AcBattleHeroAnimationParameter : public Asset {
 public:
  std::string ShortName;
  HeroEventLists events;
};

}  // namespace varnex

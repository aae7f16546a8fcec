#pragma once
#include "battle/players/skill_param_growth.h"

// What an effect id and an area shape say about the skill object that they make.
namespace varnex::SkillRangeKind {

// What ends the object: its time, an enemy's approach, nothing, or a fuse.
VARNEX_ENUM(ELifeType, Unknown, Time, Approach, Permanent, TimerFire);
VARNEX_ENUM(EMoveType, Unknown, Stand, Owner);
// When the range effect appears.
VARNEX_ENUM(EEffectType, Unknown, None, Permanent, OnFire, OnWork, Emitting, AttachPos);

// A trap waits this long after it is set before it works.
inline constexpr float kTrapPrepareSeconds = 3;
// A thrown body leaves with its hero's speed along the ground, rising this fast.
inline constexpr float kThrowRiseSpeed = 7;

// How long an object that a card or a hero skill sets waits before it works: a trap's setting for
// the traps, the placed fields and a continuous blast other than SP_SKILL45's, nothing for the
// rest. A remote strike or heal and a supply drop wait as their effect says instead, and what a
// hero's passive or action sets works at once.
float CastPrepareSeconds(int skillType, int recordId);

ELifeType LifeTypeOf(const AcSkillParamGrowth::Parameter& effect);
// For an object that ends by its time or its fuse, the longest that it stands from its making:
// a trap's setting, its fuse and its life, the life as long as `lengthening` makes it.
float LongestTimedLife(const AcSkillParamGrowth::Parameter& effect, float lengthening);
EMoveType MoveTypeOf(int areaShape);
EEffectType EffectTypeOf(int skillType);

// Traps that go off when an enemy comes near, and those that go off by themselves.
bool IsMine(int skillType);
bool IsTimeBomb(int skillType);
bool IsRemoteStrike(int skillType);
// Placed objects that show a mark to their own team.
bool IsMarked(int skillType);
// Objects that only hand out records linked to their area.
bool IsBuffField(int skillType);

}  // namespace varnex::SkillRangeKind

#pragma once

#include "engine/base/math.h"
#include "engine/base/ptr.h"
#include "protocol/battle_enums.h"
#include "protocol/fwd.h"

// Turns game values into wire records and back. An absent record reads as zero.
// The conversions that need battle classes (CreateTargetId of an object, CreateMltDamage,
// ConvertAttackParam, ConvertSkillParam and so on) join this namespace from the battle's side.
namespace varnex::AcNetworkUtility {

Vec3 ConvertPositionToVector(const Ptr<structure::Position>& position);
Vec4 ConvertRotationToVector(const Ptr<structure::Rotation>& rotation);

Ptr<structure::Position> ConvertVectorToPosition(Vec3 vector);
Ptr<structure::Rotation> ConvertVectorToRotation(Vec4 vector);

Ptr<structure::Target> CreateTargetId(battle::TARGET_TYPE type, int id);
// Whether it names a hero, by its user id.
bool IsHeroTarget(const Ptr<structure::Target>& target);

// The attribute flags that a FORCE_ATTACK carries in a float; NONE when that is out of range.
battle::ATK_ATTR ConvertParamToAttribute(float actionParam);

}  // namespace varnex::AcNetworkUtility

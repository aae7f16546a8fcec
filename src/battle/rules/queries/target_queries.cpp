/*
 * Answers the geometric questions of aiming: how a target ranks by distance and angle, whether
 * something blocks the line to it, which heroes an area covers, and where a world point lands on
 * the screen. The area query works in two passes: a physics sweep collects colliders on the battle
 * object layer, then a shape test on the hit points drops what the sweep took in too widely.
 * Nothing is kept between calls; apart from the angle penalty, which is read from the battle
 * parameters, the results follow from the arguments and the physics scene.
 */
#include "battle/rules/queries/target_queries.h"

#include <cmath>

#include "battle/players/battle_param.h"
#include "battle/rules/object/battle_object.h"
#include "battle/rules/queries/teams.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/rect.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/id_sets.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/records/vocabulary/master_hero_id.h"

namespace varnex::AcBattleUtility {
namespace {

using namespace MASTER_CARD_ID;
using namespace MASTER_HERO_ID;

// Half the height above the position, so that sight lines and hit points lie on the body and not
// at its base.
Vec3 Middle(const AcBattleObject& object) {
  return object.Position() + kUp * (object.Height() / 2);
}

// A strip is a capsule lying along the direction; any other shape starts as a sphere.
std::vector<RayHit> SweepArea(const AcSkillParamGrowth& skill, const Vec3& origin,
                              const Vec3& direction, float height) {
  const AcMasterDataCardSkillRecord& record = *skill.SkillParamLink();
  const LayerMask layer{1u << LAYER_ID_BATTLE_OBJ()};
  if (!IsOneOf(record.area_shape, {AREA_SQUARE, AREA_SQUARE_OFFSET})) {
    // A fan is swept as a full sphere too, and IsInShape cuts it down to its angle afterwards.
    return Physics::SphereCastAll(origin, skill.AreaRange(), kUp, height, layer);
  }
  // Both ends of the strip move by the gap, so its length stays the same: with a range of 6 and a
  // gap of 2 the axis runs from 2 to 8 ahead of the origin.
  const float gap = record.area_shape == AREA_SQUARE_OFFSET ? record.skill_type1_param3 : 0;
  return Physics::CapsuleCastAll(origin + direction * gap,
                                 origin + direction * (skill.AreaRange() + gap),
                                 skill.GetSkillParam(0).param1, kUp, height, layer);
}

// Strips and circles were already bounded by the sweep, so they pass as they are. A shape that is
// not listed here covers nothing.
bool IsInShape(const AcMasterDataCardSkillRecord& record, const Vec3& offset,
               const Vec3& direction) {
  if (record.area_shape != AREA_FAN)
    return IsOneOf(record.area_shape, {AREA_SQUARE, AREA_CIRCLE, AREA_SQUARE_OFFSET});
  // area_param2 is the full opening angle, so half of it is compared: a fan of 90 degrees takes
  // offsets within 45 degrees of the direction, where the dot product is above about 0.71. The
  // height of the hit is removed first.
  return Dot(Normalize(WithY(offset, 0)), direction) >
         std::cos(record.area_param2 * kDegToRad * 0.5f);
}

}  // namespace

int LAYER_ID_BATTLE_OBJ() { return Layers::Index("BattleObj"); }

float SqrPlanarDistance(const Vec3& a, const Vec3& b) { return SqrLength(WithY(a - b, 0)); }

Ref<AcBattleObject> CheckTarget(const Ref<AcBattleObject>& object, battle::TARGET_TYPE type,
                                GroupArg group, bool reverse) {
  if (!object || object->Type() != type) return nullptr;
  // With `reverse`, the group given is the opposite of the one wanted: blue lets only red objects
  // through.
  return group.id == 0 || object->GroupId() == ResolveGroup(group, reverse) ? object : nullptr;
}

// Straight ahead (dot 1) costs nothing, a right angle (dot 0) costs the whole penalty, and
// directly behind (dot -1) costs it twice. With a penalty of 4, a target 5 away at the side ranks
// as 9.
float CalcTargetDist(float distance, float dot) {
  return (1 - dot) * AcBattleParam::Instance()->AUTO_ATTACK_TARGET_ANGLE_PENALTY + distance;
}

float CalcTargetDist(const Vec3& facing, const Vec3& position, const Vec3& targetPosition) {
  const Vec3 offset = WithY(targetPosition - position, 0);
  const float distance = Length(offset);
  // A target on the same planar spot has no direction, so it gets 0 instead of a division by zero.
  return distance > 0 ? CalcTargetDist(distance, Dot(facing, offset / distance)) : 0;
}

bool CheckRaycastTarget(const AcBattleObject& from, const AcBattleObject& to, float range,
                        LayerMask layers) {
  const Vec3 line = Middle(to) - Middle(from);
  // The ray ends at the target or at the range, whichever is nearer. A target beyond the range can
  // therefore still give true, and callers must test the distance themselves.
  return !Physics::Raycast(Middle(from), line, std::min(Length(line), range), layers);
}

Vec3 GetRaycastedPositionByTwoStepCheck(const Vec3& from, const Vec3& to, float height,
                                        float radius, LayerMask layers) {
  const Vec3 move = to - from;
  const Vec3 direction = Normalize(WithY(move, 0));
  const Vec3 start = from + kUp * height;
  const auto wall = Physics::Raycast(start, direction, Length(move), layers);
  // Stops a radius short of the wall, so that the body does not end up inside it.
  const Vec3 above = start + direction * (wall ? wall->distance - radius : Length(move));
  const auto floor = Physics::Raycast(above, kDown, height - move.y, layers);
  // The drop is measured from the raised path to the height of `to`: from y 0 with a height of 3
  // to y 1, it falls at most 2 and ends at y 1 if no floor comes sooner.
  return above + kDown * (floor ? floor->distance : height - move.y);
}

BattleObjectList GetSkillAttackRangeObject(const SceneObject& emitter, const SceneObject* target,
                                           const Ptr<AcSkillParamGrowth>& skill, float height) {
  BattleObjectList heroes;
  if (!skill || IsOneOf(skill->GetSkillId(0), {SKILL_RETURN, SKILL_TELEPORT})) return heroes;
  const Vec3 origin = emitter.Position();
  const Vec3 direction = target ? Normalize(target->Position() - origin) : emitter.Forward();
  for (const RayHit& hit : SweepArea(*skill, origin, direction, height)) {
    auto* object = hit.collider->GetComponent<AcBattleObject>();
    // Other kinds of battle objects share the layer. Groups are not compared here, so heroes of
    // both sides can be in the list.
    if (!object || object->Type() != battle::TARGET_TYPE::PLAYER) continue;
    if (IsInShape(*skill->SkillParamLink(), hit.point - origin, direction))
      heroes.emplace_back(object);
  }
  return heroes;
}

Vec3 CalcAttackHitPosition(const AcBattleObject& from, const AcBattleObject& to) {
  return CalcAttackHitPosition(from.Position() - to.Position(), to);
}

// The direction points from the target towards the attacker. The rate scales the radius: a radius
// of 0.5 with a rate of 0.8 puts the point 0.4 from the middle axis when the direction is level.
Vec3 CalcAttackHitPosition(const Vec3& direction, const AcBattleObject& to) {
  return Middle(to) + Normalize(direction) * to.Radius() * to.HitEffectPosDistRate();
}

Vec2 ConvertWorldToGuiPosition(const Vec3& world, const UiRect& parent, const Camera& mainCamera) {
  // If the rectangle cannot place the point, the result is its local zero, which looks the same as
  // a real hit there.
  return parent.ScreenToLocal(Vec2(mainCamera.WorldToScreenPoint(world))).value_or(Vec2(0));
}

// The point is taken to the screen once for its depth and its place.
Vec2 ConvertWorldToGuiPosition(const Vec3& world, bool& isInFront, float& depth,
                               const UiRect& parent, const Camera& mainCamera) {
  const Vec3 screen = mainCamera.WorldToScreenPoint(world);
  depth = screen.z;
  // A position is returned for points behind the camera as well, so callers have to look at
  // isInFront before they show anything.
  isInFront = depth > 0;
  return parent.ScreenToLocal(Vec2(screen)).value_or(Vec2(0));
}

}  // namespace varnex::AcBattleUtility

#pragma once

#include "battle/rules/battle_types.h"
#include "engine/base/math.h"
#include "engine/scene/layers.h"

namespace varnex {
class AcSkillParamGrowth;
class Camera;
class SceneObject;
class UiRect;
}  // namespace varnex

// Aiming: distances, lines of sight, and what a skill's area covers.
namespace varnex::AcBattleUtility {

int LAYER_ID_BATTLE_OBJ();
// Squared, and ignoring height.
float SqrPlanarDistance(const Vec3& a, const Vec3& b);

// The object if it is of that type and, unless the group is 0, of that group.
Ref<AcBattleObject> CheckTarget(const Ref<AcBattleObject>& object, battle::TARGET_TYPE type,
                                GroupArg group, bool reverse);
// The distance plus a penalty for lying off the facing. Auto-aim takes the lowest.
float CalcTargetDist(float distance, float dot);
float CalcTargetDist(const Vec3& facing, const Vec3& position, const Vec3& targetPosition);
// True if nothing stands between the two within the range.
bool CheckRaycastTarget(const AcBattleObject& from, const AcBattleObject& to, float range,
                        LayerMask layers);
// Where a move ends that goes across at `height` until it meets a wall, and then down.
Vec3 GetRaycastedPositionByTwoStepCheck(const Vec3& from, const Vec3& to, float height,
                                        float radius, LayerMask layers);
// The heroes in the skill's area, which points at `target` if there is one.
BattleObjectList GetSkillAttackRangeObject(const SceneObject& emitter, const SceneObject* target,
                                           const Ptr<AcSkillParamGrowth>& skill, float height);

// The point of `to` that faces the attacker.
Vec3 CalcAttackHitPosition(const AcBattleObject& from, const AcBattleObject& to);
Vec3 CalcAttackHitPosition(const Vec3& direction, const AcBattleObject& to);

// Where a point of the world shows in a rectangle's own space.
Vec2 ConvertWorldToGuiPosition(const Vec3& world, const UiRect& parent, const Camera& mainCamera);
Vec2 ConvertWorldToGuiPosition(const Vec3& world, bool& isInFront, float& depth,
                               const UiRect& parent, const Camera& mainCamera);

}  // namespace varnex::AcBattleUtility

#pragma once

#include <optional>

#include "battle/players/skill_param_growth.h"
#include "battle/rules/battle_types.h"
#include "core/layer_id.h"
#include "engine/base/math.h"

// The measurements that hero actions and their objects share.
namespace varnex {

class SceneObject;

// What blocks a line of sight, and what thrown things land on.
inline constexpr int kSightBlockers = LayerFlag::Default | LayerFlag::StageCollider;
inline constexpr int kLandingGround = LayerFlag::Default | LayerFlag::StageColliderNoHitHero;

// Every player's hero, then the lobby's movable objects.
BattleObjectList GetStrikableObjects();

// Half way up.
Vec3 CenterOf(const AcBattleObject& object);
// Where hit effects appear.
Vec3 GetHitPosition(const AcBattleObject& target);
// The way from the source to the point or the target; the source's facing when they meet.
Vec3 GetDirection(const SceneObject& source, Vec3 target);
Vec3 GetDirection(const SceneObject& source, const SceneObject& target);
// The first point at which the line meets one of the layers.
std::optional<Vec3> FindObstacle(Vec3 from, Vec3 to, int layers = kSightBlockers);
std::optional<Vec3> FindGround(Vec3 from, float depth, int layers = kSightBlockers);
// The place next to the target on that side, short of any wall, for a hero that warps there.
Vec3 FindPlaceBeside(const AcBattleObject& target, Vec3 side, const AcBattleObject& hero);
// The same, dropped onto the ground if there is any.
std::optional<Vec3> FindFooting(Vec3 place, const AcBattleObject& hero);

// How far a value has come through a span, 0..1. An empty span is complete.
float Progress(float value, float from, float to);

// Throws its victim up and a little away.
AcSkillParamGrowth::Parameter LaunchEffect(float force);
// The list that an attack carries.
Ptr<std::vector<float>> MakeEffectList(const std::vector<AcSkillParamGrowth::Parameter>& effects,
                                       int skillRecordId);

}  // namespace varnex

#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/scene_object.h"

// What walls, conveyors and jets do to a hero or to whatever follows it on foot.
namespace varnex {

class AcBattleObject;
class AcBeltConveyor;
class AcStageJet;

// Slides and belts feel for walls at this height, and climb what is lower.
inline constexpr float kKneeHeight = 0.5f;

bool IsWallAhead(std::span<const Vec3> wallNormals, Vec3 forward);
std::optional<Vec3> CombinedNormal(std::span<const Vec3> wallNormals);
// Shortens the step so that a walker of that radius stops at a wall.
Vec3 ShortenAtWall(Vec3 from, Vec3 step, float radius);
// For a walker of that radius against a low wall, such as a ramp's side: the way along the wall to
// where its top is lower, if one way is.
std::optional<Vec3> TowardLowerTop(Vec3 feet, Vec3 wallNormal, float radius);

// Adds the object's conveyor once, if it has one that carries this walker.
void ListBelt(std::vector<Ref<AcBeltConveyor>>& belts, SceneObject& touched,
              const AcBattleObject& walker, int groupId);
Vec3 MoveInJets(std::span<const Ref<AcStageJet>> jets, Vec3 position, Vec3 move, float deltaTime);

}  // namespace varnex

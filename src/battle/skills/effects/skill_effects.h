#pragma once
#include <string>

#include "engine/base/math.h"

namespace varnex {

class AcBattleHeroControl;
class SceneObject;

// The ways in which skills spawn effects. Each gives null for an empty name or a missing template.
namespace SkillEffects {

// A kept effect belongs to the caller; a pooled one ends by itself and is then used again.
enum class Life { Kept, Pooled };

// In the world, below `parent` or else the battle's root.
SceneObject* SpawnAt(const std::string& name, Vec3 position, Quat rotation, Life life,
                     Vec3 scale = kOne, SceneObject* parent = nullptr);
// At the parent's origin.
SceneObject* SpawnUnder(const std::string& name, SceneObject& parent, Life life = Life::Kept);
// At the place, rotation and world scale of another object.
SceneObject* SpawnLike(const std::string& name, const SceneObject& place, SceneObject* parent,
                       Life life);
// Stays with the anchor without being its child.
SceneObject* SpawnFollowing(const std::string& name, SceneObject& anchor, Life life);

// These two reach the handlers on the effect's root only, and ignore null.
void SetTeam(const SceneObject* effect, int groupId, const AcBattleHeroControl* owner = nullptr);
void PlayOut(SceneObject* effect);

}  // namespace SkillEffects
}  // namespace varnex

/*
 * Starts effects through the battle factory. The four public functions differ only in the
 * placement and the flag they hand to Create, which makes the one call to the factory. The Spawn
 * pair leaves the placement non-local even when a parent is given, while the Attach pair marks it
 * as local to the parent.
 */
#include "battle/rules/presentation/rule_effects.h"

#include "battle/players/factory/battle_factory.h"
#include "battle/rules/battle_controller.h"

namespace varnex {
namespace {

struct Placement {
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  SceneObject* parent = nullptr;
  bool isLocal = false;
};

// Gives null when there is no factory, so callers must be ready for null even when the effect's
// name is right.
Ref<SceneObject> Create(const std::string& name, const Placement& place, bool isSelfManaged) {
  AcBattleFactory* factory = AcBattleController::BattleFactory();
  if (!factory) return nullptr;
  return factory->CreateEffect(name, place.position, place.rotation, kOne, 1, place.parent,
                               place.isLocal, isSelfManaged);
}

}  // namespace

Ref<SceneObject> SpawnEffect(const std::string& name, const Vec3& position, const Quat& rotation,
                             SceneObject* parent) {
  return Create(name, {position, rotation, parent}, false);
}

Ref<SceneObject> SpawnSelfManagedEffect(const std::string& name, const Vec3& position,
                                        const Quat& rotation, SceneObject* parent) {
  return Create(name, {position, rotation, parent}, true);
}

Ref<SceneObject> AttachEffect(const std::string& name, SceneObject* parent) {
  // Position and rotation keep their defaults, so the effect gets no offset from its parent.
  return Create(name, {.parent = parent, .isLocal = true}, false);
}

Ref<SceneObject> AttachSelfManagedEffect(const std::string& name, SceneObject& parent,
                                         const Vec3& offset) {
  return Create(name, {.position = offset, .parent = &parent, .isLocal = true}, true);
}

}  // namespace varnex

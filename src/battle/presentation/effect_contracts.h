#pragma once

#include <vector>

#include "core/game_enums.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHeroControl;
class AcBattleObject;

// An effect part whose emission can be switched.
class IParticleSystemHandler {
 public:
  virtual ~IParticleSystemHandler() = default;
  virtual void SetEmissionModuleEnabled(bool enabled) = 0;
};

// An effect part that adapts to how far away its hero's target is.
class ITargetDistanceHandler {
 public:
  virtual ~ITargetDistanceHandler() = default;
  virtual void SetDistance(float distance) = 0;
};

// An effect part that homes on its hero's target.
class AiBattleFxSetTargetHandler {
 public:
  virtual ~AiBattleFxSetTargetHandler() = default;
  virtual void SetTarget(AcBattleObject* targetObject) = 0;
  virtual void SetIgnoreTimeScale(bool isIgnore) = 0;
};

// A part of a skill's effect that is bound to the hero who made it.
class IHeroDependEffect {
 public:
  virtual ~IHeroDependEffect() = default;
  virtual void Initialize(AcBattleHeroControl& heroControl) = 0;
};

// The enabled components of the object itself that implement a contract. An inactive or absent
// object has none.
template <class Contract>
std::vector<Contract*> RootHandlers(const SceneObject* object) {
  std::vector<Contract*> handlers;
  if (!object) return handlers;
  for (Component* component : object->Components()) {
    auto* handler = dynamic_cast<Contract*>(component);
    if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
  }
  return handlers;
}

// The components at and below an object, to be kept.
template <class T>
std::vector<Ref<T>> RefsBelow(const SceneObject& object, Inactive inactive = Inactive::Skip) {
  const std::vector<T*> found = object.GetComponentsInChildren<T>(inactive);
  return {found.begin(), found.end()};
}

// Gives the colour and then the owner to the team-colour handlers on an effect's root.
void SendTeamColor(const SceneObject* effect, EGroupId group, int ownerUserId);

}  // namespace varnex

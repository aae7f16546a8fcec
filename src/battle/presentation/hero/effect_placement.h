#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace varnex {

struct HeroEffectCue;

// Effect templates by pack, as the screens outside a battle hold them.
using EffectTemplateLists = std::vector<std::vector<Ref<SceneObject>>>;

// The first template of that name, or null.
SceneObject* FindEffectTemplate(const EffectTemplateLists& templates, std::string_view name);

// Where an effect is to be made.
struct EffectPose {
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  SceneObject* parent = nullptr;
  bool isLocal = false;
};

// Has `create` make an animation's effect where its cue asks, on the figure whose root is given.
// Null if it makes none, or the attach type is unknown.
SceneObject* PlaceCueEffect(const HeroEffectCue& cue, SceneObject& root,
                            const std::function<SceneObject*(const EffectPose&)>& create);

// Through the battle's factory; null without one, or without the template.
SceneObject* CreateBattleEffect(std::string_view name, const EffectPose& pose,
                                const Vec3& scale = kOne, float particleScale = 1,
                                bool isSelfManaged = false);

}  // namespace varnex

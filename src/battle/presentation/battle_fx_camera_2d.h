#pragma once

#include "battle/rules/battle_types.h"
#include "engine/scene/component.h"

namespace varnex {

class UiCanvas;

// A screen overlay that only its owners see.
// TODO(battle/presentation): showing and ending it.
class AcBattleFxCamera2D : public Component {
 public:
  void SetUp(const BattleObjectList& owners, UiCanvas* canvas, bool showInReplay, float seconds,
             const Ref<SceneObject>& toDestroy, const Ref<SceneObject>& inOut,
             const Ref<SceneObject>& outPoint) {}
};

}  // namespace varnex

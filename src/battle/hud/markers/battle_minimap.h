#pragma once

#include "engine/scene/component.h"
#include "protocol/fwd.h"

namespace varnex {

class AcBattleHeroControl;
class AcBattleObject;
class AcStageManager;

// The map of the stage with its lands and heroes.
// TODO(battle/hud): the map.
class AcBattleMinimap : public Component {
 public:
  void SetPivotTransform(const Ref<SceneObject>& position, const Ref<SceneObject>& rotation) {}
  void SetupStageIcon(const Ref<AcStageManager>& stage, int groupId) {}
  void SetupPlayerIcon(const Ptr<structure::Player>& info, const Ref<AcBattleHeroControl>& hero) {}
  void AddHeroIcon(const Ptr<structure::Player>& info, const Ref<AcBattleHeroControl>& hero) {}
  void RemoveIcon(const Ref<AcBattleObject>& object) {}
  void Show(bool isShown) {}
  bool IsShow() const { return false; }
};

}  // namespace varnex

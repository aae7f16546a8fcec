#pragma once

#include "engine/scene/component.h"

namespace varnex {

class AcBattlePlayer;

// The hero-skill button.
// TODO(battle/hud): the button.
class AcBattleGuiDeckHero : public Component {
 public:
  void Setup(const Ptr<AcBattlePlayer>& player) {}
  bool IsCompleteResourceLoadHero() const { return true; }
  void SetIsEnable(bool isEnable) {}
  void SetIsEnableSpecialSkill(bool isEnable) {}
  void ExecSkill() {}
};

}  // namespace varnex

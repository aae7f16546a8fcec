#pragma once

#include "engine/scene/component.h"

namespace varnex {

class AcBattlePlayer;

// Shows the range of a skill around a hero.
// TODO(battle/hud): the display.
class AcBattleGuiSkillRange : public Component {
 public:
  void SetBattlePlayer(const Ptr<AcBattlePlayer>& player) {}
};

}  // namespace varnex

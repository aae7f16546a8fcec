#pragma once

#include "core/singleton.h"

namespace varnex {

class AcBattlePlayer;

// Shows the cut-in of another hero's skill.
// TODO(battle/hud): the cut-in.
class AcBattleGuiCutInHeroSkillManager final : public Singleton<AcBattleGuiCutInHeroSkillManager> {
 public:
  static void Play(const Ptr<AcBattlePlayer>& player) {}
};

}  // namespace varnex

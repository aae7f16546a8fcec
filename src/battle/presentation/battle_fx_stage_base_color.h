#pragma once

#include "core/singleton.h"

namespace varnex {

// Darkens the stage for a hero skill.
// TODO(battle/presentation): the colour change.
class AcBattleFxStageBaseColor final : public Singleton<AcBattleFxStageBaseColor> {
 public:
  static bool ExecHeroSkill() { return false; }
};

}  // namespace varnex

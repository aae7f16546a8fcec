#pragma once

#include "core/singleton.h"

namespace varnex {

class AcBattleMinimap;

// The screen of spectators and replays.
// TODO(battle/results): the screen.
class AcBattleGuiBattleWatch final : public Singleton<AcBattleGuiBattleWatch> {
 public:
  static Ref<AcBattleMinimap> ZoomMap() { return nullptr; }
};

}  // namespace varnex

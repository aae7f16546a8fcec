#pragma once

#include "core/singleton.h"

namespace varnex {

// The controls of a replay in AR.
// TODO(battle/results): the screen.
class AcBattleGuiBattleWatchAr final : public Singleton<AcBattleGuiBattleWatchAr> {
 public:
  static void SetBGMName(const std::string& name) {}
};

}  // namespace varnex

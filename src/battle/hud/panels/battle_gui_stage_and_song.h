#pragma once

#include "core/singleton.h"

namespace varnex {

// The banner that names the stage and its music.
// TODO(battle/hud): the banner.
class AcBattleGuiStageAndSong final : public Singleton<AcBattleGuiStageAndSong> {
 public:
  static void SetIsShow(bool isShown) {}
};

}  // namespace varnex

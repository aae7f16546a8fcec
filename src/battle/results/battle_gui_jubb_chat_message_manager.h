#pragma once

#include "core/singleton.h"

namespace varnex {

// The comments that fly over a broadcast battle.
// TODO(battle/results): the comments.
class AcBattleGuiJubbChatMessageManager final
    : public Singleton<AcBattleGuiJubbChatMessageManager> {
 public:
  static void SetChatColorPink() {}
  static void SetChatColorOrange() {}
  static void SetRandomIconRate(float rate) {}
};

}  // namespace varnex

#pragma once

#include "core/singleton.h"
#include "engine/reactive/observe.h"
#include "outgame/tournaments/compe_utility.h"

namespace varnex::Main::Competition {

// Opens the tournament screens. The battle menu shows its entry disabled while the scene has none.
// TODO(outgame/tournaments): the tournament list and top views behind ShowList and ShowTop.
class CompeMenuManager final : public Singleton<CompeMenuManager> {
 public:
  // The length of the white flash before the tournament top.
  static constexpr float kTopTransitionSeconds = 0.3f;

  static void ShowList(bool stack) {}
  static void ShowTop(bool stack, int targetRoomId, int userStatus, bool moveDirectly,
                      bool returnFromBattle) {}
};

}  // namespace varnex::Main::Competition

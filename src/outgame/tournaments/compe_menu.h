#pragma once

#include "core/singleton.h"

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

namespace CompeUtility {
// True, after telling the player, while the player is entered in a running tournament.
// TODO(outgame/tournaments): the notice; no tournament can be joined yet.
inline bool CheckJoinCompeAndDispNotice() { return false; }
}  // namespace CompeUtility

}  // namespace varnex::Main::Competition

#pragma once

#include "core/singleton.h"
#include "engine/reactive/observe.h"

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
// Asks for the room's password where it needs one, and answers whether the player may go in.
// TODO(outgame/tournaments): the password window and the entry request.
inline Observable<bool> InputPassword(int roomId, bool isNeedPassword, bool isJoined) {
  return Observe::Return(isJoined || !isNeedPassword);
}
// Whether the error says that the tournament's room is gone.
// TODO(outgame/tournaments): the room results of the tournament requests.
inline bool IsRoomDeletedError(const StreamError& error) { return false; }
}  // namespace CompeUtility

}  // namespace varnex::Main::Competition

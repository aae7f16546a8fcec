#pragma once

#include "outgame/home/main_content_view.h"

namespace varnex::Main::Battle::Common {

// The pad on which the player types the four digits of a room to join.
// TODO(outgame/battlemenu): the pad, its layout and its line in the views list.
class BattleRoomIdView final : public Main::Common::MainContentView {
 public:
  // The number to fill in at the next showing; -1 for none.
  void TmpRoomId(int roomId) { tmpRoomId = roomId; }

 private:
  int tmpRoomId = -1;
};

}  // namespace varnex::Main::Battle::Common

/*
 * Arena and custom room pushes, told by a scripted server, are checked for whether they make the
 * scene manager close the scene. The fixture's request and answer come first, as pushes need the
 * connection. A test then spawns the rooms, steps frames before telling a push, and steps again
 * before it looks.
 */
#include <gtest/gtest.h>

#include "app/scene_manager.h"
#include "net/server/observable_socket.h"
#include "protocol/message/arena_room.h"
#include "protocol/message/custom_room.h"
#include "protocol/message/sign_in.h"
#include "protocol/packet/game_packet.h"
#include "support/engine/text_assets.h"
#include "support/scripted_server.h"

namespace varnex {
namespace {

using message::PshArenaRoom;
using message::PshCustomRoom;

class RoomPushesTest : public ScriptedServer<packet::GamePacket> {
 protected:
  // Opens the connection, on which pushes come.
  RoomPushesTest() {
    Hear(Network::WebSocket::ObservableSocket::Request(message::ReqUser{}));
    Answer({});
  }

  // Closing may already be over once the frames have been stepped, so either state counts as
  // leaving.
  static bool IsLeaving() {
    return AcSceneManager::Instance()->IsClosing() || AcSceneManager::Instance()->IsClosed();
  }
};

// A room deleted for maintenance sends the player back to the start; other news leaves the room.
TEST_F(RoomPushesTest, OtherNewsKeepsTheRoomsAndACustomRoomsMaintenanceReloads) {
  Spawn("use: Main/battle/arena_room");
  Spawn("use: Main/battle/custom_room");
  StepFrames();
  Tell({}, PshArenaRoom{.type = PshArenaRoom::EventType::EVENT_JOIN},
       PshCustomRoom{.type = PshCustomRoom::EventType::EVENT_JOIN});
  // Both joins came in one Tell, so a reload caused by either room would fail the next check.
  StepFrames();
  EXPECT_FALSE(IsLeaving());
  Tell({}, PshCustomRoom{.type = PshCustomRoom::EventType::EVENT_DELETE_FOR_MAINTENANCE});
  StepFrames();
  EXPECT_TRUE(IsLeaving());
}

TEST_F(RoomPushesTest, AnArenaRoomDeletedForMaintenanceReloadsTheMainScene) {
  Spawn("use: Main/battle/arena_room");
  StepFrames();
  Tell({}, PshArenaRoom{.type = PshArenaRoom::EventType::EVENT_DELETE_FOR_MAINTENANCE});
  StepFrames();
  EXPECT_TRUE(IsLeaving());
}

}  // namespace
}  // namespace varnex

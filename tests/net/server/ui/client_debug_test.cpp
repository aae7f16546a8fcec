/*
 * Opens the network debug panel against a scripted server and checks what it shows and what its
 * controls change. The panel copies its values when it is opened, lists the connection log on
 * demand, and lets a server be picked for the next connection. Tests find parts by name, press
 * buttons through their click events and then step frames, so that the panel has reacted before
 * the checks run.
 */
#include "net/server/ui/client_debug.h"

#include <gmock/gmock.h>

#include "app/entry_point.h"
#include "app/game_status.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/text/text.h"
#include "net/server/observable_socket.h"
#include "protocol/message/sign_in.h"
#include "protocol/packet/game_packet.h"
#include "support/engine/text_assets.h"
#include "support/scripted_server.h"

namespace varnex {
namespace {

using namespace Network::WebSocket;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class ClientDebugTest : public ScriptedServer<packet::GamePacket> {
 protected:
  // The boot option has to be set before requests are made, because the connection log the panel
  // lists stays empty otherwise. The panel comes from its prefab, and the step gives it time to
  // start.
  ClientDebugTest() {
    Global<EntryPoint::Options>().boot = true;
    panel = Spawn("{use: Common/NetworkDebug}").GetComponent<ClientDebug>();
    StepFrames();
  }

  SceneObject& Part(const std::string& name) { return *panel->Object().FindDescendant(name); }
  std::string TextOf(const std::string& name) {
    return Part(name).FindDescendant("Value")->RequireComponent<UiText>().Text();
  }
  void Press(const std::string& name) { Press(Part(name)); }
  void Press(SceneObject& button) {
    button.RequireComponent<UiButton>().Clicked().Emit();
    StepFrames();
  }
  // What the log panel lists, from the top.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const SceneObject* row : Part("Line").Parent()->Children()) {
      if (row->IsActiveSelf()) rows.push_back(row->RequireComponent<UiText>().Text());
    }
    return rows;
  }

  Ref<ClientDebug> panel;
};

TEST_F(ClientDebugTest, ShowsASnapshotWhenItOpensAndHidesWithoutOne) {
  AcGameStatus::Instance()->userId = 42;
  panel->SetVisible();
  EXPECT_TRUE(panel->Object().IsActiveSelf());
  EXPECT_EQ(Part("Url").RequireComponent<UiText>().Text(), ObservableSocket::GetUrl());
  EXPECT_EQ(TextOf("User"), "42");
  AcGameStatus::Instance()->userId = 43;
  // SetVisible switches between shown and hidden. This second call hides the panel and does not
  // read the values again, so the text stays at 42 although the user id is now 43.
  panel->SetVisible();
  EXPECT_FALSE(panel->Object().IsActiveSelf());
  EXPECT_EQ(TextOf("User"), "42");
}

TEST_F(ClientDebugTest, ListsTheLogOldestFirstUntilClosedOrCleared) {
  Hear(ObservableSocket::Request(message::ReqUser{}));
  Answer({});
  panel->SetVisible();
  Press("ShowLog");
  ASSERT_EQ(Rows().size(), 2u);
  // The log itself is newest first and the panel turns it round, so the result of request 1 stands
  // below the line about connecting.
  EXPECT_THAT(Rows()[1], EndsWith("requestId = 1, result = SUCCESS"));
  // Shown again without closing, every line is listed twice.
  Press("ShowLog");
  EXPECT_EQ(Rows().size(), 4u);
  Press(*Part("LogPanel").FindDescendant("Close"));
  EXPECT_FALSE(Part("LogPanel").IsActiveSelf());
  EXPECT_THAT(Rows(), IsEmpty());
  // Closing empties the rows but leaves the two lines in the log, so they can be shown again.
  // ClearLog empties both.
  EXPECT_EQ(ObservableSocket::LogMessage().size(), 2u);
  Press("ShowLog");
  Press("ClearLog");
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_THAT(ObservableSocket::LogMessage(), IsEmpty());
}

TEST_F(ClientDebugTest, APickedServerIsTheNextOneConnectedTo) {
  Hear(ObservableSocket::Request(message::ReqUser{}));
  Answer({});
  panel->SetVisible();
  Event<int, const std::string&>& picked =
      Part("Servers").RequireComponent<UiComboBox>().Selected();
  // An index of -1 means that nothing is picked, and it must not open a connection.
  picked.Emit(-1, "");
  EXPECT_EQ(urls.size(), 1u);
  // The picked text is split at the colon into host and port. The open connection is not reused
  // after this: the next request opens a second one, to the new address.
  picked.Emit(1, "127.0.0.2:1555");
  EXPECT_EQ(AcGameStatus::Instance()->HostName, "127.0.0.2");
  EXPECT_EQ(AcGameStatus::Instance()->WebSocketPort, 1555);
  Hear(ObservableSocket::Request(message::ReqUser{}));
  Answer({});
  ASSERT_EQ(urls.size(), 2u);
  EXPECT_EQ(urls[1], "ws://127.0.0.2:1555/Corvane");
}

}  // namespace
}  // namespace varnex

/*
 * Checks the text log that the sockets write: which lines are kept, in what order, and what a
 * connection reports about its requests. Lines are kept only in a developer's run, so the tests
 * that expect lines set the boot option before they write or request anything. The connection
 * tests play a short exchange with a scripted server and then read the log through
 * ObservableSocket, newest line first.
 */
#include "net/server/pipeline/my_log.h"

#include <gmock/gmock.h>

#include "app/entry_point.h"
#include "engine/base/global.h"
#include "net/server/observable_socket.h"
#include "protocol/message/sign_in.h"
#include "protocol/packet/game_packet.h"
#include "support/scripted_server.h"

namespace varnex {
namespace {

using namespace Network::WebSocket;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// The boot option is left alone here, so each of the five levels must leave the log empty, errors
// and fatal lines included.
TEST(MyLog, KeepsNothingOutsideADevelopersRun) {
  const std::unique_ptr<MyLog> log = MyLogManager::Logger("ObservableSocket");
  log->Debug("Retry current Message");
  log->Info("a");
  log->Warn("b");
  log->Error("Timeout error ReqestId={}", 3);
  log->Fatal("c");
  EXPECT_THAT(log->GetLogStr(), IsEmpty());
}

TEST(MyLog, KeepsTheLast500LinesNewestFirst) {
  Global<EntryPoint::Options>().boot = true;
  UniLog log(EntryPoint::IsDeveloperLaunch);
  // This appends 501 lines, 0 to 500. The cap of 500 pushes out the oldest, 0, which leaves 500 at
  // the front and 1 at the back.
  for (int i = 0; i <= 500; ++i) log.AppendLogStr(std::to_string(i));
  ASSERT_EQ(log.GetLogStr().size(), 500u);
  EXPECT_THAT(log.GetLogStr().front(), EndsWith("] 500"));
  EXPECT_THAT(log.GetLogStr().back(), EndsWith("] 1"));
  log.Error("Timeout error ReqestId={}", 3);
  EXPECT_THAT(log.GetLogStr().front(), EndsWith("] error: Timeout error ReqestId=3"));
  log.ClearLogStr();
  EXPECT_THAT(log.GetLogStr(), IsEmpty());
}

class ConnectionLogTest : public ScriptedServer<packet::GamePacket> {
 protected:
  ConnectionLogTest() { Global<EntryPoint::Options>().boot = true; }
};

TEST_F(ConnectionLogTest, AConnectionWritesWhatBecameOfItsRequests) {
  Hear(ObservableSocket::Request(message::ReqUser{}));
  Answer({});
  std::vector<std::string> lines;
  for (const std::string& line : ObservableSocket::LogMessage()) {
    lines.push_back(line.substr(line.find("] ") + 2));
  }
  EXPECT_THAT(lines, ElementsAre("requestId = 1, result = SUCCESS",
                                 testing::StartsWith("Starting connect. url = ws://")));
  ObservableSocket::ClearLogMessage();
  EXPECT_THAT(ObservableSocket::LogMessage(), IsEmpty());
}

// A refusal, and a second sign-in after an expired ticket that the server refuses too.
TEST_F(ConnectionLogTest, AConnectionWritesWhyItsRequestsWereRefused) {
  using enum packet::Result;
  // The two requests take ids 1 and 2, so the sign-in sent after the expired ticket has id 3. Its
  // refusal comes last and therefore stands first in the log, ahead of the lost room.
  Hear(ObservableSocket::Request(message::ReqUser{}));
  Answer({.result = ERROR_GAME_ROOM_LOST});
  Hear(ObservableSocket::Request(message::ReqUser{}));
  Answer({.result = ERROR_EXPIRED_TICKET});
  Answer({.result = ERROR_AUTH});
  std::vector<std::string> lines;
  for (const std::string& line : ObservableSocket::LogMessage()) {
    const std::string said = line.substr(line.find("] ") + 2);
    if (!said.starts_with("requestId = ") && !said.starts_with("Starting")) lines.push_back(said);
  }
  EXPECT_THAT(lines, ElementsAre("auth is faild.", "ResAuth.: requestId=3",
                                 "Result is not success.: Result=ERROR_GAME_ROOM_LOST"));
}

}  // namespace
}  // namespace varnex

/*
 * Checks how the bridge to a broadcast app turns the app's callbacks into one status, and the
 * app's refusals into quiet answers of false. A fake library plays the app: it records a call,
 * then throws, or answers at once with the code and value set in its fields. The fixture hands
 * that fake to the bridge, gathers the log lines the bridge writes, and asks for a status through
 * a helper that insists on exactly one answer. Tests steer by changing the fake's fields between
 * requests, so the order of those changes matters.
 */
#include "platform/services/jubblive_bridge.h"

#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace varnex {
namespace {

using JubbliveBridge::BroadcastStatus;
using JubbliveBridge::JubbliveLibrary;

// A broadcast app that answers at once, or whose calls all fail.
class FakeLibrary final : public JubbliveLibrary {
 public:
  // A connection has only its code to report here, so the value beside it is a fixed 0.
  void connect(Callback callback) override { Answer("connect", connectCode, 0, callback); }
  void getIsPublishing(Callback callback) override {
    Answer("getIsPublishing", publishingCode, publishing, callback);
  }
  void getViewCount(Callback callback) override {
    Answer("getViewCount", viewCode, viewers, callback);
  }
  bool openBroadcast() override {
    Call("openBroadcast");
    return accepts;
  }
  // Joins both arguments into the recorded text, so a test sees the tag exactly as the bridge
  // encoded it.
  bool openList(const std::string& tagType, const std::string& tag) override {
    Call("openList " + tagType + " " + tag);
    return accepts;
  }

  bool accepts = true;
  // Calls whose name begins with this throw; "" makes every call throw.
  std::optional<std::string> failing;
  int connectCode = 0;
  int publishingCode = 0;
  int viewCode = 0;
  int publishing = 1;
  int viewers = 12;
  std::vector<std::string> calls;

 private:
  void Call(const std::string& call) {
    calls.push_back(call);
    // The call is recorded before this, so one that throws still appears in the list.
    if (failing && call.starts_with(*failing)) throw std::runtime_error("the app has gone");
  }
  void Answer(const std::string& call, int code, int value, const Callback& callback) {
    // May throw; the callback is then not reached, and the bridge gets an exception instead of an
    // answer.
    Call(call);
    callback->onAsyncOperationCompleted(code, value);
  }
};

struct LiveBroadcastBridge : testing::Test {
  // Counts on the answer coming before GetStatus returns, as the fake answers at once. If none
  // came, the substitute carries a failure, so the test goes on without reading an empty list.
  BroadcastStatus Status() {
    std::vector<BroadcastStatus> answers;
    bridge.GetStatus([&](const BroadcastStatus& status) { answers.push_back(status); });
    EXPECT_EQ(answers.size(), 1U);
    return answers.empty() ? BroadcastStatus{.failure = JubbliveBridge::JubbliveException("none")}
                           : answers.front();
  }

  // Declared before the bridge, whose constructor takes it; members are initialised in this order.
  Ptr<FakeLibrary> library = MakePtr<FakeLibrary>();
  JubbliveBridge::JubbliveAndroidBridge bridge{library};
  std::vector<std::string> lines;
  // Keeps only lines with the bridge's prefix, so other logging can't disturb exact comparisons.
  // It is declared last and so destroyed first, before the vector it writes to.
  Subscription listening = ListenToLog([this](LogLevel, std::string_view line) {
    if (line.starts_with("JubbliveAndroidBridge")) lines.emplace_back(line);
  });
};

// Until a broadcast was opened, the bridge answers without touching the library. The one log line
// at the end also shows that asking for a status adds none.
TEST_F(LiveBroadcastBridge, AStatusNeedsABroadcastOpenedInThisRun) {
  EXPECT_FALSE(Status().isPublishing);
  EXPECT_TRUE(library->calls.empty());
  ASSERT_TRUE(bridge.OpenBroadcast());
  const BroadcastStatus status = Status();
  EXPECT_TRUE(status.isPublishing);
  EXPECT_EQ(status.viewCount, 12);
  EXPECT_FALSE(status.failure);
  EXPECT_EQ(lines, std::vector<std::string>{"JubbliveAndroidBridge.OpenBroadcast() : true"});
}

TEST_F(LiveBroadcastBridge, AnEndedBroadcastOrAFailedStepAnswersNobodyWatching) {
  ASSERT_TRUE(bridge.OpenBroadcast());
  library->publishing = 0;
  // Drops the openBroadcast call, so the comparison below holds just the calls of the next status.
  library->calls.clear();
  const BroadcastStatus ended = Status();
  EXPECT_FALSE(ended.isPublishing);
  EXPECT_FALSE(ended.failure);
  // No getViewCount here: once the app reports 0 for publishing, the viewers aren't asked for.
  EXPECT_EQ(library->calls, (std::vector<std::string>{"connect", "getIsPublishing"}));
  library->connectCode = 3;
  const BroadcastStatus refused = Status();
  ASSERT_TRUE(refused.failure);
  EXPECT_STREQ(refused.failure->what(), "Can't connect to jubblive app. (3)");
  EXPECT_FALSE(refused.failure->InnerException());
  // A code goes back to 0 before the next is set, since an earlier failing step would hide the
  // later one.
  library->connectCode = 0;
  library->publishingCode = -2;
  EXPECT_STREQ(Status().failure->what(), "Can't get current publishing state. (-2)");
  library->publishingCode = 0;
  library->publishing = 1;
  library->viewCode = 7;
  const BroadcastStatus uncounted = Status();
  EXPECT_STREQ(uncounted.failure->what(), "Can't get current viewer count. (7)");
  // The publishing step had answered 1, yet a failed count still makes the whole status read as
  // not publishing.
  EXPECT_FALSE(uncounted.isPublishing);
  EXPECT_EQ(refused.viewCount, 0);
}

// A kana letter becomes its three UTF-8 bytes, so ヴ is %E3%83%B4; the space becomes %20, not a
// plus sign, and the slash %2F.
TEST_F(LiveBroadcastBridge, ATagIsPercentEncoded) {
  EXPECT_TRUE(bridge.OpenList("tag", "ヴァ ネ/x"));
  EXPECT_EQ(library->calls,
            std::vector<std::string>{"openList tag %E3%83%B4%E3%82%A1%20%E3%83%8D%2Fx"});
  EXPECT_EQ(lines, std::vector<std::string>{"JubbliveAndroidBridge.OpenList() : true"});
}

// The finish report of a battle waits for the status, so a failing app must still answer.
TEST_F(LiveBroadcastBridge, ALibraryThatFailsRefusesQuietlyAndTheStatusStillComes) {
  ASSERT_TRUE(bridge.OpenBroadcast());
  // Forgets the line of the successful opening, so the last check covers only the failing calls.
  lines.clear();
  for (const char* call : {"connect", "getIsPublishing", "getViewCount"}) {
    SCOPED_TRACE(call);
    library->failing = call;
    const BroadcastStatus status = Status();
    EXPECT_FALSE(status.isPublishing);
    EXPECT_EQ(status.viewCount, 0);
    // An exception, unlike a nonzero code, leaves the failure empty.
    EXPECT_FALSE(status.failure);
  }
  library->failing = "";
  EXPECT_FALSE(bridge.OpenBroadcast());
  EXPECT_FALSE(bridge.OpenList("tag", "x"));
  EXPECT_TRUE(lines.empty());
}

// As on a desktop, which is also what a platform without the app gets.
TEST_F(LiveBroadcastBridge, WithoutALibraryNothingOpensAndNothingIsLogged) {
  JubbliveBridge::JubbliveAndroidBridge none;
  JubbliveBridge::JubbliveNullBridge nullBridge;
  using JubbliveBridge::IJubbliveBridge;
  const std::vector<IJubbliveBridge*> absents{&none, &nullBridge,
                                              &JubbliveBridge::JubbliveBridge::Instance()};
  for (IJubbliveBridge* absent : absents) {
    EXPECT_FALSE(absent->OpenBroadcast());
    EXPECT_FALSE(absent->OpenList("tag", "x"));
    int answers = 0;
    absent->GetStatus([&](const BroadcastStatus& status) {
      EXPECT_FALSE(status.isPublishing || status.failure);
      ++answers;
    });
    EXPECT_EQ(answers, 1);
    // A null callback has to be accepted without a crash.
    absent->GetStatus(nullptr);
  }
  EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace varnex

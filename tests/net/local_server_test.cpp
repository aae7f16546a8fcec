#include "net/local_server.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/base/settings.h"
#include "net/standin_process.h"

namespace varnex {
namespace {

using LocalServer::Origin;

TEST(ChildProcessTest, TellsHowItEnded) {
  ChildProcess done("/bin/sh", {"-c", "exit 3"});
  EXPECT_EQ(done.ReadLine(5), std::nullopt) << "it closes its end as it exits";
  for (int tries = 0; tries < 500 && !done.Ended(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(done.Ended(), "exit status 3");
  ChildProcess waiting("/bin/sh", {"-c", "read line"});
  EXPECT_EQ(waiting.Ended(), std::nullopt);
  waiting.Kill();
  EXPECT_EQ(waiting.Ended(), "signal 9");
}

// A second window plays on the first one's servers; when those end it says so, and Retry starts
// them again on the same data, after which this window owns them.
TEST(LocalServerTest, AnotherWindowsServersAreWatchedAndStartedAgain) {
  const std::string address = PrivateLoopbackAddress();
  auto first = std::make_unique<StandinProcess>(StandinProcess::ForWindows(address));
  Settings::Override("host", "");
  LocalServer::StartIfNeeded(address);
  EXPECT_EQ(LocalServer::CurrentOrigin(), Origin::AnotherProgram);
  EXPECT_EQ(LocalServer::Stopped(), std::nullopt);

  first->Kill();
  EXPECT_EQ(LocalServer::Stopped(), "");
  LocalServer::Restart();
  EXPECT_EQ(LocalServer::CurrentOrigin(), Origin::ThisProgram);
  EXPECT_EQ(LocalServer::Stopped(), std::nullopt);
  EXPECT_TRUE(StandinProcess::Answers(address));
  LocalServer::Stop();
  EXPECT_FALSE(StandinProcess::Answers(address));
}

TEST(LocalServerTest, ASetHostIsNotWatched) {
  Settings::Override("host", "192.0.2.1");
  LocalServer::StartIfNeeded(PrivateLoopbackAddress());
  EXPECT_EQ(LocalServer::CurrentOrigin(), Origin::None);
  EXPECT_EQ(LocalServer::Stopped(), std::nullopt);
}

}  // namespace
}  // namespace varnex

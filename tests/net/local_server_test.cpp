#include "net/local_server.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include "engine/base/jobs.h"
#include "engine/base/settings.h"
#include "engine/io/loopback.h"
#include "net/standin_process.h"
#include "support/windows_data_test.h"

namespace varnex {
namespace {

using LocalServer::Origin;
using LocalServerTest = WindowsDataTest;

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

// A second window plays on servers of the same data that it did not start, another window's or
// ones started by hand, which it cannot tell apart; when those end it says so, and Retry starts
// them again on the same data, after which this window owns them, says so and takes the commands.
TEST_F(LocalServerTest, AnotherWindowsServersAreWatchedAndStartedAgain) {
  const std::string address = PrivateLoopbackAddress();
  auto first = std::make_unique<StandinProcess>(StandinProcess::ForWindows(address));
  Settings::Override("host", "");
  LocalServer::StartIfNeeded(address);
  EXPECT_EQ(LocalServer::CurrentOrigin(), Origin::AnotherProgram);
  EXPECT_EQ(LocalServer::Stopped(), std::nullopt);
  EXPECT_EQ(LocalServer::Announcement(), "Playing on the local server at " + address +
                                             " that another window or terminal started.");
  EXPECT_EQ(LocalServer::Console("users"),
            "error: another window or terminal started the local server at " + address +
                "; type in the terminal of the one that did");
  std::vector<std::string> told;
  LocalServer::TellRestarts([&](const std::string& line) { told.push_back(line); });

  first->Kill();
  EXPECT_EQ(LocalServer::Stopped(), "");
  LocalServer::Restart();
  EXPECT_EQ(LocalServer::CurrentOrigin(), Origin::ThisProgram);
  EXPECT_EQ(LocalServer::Stopped(), std::nullopt);
  EXPECT_TRUE(StandinProcess::Answers(address));
  ASSERT_EQ(told.size(), 1U);
  EXPECT_TRUE(told[0].starts_with("Started a local server at " + address + ", with the accounts"))
      << told[0];
  EXPECT_TRUE(LocalServer::Console("users").ends_with("ok"));
  LocalServer::Stop();
  EXPECT_FALSE(StandinProcess::Answers(address));
}

// The lines of the answer to one console command as they come out of a pipe, up to its "ok" or
// "error: why"; the main thread runs the relayed command meanwhile. Nothing if none comes.
std::optional<std::vector<std::string>> ReadAnswer(int pipe) {
  constexpr int kPatienceMs = 20'000;
  constexpr int kStepMs = 10;
  std::vector<std::string> lines;
  std::string pending;
  for (int waited = 0; waited < kPatienceMs; waited += kStepMs) {
    DeliverPostedActions();
    pollfd readable{.fd = pipe, .events = POLLIN, .revents = 0};
    if (poll(&readable, 1, kStepMs) <= 0) continue;
    char chunk[512];
    const ssize_t length = read(pipe, chunk, sizeof chunk);
    if (length <= 0) return std::nullopt;
    pending.append(chunk, static_cast<size_t>(length));
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      lines.push_back(pending.substr(0, end));
      if (lines.back() == "ok" || lines.back().starts_with("error")) return lines;
    }
  }
  return std::nullopt;
}

// Lines piped into the game count as typed: each is answered while the pipe stays open, though
// the answer goes into a pipe too, which the system buffers in full.
TEST_F(LocalServerTest, EachPipedLineIsAnsweredAtOnce) {
  Settings::Override("host", "");
  LocalServer::StartIfNeeded(PrivateLoopbackAddress());
  ASSERT_EQ(LocalServer::CurrentOrigin(), Origin::ThisProgram);
  int typed[2];
  int printed[2];
  ASSERT_EQ(pipe(typed), 0);
  ASSERT_EQ(pipe(printed), 0);
  std::FILE* input = fdopen(typed[0], "r");
  std::FILE* output = fdopen(printed[1], "w");
  std::thread relay = LocalServer::RelayLines(input, output);

  for (const std::string_view command : {"users", "\nhelp\r"}) {
    const std::string line = fmt::format("{}\n", command);
    ASSERT_EQ(write(typed[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    const std::optional<std::vector<std::string>> answer = ReadAnswer(printed[0]);
    ASSERT_TRUE(answer) << "no answer to " << command << " while the pipe is open";
    EXPECT_EQ(answer->back(), "ok") << command;
  }
  close(typed[1]);
  relay.join();
  std::fclose(input);
  std::fclose(output);
  close(printed[0]);
  LocalServer::Stop();
}

// Retry starts this window's own servers again once they have stopped, and the terminal hears of
// it as of their first start; once, it heard nothing.
TEST_F(LocalServerTest, ThisWindowsServersStartedAgainAreToldOf) {
  const std::string address = PrivateLoopbackAddress();
  Settings::Override("host", "");
  LocalServer::StartIfNeeded(address);
  ASSERT_EQ(LocalServer::CurrentOrigin(), Origin::ThisProgram);
  const std::string first = LocalServer::Announcement();
  EXPECT_TRUE(first.starts_with("Started a local server at " + address + ", with the accounts"))
      << first;
  std::vector<std::string> told;
  LocalServer::TellRestarts([&](const std::string& line) { told.push_back(line); });

  EXPECT_TRUE(LocalServer::Console("quit").ends_with("ok"));
  for (int tries = 0; tries < 500 && !LocalServer::Stopped(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(LocalServer::Stopped());
  LocalServer::Restart();
  EXPECT_TRUE(StandinProcess::Answers(address));
  EXPECT_THAT(told, testing::ElementsAre(first));
  LocalServer::Stop();
}

TEST_F(LocalServerTest, ASetHostIsNotWatched) {
  Settings::Override("host", "192.0.2.1");
  LocalServer::StartIfNeeded(PrivateLoopbackAddress());
  EXPECT_EQ(LocalServer::CurrentOrigin(), Origin::None);
  EXPECT_EQ(LocalServer::Stopped(), std::nullopt);
}

}  // namespace
}  // namespace varnex

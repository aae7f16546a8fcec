#include "net/standin_process.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "engine/io/loopback.h"
#include "support/windows_data_test.h"

namespace varnex {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Accepts TCP connections on one port, as a program that is not a stand-in would.
class ForeignListener {
 public:
  ForeignListener(const std::string& address, int port)
      : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int yes = 1;
    setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in place{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, address.c_str(), &place.sin_addr);
    const bool bound = bind(m_socket, reinterpret_cast<const sockaddr*>(&place), sizeof place) == 0;
    EXPECT_TRUE(bound && listen(m_socket, 4) == 0) << address << ":" << port;
  }
  ~ForeignListener() { close(m_socket); }
  ForeignListener(const ForeignListener&) = delete;
  ForeignListener& operator=(const ForeignListener&) = delete;

 private:
  int m_socket;
};

// Held from its first moment: nothing in it ticks at the machine's time before the driver's clock.
TEST(StandinProcessTest, AClockHeldFromTheStartStandsStillAtItsTime) {
  constexpr double kThreeDays = 3 * 24 * 60 * 60;
  const double held = StandinProcess::kTestStart - kThreeDays + 0.5;
  StandinProcess standin({.heldClock = held});
  EXPECT_EQ(standin.Command("clock").at(0), fmt::format("{}", static_cast<int64_t>(held)));
  standin.Command("step 2");
  EXPECT_EQ(standin.Command("clock").at(0), fmt::format("{}", static_cast<int64_t>(held + 2)));
}

TEST(StandinProcessTest, APortThatAnotherProgramHoldsIsNamedInsteadOfTakenForAStandin) {
  for (const char* name : {"content_port", "game_port", "relay_port"}) {
    SCOPED_TRACE(name);
    const std::string address = PrivateLoopbackAddress();
    ForeignListener other(address, Settings::Int(name));
    Settings::Override("host", "");
    EXPECT_THAT([&] { StandinProcess::StartIfNeeded(address); },
                ThrowsMessage<IoError>(
                    HasSubstr(fmt::format("port {} ({}) is taken", Settings::Int(name), name))));
  }
}

using WindowsStandinTest = WindowsDataTest;

// A second window plays on the servers of the windows' accounts, and on no others.
TEST_F(WindowsStandinTest, OnlyTheWindowsOwnStandinIsPlayedOn) {
  const StandinProcess windows(StandinProcess::ForWindows(PrivateLoopbackAddress()));
  const StandinProcess other;
  Settings::Override("host", "");
  EXPECT_EQ(StandinProcess::StartIfNeeded(windows.Address()), nullptr);
  EXPECT_EQ(Settings::Text("host"), windows.Address());
  Settings::Override("host", "");
  EXPECT_THAT([&] { StandinProcess::StartIfNeeded(other.Address()); },
              ThrowsMessage<IoError>(HasSubstr("is taken")));
}

// Servers of other accounts on this machine's usual address, another user's or a leftover, are
// left alone: the game starts its own at a free address, and the next window finds those.
TEST_F(WindowsStandinTest, ServersOfOtherDataOnTheUsualAddressAreLeftAlone) {
  constexpr const char* kUsual = "127.0.0.1";
  std::optional<StandinProcess> other;
  if (!StandinProcess::Answers(kUsual)) other.emplace(StandinProcess::Options{.address = kUsual});
  Settings::Override("host", "");
  const std::unique_ptr<StandinProcess> own = StandinProcess::StartIfNeeded();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own->Address(), kUsual);
  EXPECT_EQ(Settings::Text("host"), own->Address());
  Settings::Override("host", "");
  EXPECT_EQ(StandinProcess::StartIfNeeded(), nullptr);
  EXPECT_EQ(Settings::Text("host"), own->Address());
}

}  // namespace
}  // namespace varnex

#include "engine/io/loopback.h"

#include <set>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/base/settings.h"

namespace varnex {
namespace {

// Any number will do: whatever else on this machine holds addresses, the claims below move past it.
// The tests run side by side, so each starts at its own, lest one take the address that another has
// just let go and expects to have again.
constexpr int kFirst = 4242;
constexpr int kOtherFirst = 4842;

// Holds one UDP port at an address, as a program that knows nothing of claims would.
class ForeignPort {
 public:
  ForeignPort(const std::string& address, int port)
      : m_socket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in place{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, address.c_str(), &place.sin_addr);
    EXPECT_EQ(bind(m_socket, reinterpret_cast<const sockaddr*>(&place), sizeof place), 0);
  }
  ~ForeignPort() { close(m_socket); }
  ForeignPort(const ForeignPort&) = delete;
  ForeignPort& operator=(const ForeignPort&) = delete;

 private:
  int m_socket;
};

// Two processes whose ids give them the same place to start, as ids that wrap do, never share an
// address while both hold theirs; once one lets go, its address can be had again.
TEST(LoopbackClaim, TheSameStartGivesEachLiveClaimAnAddressOfItsOwn) {
  std::optional<LoopbackClaim> first(std::in_place, kFirst);
  const LoopbackClaim second(kFirst);
  EXPECT_NE(first->Address(), second.Address());
  const std::string released = first->Address();
  first.reset();
  EXPECT_EQ(LoopbackClaim(kFirst).Address(), released);
}

// A leftover stand-in, or any program on one of its ports, is passed by: a client of the next
// stand-in there would reach it instead.
TEST(LoopbackClaim, AnAddressWhereAnotherProgramHoldsAServersPortIsPassedBy) {
  const std::string taken = LoopbackClaim(kOtherFirst).Address();
  const ForeignPort other(taken, Settings::Int("relay_port"));
  const LoopbackClaim claim(kOtherFirst);
  EXPECT_NE(claim.Address(), taken);
  EXPECT_FALSE(IsPortTaken(claim.Address(), Settings::Int("relay_port")));
}

// A process may ask more often than it has addresses of its own; each answer is new.
TEST(LoopbackClaim, EachPrivateAddressOfAProcessDiffers) {
  std::set<std::string> addresses;
  for (int turn = 0; turn < 7; ++turn) addresses.insert(PrivateLoopbackAddress());
  EXPECT_EQ(addresses.size(), 7U);
}

}  // namespace
}  // namespace varnex

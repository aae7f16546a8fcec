#include "engine/io/loopback.h"

#include <memory>
#include <vector>

#include <arpa/inet.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/global.h"
#include "engine/base/settings.h"

namespace varnex {
namespace {

constexpr int kAddressesPerProcess = 3;
// 127.1.0.0 to 127.254.255.255: 127.0 is the windows' own, 127.255.255.255 the broadcast.
constexpr int kAddressCount = 254 << 16;
// A UDP port that none of the servers uses: whoever binds it at an address holds that address.
constexpr int kClaimPort = 1442;
// Far more than processes that run at once; past them something else holds the port everywhere.
constexpr int kMostTries = 4096;

struct ClaimsHeld {
  std::vector<std::unique_ptr<LoopbackClaim>> claims;
};

std::string AddressOf(int number) {
  return fmt::format("127.{}.{}.{}", 1 + (number >> 16), (number >> 8) & 0xff, number & 0xff);
}

sockaddr_in PlaceOf(const std::string& address, int port) {
  sockaddr_in place{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  inet_pton(AF_INET, address.c_str(), &place.sin_addr);
  return place;
}

// A socket that holds the address, or -1 when another process claimed it first. Without
// SO_REUSEADDR a second bind of the same UDP port fails.
int Claim(const std::string& address) {
  const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  const sockaddr_in place = PlaceOf(address, kClaimPort);
  if (bind(socket, reinterpret_cast<const sockaddr*>(&place), sizeof place) == 0) return socket;
  close(socket);
  return -1;
}

// A leftover server, or a program that knows nothing of claims, may listen there all the same.
bool IsFree(const std::string& address) {
  return std::ranges::none_of(Settings::kPortNames, [&](const char* name) {
    return IsPortTaken(address, Settings::Int(name));
  });
}

}  // namespace

LoopbackClaim::LoopbackClaim(int first) {
  for (int attempt = 0; attempt < kMostTries; ++attempt) {
    const std::string address = AddressOf((first + attempt) % kAddressCount);
    m_socket = Claim(address);
    if (m_socket < 0) continue;
    if (IsFree(address)) {
      m_address = address;
      return;
    }
    close(m_socket);
  }
  throw IoError(
      fmt::format("no loopback address could be claimed: UDP port {} is taken at {} "
                  "addresses from {} on",
                  kClaimPort, kMostTries, AddressOf(first % kAddressCount)));
}

LoopbackClaim::~LoopbackClaim() { close(m_socket); }

std::string PrivateLoopbackAddress() {
  auto& held = Global<ClaimsHeld>().claims;
  const int first = static_cast<int>(getpid() * int64_t{kAddressesPerProcess} % kAddressCount);
  const int turn = static_cast<int>(held.size()) % kAddressesPerProcess;
  return held.emplace_back(std::make_unique<LoopbackClaim>(first + turn))->Address();
}

bool IsListening(const std::string& address, int port) {
  sockaddr_in target = PlaceOf(address, port);
  if (inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1) return false;
  const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const bool connected = connect(probe, reinterpret_cast<sockaddr*>(&target), sizeof target) == 0;
  close(probe);
  return connected;
}

bool IsPortTaken(const std::string& address, int port) {
  const sockaddr_in place = PlaceOf(address, port);
  const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  const bool isBound = bind(probe, reinterpret_cast<const sockaddr*>(&place), sizeof place) != 0;
  close(probe);
  return isBound || IsListening(address, port);
}

}  // namespace varnex

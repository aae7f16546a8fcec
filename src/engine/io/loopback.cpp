#include "engine/io/loopback.h"

#include <arpa/inet.h>
#include <unistd.h>

#include "engine/base/global.h"

namespace varnex {
namespace {

constexpr int kAddressesPerProcess = 3;

struct AddressesGiven {
  int count = 0;
};

}  // namespace

std::string PrivateLoopbackAddress() {
  const int turn = Global<AddressesGiven>().count++ % kAddressesPerProcess;
  const int number = getpid() * kAddressesPerProcess + turn;
  return fmt::format("127.{}.{}.{}", 1 + (number >> 16), (number >> 8) & 0xff, number & 0xff);
}

bool IsListening(const std::string& address, int port) {
  sockaddr_in target{.sin_family = AF_INET, .sin_port = htons(port)};
  if (inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1) return false;
  const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const bool connected = connect(probe, reinterpret_cast<sockaddr*>(&target), sizeof target) == 0;
  close(probe);
  return connected;
}

bool IsPortTaken(const std::string& address, int port) {
  sockaddr_in place{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  inet_pton(AF_INET, address.c_str(), &place.sin_addr);
  const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  const bool isBound = bind(probe, reinterpret_cast<const sockaddr*>(&place), sizeof place) != 0;
  close(probe);
  return isBound || IsListening(address, port);
}

}  // namespace varnex

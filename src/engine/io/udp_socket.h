#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace varnex {

// A non-blocking datagram socket that talks to one server and hears nobody else.
class UdpSocket {
 public:
  virtual ~UdpSocket() = default;

  virtual void Send(std::span<const uint8_t> datagram) = 0;
  // The next datagram that has arrived, if any.
  virtual std::optional<std::vector<uint8_t>> Receive() = 0;
  // The network went away under this socket; only a new one will work again.
  virtual bool IsBroken() const = 0;
  // Its own address and port as the server sees them ("127.0.0.1:40404"); empty if unknown.
  virtual std::string LocalEnd() const { return {}; }
  // The datagrams for it that the system dropped, ever, such as while its buffer was full.
  virtual uint64_t DroppedBySystem() const { return 0; }
};

// Null when the host does not resolve or cannot be routed to.
std::unique_ptr<UdpSocket> OpenSystemUdpSocket(const std::string& host, int port);
// The datagrams that the system took from this process's sockets, ever: for a test that waits
// until its servers have read all that it sent.
uint64_t UdpDatagramsSent();

// Where sockets come from, as Global<UdpNetwork>(). Tests put a network of their own here.
struct UdpNetwork {
  std::function<std::unique_ptr<UdpSocket>(const std::string& host, int port)> open =
      OpenSystemUdpSocket;
};

}  // namespace varnex

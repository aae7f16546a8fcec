/*
 * Sends and receives UDP datagrams through Boost.Asio with direct calls, so the io_context is
 * needed to build the socket but is not run. OpenSystemUdpSocket hands out a socket only after
 * Connect has resolved the host and set the peer, which is why Send and Receive take no address.
 * Errors from both go to NoteFailure, which decides whether the socket is finished.
 */
#include "engine/io/udp_socket.h"

#include <array>
#include <atomic>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <linux/sock_diag.h>
#include <sys/socket.h>

namespace varnex {
namespace {

namespace asio = boost::asio;
using asio::ip::udp;
using boost::system::error_code;

// The UDP length field has 16 bits, so no datagram outgrows this buffer and gets cut short.
constexpr size_t kMaxDatagramSize = 65536;

std::atomic<uint64_t>& DatagramsSent() {
  static std::atomic<uint64_t> sent{0};
  return sent;
}

// Connected, so that the system drops datagrams from any other address.
class SystemUdpSocket final : public UdpSocket {
 public:
  bool Connect(const std::string& host, int port) {
    error_code error;
    const auto found = udp::resolver(m_context).resolve(host, std::to_string(port), error);
    if (error || found.empty()) {
      return false;
    }
    // Only the first address found is tried. Connecting a UDP socket sends nothing, so success
    // does not show that a server listens there.
    if (m_socket.connect(*found.begin(), error) || m_socket.non_blocking(true, error)) return false;
    m_handle = m_socket.native_handle();
    return true;
  }

  void Send(std::span<const uint8_t> datagram) override {
    error_code error;
    m_socket.send(asio::buffer(datagram.data(), datagram.size()), 0, error);
    if (!error) ++DatagramsSent();
    NoteFailure(error);
  }

  std::optional<std::vector<uint8_t>> Receive() override {
    error_code error;
    const size_t size = m_socket.receive(asio::buffer(m_buffer), 0, error);
    // An empty queue also ends here, as would_block, which leaves the socket unbroken. A datagram
    // without content gives an empty vector instead.
    if (error) {
      NoteFailure(error);
      return std::nullopt;
    }
    return std::vector<uint8_t>(m_buffer.data(), m_buffer.data() + size);
  }

  bool IsBroken() const override { return m_isBroken; }

  std::string LocalEnd() const override {
    error_code error;
    const udp::endpoint end = m_socket.local_endpoint(error);
    return error ? std::string() : end.address().to_string() + ":" + std::to_string(end.port());
  }

  uint64_t DroppedBySystem() const override {
    std::array<uint32_t, SK_MEMINFO_VARS> memory{};
    socklen_t size = sizeof(memory);
    if (getsockopt(m_handle, SOL_SOCKET, SO_MEMINFO, memory.data(), &size) != 0) {
      return 0;
    }
    return memory[SK_MEMINFO_DROPS];
  }

 private:
  // A refusal or a full buffer costs one datagram and says nothing about the socket.
  void NoteFailure(const error_code& error) {
    // Once set, the flag stays set, even if a later call succeeds.
    m_isBroken = m_isBroken || error == asio::error::not_connected ||
                 error == asio::error::network_down || error == asio::error::network_unreachable;
  }

  // Declared before the socket, which is built on it and must be destroyed first.
  asio::io_context m_context;
  udp::socket m_socket{m_context};
  std::vector<uint8_t> m_buffer = std::vector<uint8_t>(kMaxDatagramSize);
  bool m_isBroken = false;
  int m_handle = -1;
};

}  // namespace

std::unique_ptr<UdpSocket> OpenSystemUdpSocket(const std::string& host, int port) {
  auto socket = std::make_unique<SystemUdpSocket>();
  if (host.empty() || !socket->Connect(host, port)) {
    return nullptr;
  }
  return socket;
}

uint64_t UdpDatagramsSent() { return DatagramsSent(); }

}  // namespace varnex

#include "standin/udp/udp_listener.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include "engine/base/log.h"
#include "standin/standin.h"

namespace varnex::standin {
namespace {

namespace asio = boost::asio;
using asio::ip::udp;
using boost::system::error_code;

constexpr size_t kMaxDatagramSize = 65536;

}  // namespace

struct UdpListener::Port {
  udp::socket socket;
  uint16_t number = 0;
  udp::endpoint sender{};
  Bytes buffer = Bytes(kMaxDatagramSize);
};

UdpListener::UdpListener(Standin& standin, const std::set<int>& ports, Handler handler)
    : m_standin(standin), m_handler(std::move(handler)), m_line(standin.GetFaults()) {
  const auto address = asio::ip::make_address(standin.GetOptions().listen);
  for (const int number : ports) {
    const udp::endpoint local(address, static_cast<uint16_t>(number));
    m_ports[number] = std::make_shared<Port>(udp::socket(standin.Io(), local), local.port());
    m_ports[number]->socket.non_blocking(true);
  }
  for (const auto& [number, port] : m_ports) AwaitDatagram(port);
  standin.GetClock().OnTick(
      this, [this](Clock::Due& due) { due.At(m_line.Tick(m_standin.GetClock().Seconds())); });
}

UdpListener::~UdpListener() = default;

void UdpListener::Send(const PeerAddress& to, const Bytes& frame) {
  const auto transmit = [this, to, frame] {
    // A datagram that cannot leave is just one more that got lost.
    error_code ignored;
    const udp::endpoint peer(asio::ip::make_address(to.host), to.port);
    m_ports.at(to.localPort)->socket.send_to(asio::buffer(frame), peer, 0, ignored);
  };
  m_line.Carry(transmit, m_standin.GetClock().Seconds());
}

void UdpListener::AwaitDatagram(const std::shared_ptr<Port>& port) {
  const auto onDatagram = [this, weakPort = std::weak_ptr(port)](error_code error, size_t size) {
    // The ports go with the listener, so a live one vouches for `this`.
    const std::shared_ptr<Port> arrival = weakPort.lock();
    if (!arrival) return;
    const PeerAddress from{arrival->sender.address().to_string(), arrival->sender.port(),
                           arrival->number};
    const Bytes frame(arrival->buffer.data(), arrival->buffer.data() + size);
    AwaitDatagram(arrival);
    const auto handle = [this, from, frame] {
      Guarded("datagram", [&] { m_handler(from, frame); });
    };
    if (!error) m_line.Carry(handle, m_standin.GetClock().Seconds());
  };
  port->socket.async_receive_from(asio::buffer(port->buffer), port->sender, onDatagram);
}

}  // namespace varnex::standin

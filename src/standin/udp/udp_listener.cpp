#include "standin/udp/udp_listener.h"

#include <chrono>
#include <list>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <fmt/format.h>

#include "engine/base/log.h"
#include "standin/standin.h"

namespace varnex::standin {
namespace {

namespace asio = boost::asio;
using asio::ip::udp;
using boost::system::error_code;

constexpr size_t kMaxDatagramSize = 65536;

const bool kRegistered = RegisterFault(
    "transit",
    "SECONDS of the machine's time that each datagram and web socket message takes to reach the "
    "servers");

uint64_t& ReadCount() {
  static uint64_t read = 0;
  return read;
}

// The datagrams written to each peer, of the latest peers written to: each device's sockets are
// new peers, battle after battle, so a server that ran for ever would keep a count for every
// socket that ever played. A driver holds its rounds only to the peers of the battles under way,
// which are written to every tick.
class WrittenCounts {
 public:
  void Count(const std::string& peer) {
    const auto [place, isNew] = m_places.try_emplace(peer);
    if (!isNew) m_byLastWrite.erase(place->second);
    place->second = m_byLastWrite.insert(m_byLastWrite.end(), peer);
    ++m_counts[peer];
    if (m_counts.size() <= kMostCountedPeers) return;
    const std::string oldest = m_byLastWrite.front();
    m_byLastWrite.pop_front();
    m_places.erase(oldest);
    m_counts.erase(oldest);
  }

  const std::map<std::string, uint64_t>& Counts() const { return m_counts; }

 private:
  std::map<std::string, uint64_t> m_counts;
  // Oldest first.
  std::list<std::string> m_byLastWrite;
  std::map<std::string, std::list<std::string>::iterator> m_places;
};

WrittenCounts& Written() {
  static WrittenCounts written;
  return written;
}

}  // namespace

struct UdpListener::TransitTimer {
  asio::steady_timer timer;
};

struct UdpListener::Port {
  udp::socket socket;
  uint16_t number = 0;
  udp::endpoint sender{};
  Bytes buffer = Bytes(kMaxDatagramSize);
};

UdpListener::UdpListener(Standin& standin, const std::set<int>& ports, Handler handler)
    : m_standin(standin),
      m_handler(std::move(handler)),
      m_line(standin.GetFaults()),
      m_transitTimer(std::make_unique<TransitTimer>(asio::steady_timer(standin.Io()))) {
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
    if (!ignored) Written().Count(fmt::format("{}:{}", to.host, to.port));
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
    Bytes frame(arrival->buffer.data(), arrival->buffer.data() + size);
    AwaitDatagram(arrival);
    if (!error) Arrive(from, std::move(frame));
  };
  port->socket.async_receive_from(asio::buffer(port->buffer), port->sender, onDatagram);
}

void UdpListener::Arrive(const PeerAddress& from, Bytes frame) {
  const double transit = m_standin.GetFaults().Number("transit");
  if (transit <= 0 && m_inTransit.empty()) return Read(from, frame);
  const auto due = std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(std::max(transit, 0.0)));
  m_inTransit.push_back(
      {std::max(due, m_inTransit.empty() ? due : m_inTransit.back().due), from, std::move(frame)});
  if (m_inTransit.size() == 1) AwaitTransit();
}

void UdpListener::Read(const PeerAddress& from, const Bytes& frame) {
  ++ReadCount();
  const auto handle = [this, from, frame] { Guarded("datagram", [&] { m_handler(from, frame); }); };
  m_line.Carry(handle, m_standin.GetClock().Seconds());
}

void UdpListener::AwaitTransit() {
  m_transitTimer->timer.expires_at(m_inTransit.front().due);
  // The timer goes with the listener, and calls with an error then.
  m_transitTimer->timer.async_wait([this](error_code error) {
    if (error) return;
    while (!m_inTransit.empty() && m_inTransit.front().due <= std::chrono::steady_clock::now()) {
      const InTransit arrived = std::move(m_inTransit.front());
      m_inTransit.pop_front();
      Read(arrived.from, arrived.frame);
    }
    if (!m_inTransit.empty()) AwaitTransit();
  });
}

uint64_t DatagramsRead() { return ReadCount(); }

const std::map<std::string, uint64_t>& DatagramsWrittenByPeer() { return Written().Counts(); }

}  // namespace varnex::standin

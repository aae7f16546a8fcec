/*
 * Owns the socket to one server, moves raw frames through it and counts them. LookForArrival may
 * park one frame in m_arrived, which ReceiveFrames hands out before it reads more, so the order is
 * kept. Open and Close drop a parked frame, while the counters outlive both.
 */
#include "net/datagram/datagram_link.h"

#include <utility>

#include "engine/base/global.h"
#include "engine/base/log.h"

namespace varnex {
namespace {

// A flood may delay the datagrams behind it, but not hold the frame.
constexpr size_t kMaxDatagramsPerPoll = 1024;

}  // namespace

bool DatagramLink::Open(const std::string& host, int port) {
  m_server = {host, port};
  m_arrived.reset();
  // The new socket is opened before the assignment destroys the old one. On failure the link is
  // left closed.
  m_socket = Global<UdpNetwork>().open(host, port);
  return IsOpen();
}

void DatagramLink::Close() {
  m_socket.reset();
  m_arrived.reset();
  m_sinceSend = 0;
  m_silence = 0;
  m_renewalTimer = 0;
}

bool DatagramLink::Renew(float deltaTime) {
  const bool isDue = m_renewalTimer <= 0;
  // The timer restarts before Open is tried, so a failed attempt also waits out the interval.
  if (isDue) m_renewalTimer = RELOGIN_INTERVAL_TIME;
  m_renewalTimer -= deltaTime;
  return isDue && Open(m_server.host, m_server.port);
}

void DatagramLink::AdvanceTimers(float deltaTime) {
  m_sinceSend += deltaTime;
  m_silence += deltaTime;
}

std::array<int64_t, 4> DatagramLink::UdpInfo() const {
  return {m_sent.count, m_sent.bytes, m_received.count, m_received.bytes};
}

void DatagramLink::Traffic::Add(const Bytes& frame) {
  ++count;
  bytes += std::ssize(frame);
}

// Needs an open socket; Send and SendTo check for one first.
void DatagramLink::SendFrame(const Bytes& frame) {
  m_socket->Send(frame);
  m_sent.Add(frame);
  m_sinceSend = 0;
}

void DatagramLink::SendFrameTo(const EndPoint& point, const Bytes& frame) {
  const std::unique_ptr<UdpSocket> socket = Global<UdpNetwork>().open(point.host, point.port);
  if (!socket) return;
  socket->Send(frame);
  m_sent.Add(frame);
}

bool DatagramLink::LookForArrival() {
  if (!m_arrived && m_socket) {
    m_arrived = m_socket->Receive();
    // Counted here, so ReceiveFrames does not count the parked frame again.
    if (m_arrived) m_received.Add(*m_arrived);
  }
  return m_arrived.has_value();
}

std::vector<Bytes> DatagramLink::ReceiveFrames() {
  std::vector<Bytes> frames;
  if (m_arrived) frames.push_back(*std::exchange(m_arrived, std::nullopt));
  // A parked frame counts towards the limit; what lies beyond it is left for the next call.
  while (m_socket && frames.size() < kMaxDatagramsPerPoll) {
    std::optional<Bytes> frame = m_socket->Receive();
    if (!frame) break;
    m_received.Add(*frame);
    frames.push_back(std::move(*frame));
  }
  return frames;
}

void DatagramLink::ReportUndecodable(const Bytes& frame) const {
  LogError("A datagram of {} bytes from {}:{} did not decipher or decode; dropped", frame.size(),
           m_server.host, m_server.port);
}

}  // namespace varnex

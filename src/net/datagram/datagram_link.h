#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/udp_socket.h"
#include "protocol/wire_frame.h"

namespace varnex {

// A socket to one datagram server, polled once a frame, with the wire cipher, the two liveness
// timers and the traffic counters. It knows no message: the battle and the lobby room each put
// their envelope on it, beside a DuplicateFilter, a ResendCache and PacketCounters.
class DatagramLink {
 public:
  // Where datagrams go: a host name or address, and a port.
  struct EndPoint {
    std::string host;
    int port = 0;

    bool operator==(const EndPoint&) const = default;
  };

  static constexpr float HEARTBEAT_TIME_INTERVAL = 1.0f;
  static constexpr float HEARTBEAT_TIME_ALIVE = 10.0f;
  static constexpr float RELOGIN_INTERVAL_TIME = 3.0f;

  // Replaces the socket, so the server sees a new address. False when none could be had.
  bool Open(const std::string& host, int port);
  // Keeps the traffic counters.
  void Close();
  bool IsOpen() const { return m_socket != nullptr; }
  bool IsBroken() const { return m_socket && m_socket->IsBroken(); }

  // Call it each frame while the connection is lost. True when it has just replaced the socket,
  // which it does at once the first time and then every RELOGIN_INTERVAL_TIME.
  bool Renew(float deltaTime);
  void RestartRenewal() { m_renewalTimer = 0; }

  template <wire::Record Envelope>
  void Send(const Envelope& envelope) {
    if (m_socket) SendFrame(SealFrame(envelope));
  }
  // To the server's end point as Send does; to any other through a socket of its own, whose
  // answers nobody hears. Only a datagram to the server counts as the last one sent.
  template <wire::Record Envelope>
  void SendTo(const EndPoint& point, const Envelope& envelope) {
    if (!m_socket) return;
    if (point == m_server) return SendFrame(SealFrame(envelope));
    SendFrameTo(point, SealFrame(envelope));
  }
  const EndPoint& ServerPoint() const { return m_server; }

  // What a datagram that does not decipher and decode becomes: the lobby room logs it as an
  // error, the battle, which hears noise from strangers on the relay's port, drops it silently.
  enum class Undecodable { Drop, Log };

  // What has arrived, oldest first, less what does not decipher and decode.
  template <wire::Record Envelope>
  std::vector<Ptr<Envelope>> Receive(Undecodable undecodable = Undecodable::Drop) {
    std::vector<Ptr<Envelope>> envelopes;
    for (const Bytes& frame : ReceiveFrames()) {
      if (Ptr<Envelope> envelope = OpenFrame<Envelope>(frame)) {
        envelopes.push_back(envelope);
      } else if (undecodable == Undecodable::Log) {
        ReportUndecodable(frame);
      }
    }
    return envelopes;
  }

  // Takes in a datagram that has arrived without handing it out, for an owner that holds a stepped
  // run's clock until something comes; the next Receive gives it first. True if one waits.
  bool LookForArrival();

  void AdvanceTimers(float deltaTime);
  bool IsHeartbeatDue() const { return m_sinceSend > HEARTBEAT_TIME_INTERVAL; }
  // Seconds since the owner last accepted a datagram and called ResetSilence.
  float Silence() const { return m_silence; }
  void ResetSilence() { m_silence = 0; }

  // Datagrams sent, bytes sent, datagrams received, bytes received.
  std::array<int64_t, 4> UdpInfo() const;

 private:
  struct Traffic {
    int64_t count = 0;
    int64_t bytes = 0;

    void Add(const Bytes& frame);
  };

  void SendFrame(const Bytes& frame);
  void SendFrameTo(const EndPoint& point, const Bytes& frame);
  std::vector<Bytes> ReceiveFrames();
  void ReportUndecodable(const Bytes& frame) const;

  std::unique_ptr<UdpSocket> m_socket;
  // What LookForArrival took in from the socket.
  std::optional<Bytes> m_arrived;
  EndPoint m_server;
  float m_sinceSend = 0;
  float m_silence = 0;
  float m_renewalTimer = 0;
  Traffic m_sent;
  Traffic m_received;
};

}  // namespace varnex

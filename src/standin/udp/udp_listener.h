#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/base/subscription.h"
#include "standin/udp/faulty_line.h"
#include "standin/udp/peer_address.h"

namespace varnex::standin {

class Standin;

// The sockets of one datagram server. Both directions pass a FaultyLine; what comes in may first
// take a while to reach the server, as on a busy machine (the fault "transit").
class UdpListener : private Owner {
 public:
  using Handler = std::function<void(const PeerAddress& from, const Bytes& frame)>;

  // Throws if a port is taken.
  UdpListener(Standin& standin, const std::set<int>& ports, Handler handler);
  ~UdpListener();

  void Send(const PeerAddress& to, const Bytes& frame);

 private:
  struct Port;

  struct InTransit {
    std::chrono::steady_clock::time_point due;
    PeerAddress from;
    Bytes frame;
  };
  struct TransitTimer;

  void AwaitDatagram(const std::shared_ptr<Port>& port);
  void Arrive(const PeerAddress& from, Bytes frame);
  void Read(const PeerAddress& from, const Bytes& frame);
  void AwaitTransit();

  Standin& m_standin;
  Handler m_handler;
  FaultyLine m_line;
  std::map<int, std::shared_ptr<Port>> m_ports;
  // Oldest first: one comes no sooner than those before it.
  std::deque<InTransit> m_inTransit;
  std::unique_ptr<TransitTimer> m_transitTimer;
};

// The datagrams that the datagram servers of this process have read, ever, whatever a fault then
// does to them: for a driver that waits until they have read all that its clients sent.
uint64_t DatagramsRead();
// The datagrams that left them for each peer, by its address and port ("127.0.0.1:40404"), since
// the first: for a driver that holds its clients' arrivals to a round. It counts for the
// kMostCountedPeers peers written to last; a peer that it forgot counts afresh.
inline constexpr size_t kMostCountedPeers = 4096;
const std::map<std::string, uint64_t>& DatagramsWrittenByPeer();

}  // namespace varnex::standin

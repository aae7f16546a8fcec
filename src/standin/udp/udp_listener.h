#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/base/subscription.h"
#include "standin/udp/faulty_line.h"
#include "standin/udp/peer_address.h"

namespace varnex::standin {

class Standin;

// The sockets of one datagram server. Both directions pass a FaultyLine.
class UdpListener : private Owner {
 public:
  using Handler = std::function<void(const PeerAddress& from, const Bytes& frame)>;

  // Throws if a port is taken.
  UdpListener(Standin& standin, const std::set<int>& ports, Handler handler);
  ~UdpListener();

  void Send(const PeerAddress& to, const Bytes& frame);

 private:
  struct Port;

  void AwaitDatagram(const std::shared_ptr<Port>& port);

  Standin& m_standin;
  Handler m_handler;
  FaultyLine m_line;
  std::map<int, std::shared_ptr<Port>> m_ports;
};

}  // namespace varnex::standin

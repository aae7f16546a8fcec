#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/bytes.h"

namespace varnex {

// The client's end of one WebSocket connection. Nothing blocks. Callbacks come on the main thread,
// in order, and none after the link is destroyed, which also closes it.
class WebSocketLink {
 public:
  struct Handlers {
    std::function<void()> opened;
    std::function<void(const Bytes& message)> received;
    // The last call: opening failed, or the open connection broke or was closed by the peer.
    std::function<void(const std::string& reason)> ended;
  };

  // The largest message that a link reads; a larger one ends the link with a warning that says so.
  // The servers bound what an answer gathers of other players far below it.
  static constexpr size_t kLargestMessage = size_t{4} << 20;

  virtual ~WebSocketLink() = default;

  // One binary message. `done` may be empty.
  virtual void Send(Bytes message, std::function<void(bool isSent)> done) = 0;
  // Calls back if the peer answers. A newer ping replaces an older one.
  virtual void Ping(std::function<void()> answered) = 0;
};

// Starts connecting to "ws://HOST:PORT/PATH", or to "wss://..." with the certificate validated.
std::unique_ptr<WebSocketLink> OpenSystemWebSocket(const std::string& url,
                                                   WebSocketLink::Handlers handlers);

// How many messages the system links have received and handed to the main thread's queue.
uint64_t WebSocketMessagesReceived();
// What each open system link has received and handed to the main thread's queue, by the address
// and port of its own end and then its peer's ("127.0.0.1:50312>127.1.0.4:8040"), as the peer
// knows it: the system may give links to two ports of one host the same port of their own.
std::map<std::string, uint64_t> WebSocketMessagesReceivedByLink();
// How many messages the system links have been given to send since the program started.
uint64_t WebSocketMessagesSent();
// How many system links wait for their peer: to open, or to answer a ping.
int WebSocketLinksAwaitingPeer();
// How many system links that were open have closed since the program started, by either end.
uint64_t WebSocketLinksClosed();
// How many system links are open to the host. One whose connection has ended counts no more once
// its end is in the main thread's queue.
int WebSocketLinksOpen(const std::string& host);

// Where links come from, as Global<WebSocketNetwork>(). Tests put a network of their own here.
struct WebSocketNetwork {
  std::function<decltype(OpenSystemWebSocket)> open = OpenSystemWebSocket;
};

}  // namespace varnex

#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/subscription.h"

namespace varnex::standin {

class Standin;

// One connected client. Keep it weakly: it goes when its connection ends.
class WebSocketPeer {
 public:
  virtual ~WebSocketPeer() = default;

  // The client's address without the port, and the path that it asked for.
  virtual const std::string& Address() const = 0;
  virtual const std::string& Target() const = 0;

  // Obeys the faults "silence" and "delay"; what the client sends obeys "transit".
  virtual void Send(Bytes message) = 0;
  virtual void Close() = 0;
};

using PeerPtr = std::shared_ptr<WebSocketPeer>;

// What one message may hold before a server is asked whether it may hold more.
inline constexpr size_t kSmallMessage = 16 << 10;

// Whose a connection's first message is, as its server tells: the account whose ticket it shows,
// 0 for none, and the moment that account first signed in from the connection's address
// (SignIns).
struct PlaceClaim {
  int userId = 0;
  uint64_t signedIn = std::numeric_limits<uint64_t>::max();
};

struct WebSocketHandlers {
  std::function<void(const PeerPtr& peer, const Bytes& message)> received;
  std::function<void(const PeerPtr& peer)> closed;
  // Asked once of a message that passes kSmallMessage, with what has come of it, before the rest
  // is read; false closes the connection. Unset, a message may hold as much as a frame does.
  std::function<bool(const PeerPtr& peer, std::span<const uint8_t> head)> mayBeLarge;
  // Asked of each connection's first message, for the places that its address keeps for
  // accounts that signed in from it before its other places filled (ConnectionsByAddress); a
  // connection in such a place, or on trial past them, stays if the claim holds, and is closed
  // unserved if not. Unset, no claim holds.
  std::function<PlaceClaim(const PeerPtr& peer, const Bytes& message)> claimOf;
};

// Serves connections whose path starts with `pathPrefix`, until the subscription ends. Throws if
// the port is taken.
Subscription ListenForWebSockets(Standin& standin, int port, std::string pathPrefix,
                                 WebSocketHandlers handlers);

// How many messages this process has begun to write to its clients, so that a client stepped in
// lockstep can wait for what a step sent it before it runs the next frame.
uint64_t WebSocketMessagesWritten();

// The same for each connection still open, by its client's address and port and then the
// server's ("127.0.0.1:50312>127.1.0.4:8040"), so that a client with several links can wait for
// what was sent on each: a client's port alone may serve links to two ports at once.
std::map<std::string, uint64_t> WebSocketMessagesWrittenByConnection();

// The connections still open from one client address, on every port; counted without copying the
// list, so that it can be asked after every step of the loop.
size_t WebSocketConnectionsFrom(const std::string& address);

// The bytes of the messages that this process holds for its clients, written or not yet, each
// with what keeping it costs besides.
size_t WebSocketBytesWaiting();

// The bytes of messages, whole or not yet, that this process has read from its clients, so that a
// client can wait until what it sent is in.
uint64_t WebSocketBytesRead();

// The connections that are read no further until the answers that wait for them are written.
size_t WebSocketConnectionsNotRead();

// The whole messages that this process has read from its clients and dealt with: handed to their
// server, or refused with their connection. A client that counts what it sent can tell from it
// that nothing of its own is still on the way.
uint64_t WebSocketMessagesTaken();

// The messages to clients still open that wait for the clock, as the fault "delay" holds them:
// with the clock held, they go out only when it is stepped.
size_t WebSocketMessagesHeldBack();

}  // namespace varnex::standin

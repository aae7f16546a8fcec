#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "standin/socket/address_limits.h"
#include "standin/standin.h"

namespace varnex::standin {

// What the clients' connections have read and the loop has yet to serve, taken by turns between
// their addresses: each turn serves the oldest work of the next address that has some, so that an
// address with many connections is served as often as one with a single connection, and a request
// of a client waits behind at most one of each other address that keeps the loop busy. An
// address alone takes every turn, its work in the order that it came.
class FairTurns {
 public:
  using Work = std::function<void()>;

  // True when no turn was due before this, so that the caller has one run.
  bool Queue(const std::string& address, Work work);
  // Serves one turn, if any is due; tells whether another is.
  bool RunTurn();
  size_t Waiting() const { return m_waiting; }

 private:
  std::map<std::string, std::deque<Work>> m_byAddress;
  // The addresses that have work, the next to be served first.
  std::deque<std::string> m_order;
  size_t m_waiting = 0;
};

// The turns of every listener of the stand-in, WebSocket and HTTP, so that one address's
// connections to the game, the lobby and the content server share them. A listener queues, as its
// address's work, what it would do next for a connection: read a WebSocket upgrade, answer it, read
// the next piece of a message not yet whole, serve a whole message, read a download's request,
// answer it. A connection reads nothing
// more while its work waits, so that its answers keep its requests' order, and what it holds
// meanwhile counts for its address.
class ServingTurns final : public Service {
 public:
  explicit ServingTurns(Standin& standin) : m_io(standin.Io()) {}

  void Queue(const std::string& address, FairTurns::Work work);
  // Queues a new connection's first work, reading its upgrade or its request, once its address's
  // pace of new connections over every listener lets it start (`ConnectionPace`).
  void QueueOpening(const std::string& address, FairTurns::Work work);

 private:
  boost::asio::io_context& m_io;
  ConnectionPace m_pace;
  std::shared_ptr<FairTurns> m_turns = std::make_shared<FairTurns>();
};

}  // namespace varnex::standin

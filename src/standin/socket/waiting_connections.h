#pragma once

#include <functional>
#include <memory>

#include <boost/asio/ip/tcp.hpp>
#include <boost/system/error_code.hpp>

namespace varnex::standin {

// A TCP connection of any listener of the process that has not yet said its request's head (a
// WebSocket upgrade, a download's request).
class WaitingConnection {
 public:
  virtual ~WaitingConnection() = default;
  // False once the head is in.
  virtual bool IsWaiting() const = 0;
  virtual void Close() = 0;
};

// The waiting connections of every listener, oldest first: when the process runs out of files, the
// oldest of them makes room for a new one, whichever listener holds it, so that sockets idle at one
// port do not keep clients from another.
void NoteWaiting(const std::weak_ptr<WaitingConnection>& connection);
// Closes the oldest connection that still waits; false if there is none.
bool ShedOldestWaiting();

// Whether an accept failed for want of files or of the memory for a socket.
bool IsOutOfFiles(const boost::system::error_code& error);

// Accepts one connection after another and hands each to `take`, until the acceptor is closed or
// `take` gives false, as its listener has gone. Out of files, the oldest connection still waiting
// for its head makes room; otherwise the listener waits a moment after a failed accept rather than
// failing again at once, and the loop serves the rest.
void AcceptEach(const std::shared_ptr<boost::asio::ip::tcp::acceptor>& acceptor,
                std::function<bool(boost::asio::ip::tcp::socket socket)> take);

}  // namespace varnex::standin

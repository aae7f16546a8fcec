#pragma once

#include <memory>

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

}  // namespace varnex::standin

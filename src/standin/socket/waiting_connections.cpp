#include "standin/socket/waiting_connections.h"

#include <cerrno>
#include <list>

#include <boost/asio/error.hpp>

namespace varnex::standin {
namespace {

std::list<std::weak_ptr<WaitingConnection>>& Waiting() {
  static std::list<std::weak_ptr<WaitingConnection>> waiting;
  return waiting;
}

// Drops, from the front, those that have gone or said their head.
void Trim(std::list<std::weak_ptr<WaitingConnection>>& waiting) {
  while (!waiting.empty()) {
    const std::shared_ptr<WaitingConnection> oldest = waiting.front().lock();
    if (oldest && oldest->IsWaiting()) return;
    waiting.pop_front();
  }
}

}  // namespace

void NoteWaiting(const std::weak_ptr<WaitingConnection>& connection) {
  Trim(Waiting());
  Waiting().push_back(connection);
}

bool ShedOldestWaiting() {
  std::list<std::weak_ptr<WaitingConnection>>& waiting = Waiting();
  Trim(waiting);
  if (waiting.empty()) return false;
  const std::shared_ptr<WaitingConnection> oldest = waiting.front().lock();
  waiting.pop_front();
  oldest->Close();
  return true;
}

bool IsOutOfFiles(const boost::system::error_code& error) {
  namespace asio = boost::asio;
  return error == asio::error::no_descriptors || error == asio::error::no_buffer_space ||
         error == asio::error::no_memory ||
         error == boost::system::error_code(ENFILE, boost::system::system_category());
}

}  // namespace varnex::standin

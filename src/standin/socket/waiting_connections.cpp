#include "standin/socket/waiting_connections.h"

#include <cerrno>
#include <chrono>
#include <list>

#include <boost/asio/error.hpp>
#include <boost/asio/steady_timer.hpp>

namespace varnex::standin {
namespace {

namespace asio = boost::asio;
using Tcp = asio::ip::tcp;

// How long a listener waits before it accepts again after a failure with nothing to shed.
constexpr auto kAcceptPause = std::chrono::milliseconds(100);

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
  return error == asio::error::no_descriptors || error == asio::error::no_buffer_space ||
         error == asio::error::no_memory ||
         error == boost::system::error_code(ENFILE, boost::system::system_category());
}

void AcceptEach(const std::shared_ptr<Tcp::acceptor>& acceptor,
                std::function<bool(Tcp::socket socket)> take) {
  acceptor->async_accept([acceptor, take = std::move(take)](boost::system::error_code error,
                                                            Tcp::socket socket) mutable {
    if (!acceptor->is_open()) return;
    if (!error) {
      if (take(std::move(socket))) AcceptEach(acceptor, std::move(take));
      return;
    }
    if (IsOutOfFiles(error) && ShedOldestWaiting()) return AcceptEach(acceptor, std::move(take));
    const auto pause = std::make_shared<asio::steady_timer>(acceptor->get_executor(), kAcceptPause);
    pause->async_wait([acceptor, take = std::move(take), pause](boost::system::error_code) mutable {
      AcceptEach(acceptor, std::move(take));
    });
  });
}

}  // namespace varnex::standin

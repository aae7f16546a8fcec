#include "standin/socket/fair_turns.h"

#include <chrono>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include "engine/base/log.h"

namespace varnex::standin {
namespace {

// One turn a handler of the loop, so that what the sockets bring meanwhile joins the turns.
void PostTurn(boost::asio::io_context& io, const std::weak_ptr<FairTurns>& weak) {
  boost::asio::post(io, [&io, weak] {
    const auto turns = weak.lock();
    if (!turns) return;
    bool isMore = true;
    Guarded("serving turn", [&] { isMore = turns->RunTurn(); });
    if (isMore) PostTurn(io, turns);
  });
}

}  // namespace

bool FairTurns::Queue(const std::string& address, Work work) {
  const bool wasIdle = m_order.empty();
  std::deque<Work>& queued = m_byAddress[address];
  if (queued.empty()) m_order.push_back(address);
  queued.push_back(std::move(work));
  ++m_waiting;
  return wasIdle;
}

bool FairTurns::RunTurn() {
  if (m_order.empty()) return false;
  std::string address = std::move(m_order.front());
  m_order.pop_front();
  const auto queued = m_byAddress.find(address);
  Work work = std::move(queued->second.front());
  queued->second.pop_front();
  --m_waiting;
  // The address goes to the back of the turns, and what the work queues comes after that.
  if (queued->second.empty()) {
    m_byAddress.erase(queued);
  } else {
    m_order.push_back(std::move(address));
  }
  work();
  return !m_order.empty();
}

void ServingTurns::QueueOpening(const std::string& address, FairTurns::Work work) {
  const double now =
      std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  const double delay = m_pace.Delay(address, now);
  if (delay <= 0) return Queue(address, std::move(work));
  // Never before its share of a second, however the seconds are rounded.
  auto timer = std::make_shared<boost::asio::steady_timer>(
      m_io,
      std::chrono::ceil<std::chrono::steady_clock::duration>(std::chrono::duration<double>(delay)));
  timer->async_wait([&io = m_io, weak = std::weak_ptr(m_turns), timer, address,
                     work = std::move(work)](boost::system::error_code) mutable {
    const auto turns = weak.lock();
    if (turns && turns->Queue(address, std::move(work))) PostTurn(io, turns);
  });
}

void ServingTurns::Queue(const std::string& address, FairTurns::Work work) {
  if (m_turns->Queue(address, std::move(work))) PostTurn(m_io, m_turns);
}

}  // namespace varnex::standin

#include "drive/held_datagrams.h"

#include <deque>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "drive/driver.h"
#include "engine/base/global.h"
#include "engine/io/udp_socket.h"

namespace varnex::drive {
namespace {

class HeldSocket;

// Outlives the sockets, which may close after the globals have been reset.
struct HeldSockets {
  std::set<HeldSocket*> open;
  // The stand-in's latest count for each peer that "receive" gave, this socket's or another
  // process's, and the ends that this process's sockets have had.
  std::map<std::string, uint64_t> toldByEnd;
  std::set<std::string> heldEnds;
  bool isRoundRunning = false;
};

struct Holding {
  std::shared_ptr<HeldSockets> sockets;
};

// Counts from the stand-in's count for its end when it opened, so that it waits only for what the
// stand-in wrote to it, not for what went to an earlier socket on the same end.
class HeldSocket final : public UdpSocket {
 public:
  HeldSocket(std::unique_ptr<UdpSocket> socket, std::shared_ptr<HeldSockets> sockets)
      : m_socket(std::move(socket)), m_sockets(std::move(sockets)), m_end(m_socket->LocalEnd()) {
    const auto told = m_sockets->toldByEnd.find(m_end);
    if (told != m_sockets->toldByEnd.end()) m_writtenBefore = told->second;
    m_sockets->open.insert(this);
    m_sockets->heldEnds.insert(m_end);
  }
  ~HeldSocket() override { m_sockets->open.erase(this); }
  HeldSocket(const HeldSocket&) = delete;
  HeldSocket& operator=(const HeldSocket&) = delete;

  void Send(std::span<const uint8_t> datagram) override { m_socket->Send(datagram); }

  // Outside a round, all that has come, in order.
  std::optional<std::vector<uint8_t>> Receive() override {
    if (m_sockets->isRoundRunning) return Pop(m_letThrough);
    if (auto datagram = Pop(m_letThrough)) return datagram;
    if (auto datagram = Pop(m_taken)) {
      ++m_letThroughCount;
      return datagram;
    }
    if (auto datagram = m_socket->Receive()) {
      ++m_takenCount;
      ++m_letThroughCount;
      return datagram;
    }
    return std::nullopt;
  }

  bool IsBroken() const override { return m_socket->IsBroken(); }
  std::string LocalEnd() const override { return m_end; }
  uint64_t Taken() const { return m_takenCount; }
  // Of the stand-in's count for this end, what it wrote here.
  uint64_t WrittenHere(uint64_t written) const {
    return written > m_writtenBefore ? written - m_writtenBefore : 0;
  }

  // Takes in what has come, and lets through as many as the stand-in sent to this socket, less
  // those that the system dropped. False while some of those have yet to come.
  bool LetThrough(uint64_t written) {
    const uint64_t owed = WrittenHere(written);
    const uint64_t dropped = m_socket->DroppedBySystem();
    while (m_takenCount + dropped < owed) {
      std::optional<std::vector<uint8_t>> datagram = m_socket->Receive();
      if (!datagram) break;
      m_taken.push_back(std::move(*datagram));
      ++m_takenCount;
    }
    while (m_letThroughCount + dropped < owed && !m_taken.empty()) {
      m_letThrough.push_back(std::move(m_taken.front()));
      m_taken.pop_front();
      ++m_letThroughCount;
    }
    return m_takenCount + dropped >= owed;
  }

 private:
  static std::optional<std::vector<uint8_t>> Pop(std::deque<std::vector<uint8_t>>& queue) {
    if (queue.empty()) return std::nullopt;
    std::vector<uint8_t> datagram = std::move(queue.front());
    queue.pop_front();
    return datagram;
  }

  std::unique_ptr<UdpSocket> m_socket;
  std::shared_ptr<HeldSockets> m_sockets;
  std::string m_end;
  // The stand-in's count for this end as this process last heard it before the socket opened.
  uint64_t m_writtenBefore = 0;
  // Taken from the system, and let through, since it opened.
  uint64_t m_takenCount = 0;
  uint64_t m_letThroughCount = 0;
  // Taken from the system but not yet let through, and let through but not yet read.
  std::deque<std::vector<uint8_t>> m_taken;
  std::deque<std::vector<uint8_t>> m_letThrough;
};

// A socket that the system gives an end that the stand-in has written to, or that one of ours
// had, is kept open while another is asked for, so that the system gives a different one: the
// stand-in may have written to the end since its count was last heard, which the socket would
// then wait for. After that many, or where the system has no other, the last is kept, and counts
// from the count last heard.
constexpr int kMostEndsAsked = 8;

std::unique_ptr<UdpSocket> OpenOnFreshEnd(const decltype(UdpNetwork::open)& open,
                                          const HeldSockets& sockets, const std::string& host,
                                          int port) {
  std::vector<std::unique_ptr<UdpSocket>> refused;
  for (;;) {
    std::unique_ptr<UdpSocket> socket = open(host, port);
    if (!socket) return refused.empty() ? nullptr : std::move(refused.back());
    const std::string end = socket->LocalEnd();
    const bool isFresh = !sockets.toldByEnd.contains(end) && !sockets.heldEnds.contains(end);
    if (isFresh || std::ssize(refused) + 1 >= kMostEndsAsked) return socket;
    refused.push_back(std::move(socket));
  }
}

// The sockets that open from now on are held.
std::string HoldDatagrams(const Arguments&) {
  Holding& holding = Global<Holding>();
  if (holding.sockets) return {};
  holding.sockets = std::make_shared<HeldSockets>();
  Global<UdpNetwork>().open = [open = Global<UdpNetwork>().open, sockets = holding.sockets](
                                  const std::string& host, int port) -> std::unique_ptr<UdpSocket> {
    std::unique_ptr<UdpSocket> socket = OpenOnFreshEnd(open, *sockets, host, port);
    if (!socket) return socket;
    return std::make_unique<HeldSocket>(std::move(socket), sockets);
  };
  return {};
}

std::string RunRound(const Arguments& arguments) {
  const std::shared_ptr<HeldSockets> sockets = Global<Holding>().sockets;
  if (!sockets) throw CommandError("run \"hold-datagrams\" first");
  sockets->isRoundRunning = true;
  try {
    Step(arguments.Integer(0));
  } catch (...) {
    sockets->isRoundRunning = false;
    throw;
  }
  sockets->isRoundRunning = false;
  return {};
}

const bool kRegistered =
    RegisterCommand("hold-datagrams",
                    "the sockets that open from now on take in, in a round, only what \"receive\" "
                    "let through",
                    HoldDatagrams) &&
    RegisterCommand("round", "N: frames that take in only the datagrams let through", RunRound);

}  // namespace

std::string LetThroughDatagrams(const std::map<std::string, uint64_t>& writtenByPeer) {
  const std::shared_ptr<HeldSockets> sockets = Global<Holding>().sockets;
  if (!sockets) return {};
  for (const auto& [end, written] : writtenByPeer) sockets->toldByEnd[end] = written;
  std::string missing;
  for (HeldSocket* socket : sockets->open) {
    const auto found = writtenByPeer.find(socket->LocalEnd());
    if (found == writtenByPeer.end() || socket->LetThrough(found->second)) continue;
    missing = fmt::format("the datagram socket at {} has taken in {} of {}", socket->LocalEnd(),
                          socket->Taken(), socket->WrittenHere(found->second));
  }
  return missing;
}

}  // namespace varnex::drive

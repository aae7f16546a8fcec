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
  // What each end has taken in from the system and let through, ever, so that a socket that
  // opens on the end of one that closed goes on from its counts as the stand-in's do.
  std::map<std::string, uint64_t> takenByEnd;
  std::map<std::string, uint64_t> letThroughByEnd;
  bool isRoundRunning = false;
};

struct Holding {
  std::shared_ptr<HeldSockets> sockets;
};

class HeldSocket final : public UdpSocket {
 public:
  HeldSocket(std::unique_ptr<UdpSocket> socket, std::shared_ptr<HeldSockets> sockets)
      : m_socket(std::move(socket)), m_sockets(std::move(sockets)), m_end(m_socket->LocalEnd()) {
    m_sockets->open.insert(this);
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
      ++m_sockets->letThroughByEnd[m_end];
      return datagram;
    }
    if (auto datagram = m_socket->Receive()) {
      ++m_sockets->takenByEnd[m_end];
      ++m_sockets->letThroughByEnd[m_end];
      return datagram;
    }
    return std::nullopt;
  }

  bool IsBroken() const override { return m_socket->IsBroken(); }
  std::string LocalEnd() const override { return m_end; }

  // Takes in what has come, and lets through as many as the stand-in sent to this end, less those
  // that the system dropped. False while some of those have yet to come.
  bool LetThrough(uint64_t written) {
    const uint64_t dropped = m_socket->DroppedBySystem();
    uint64_t& taken = m_sockets->takenByEnd[m_end];
    while (taken + dropped < written) {
      std::optional<std::vector<uint8_t>> datagram = m_socket->Receive();
      if (!datagram) break;
      m_taken.push_back(std::move(*datagram));
      ++taken;
    }
    uint64_t& letThrough = m_sockets->letThroughByEnd[m_end];
    while (letThrough + dropped < written && !m_taken.empty()) {
      m_letThrough.push_back(std::move(m_taken.front()));
      m_taken.pop_front();
      ++letThrough;
    }
    return taken + dropped >= written;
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
  // Taken from the system but not yet let through, and let through but not yet read.
  std::deque<std::vector<uint8_t>> m_taken;
  std::deque<std::vector<uint8_t>> m_letThrough;
};

// The sockets that open from now on are held.
std::string HoldDatagrams(const Arguments&) {
  Holding& holding = Global<Holding>();
  if (holding.sockets) return {};
  holding.sockets = std::make_shared<HeldSockets>();
  Global<UdpNetwork>().open = [open = Global<UdpNetwork>().open, sockets = holding.sockets](
                                  const std::string& host, int port) -> std::unique_ptr<UdpSocket> {
    std::unique_ptr<UdpSocket> socket = open(host, port);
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
  std::string missing;
  for (HeldSocket* socket : sockets->open) {
    const auto found = writtenByPeer.find(socket->LocalEnd());
    if (found == writtenByPeer.end() || socket->LetThrough(found->second)) continue;
    missing = fmt::format("the datagram socket at {} has taken in {} of {}", socket->LocalEnd(),
                          sockets->takenByEnd[socket->LocalEnd()], found->second);
  }
  return missing;
}

}  // namespace varnex::drive

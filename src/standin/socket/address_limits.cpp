#include "standin/socket/address_limits.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <malloc.h>

namespace varnex::standin {
namespace {

// A fall of what is held by less than this is not worth giving memory back for.
constexpr size_t kReturnedAtLeast = 4 << 20;
// What a fall must reach before memory is given back on the loop, and how often at most, since
// giving it back walks all that the allocator keeps free.
constexpr size_t kFallenOnTheLoop = 1 << 20;
constexpr int kGoneOnTheLoop = 32;
constexpr double kReturnSpacing = 1;

struct Holdings {
  std::map<std::string, size_t> byAddress;
  size_t inAll = 0;
  // The most held since memory was last given back.
  size_t height = 0;
  int returns = 0;
  // What fell, and how many connections went, since memory was last given back, and when that was.
  size_t fallen = 0;
  int gone = 0;
  double returnedAt = -std::numeric_limits<double>::infinity();
};

// Never destroyed, as a connection gives back what it held when it ends, which may be as late as
// the end of the process (see OpenConnections in web_socket_listener.cpp).
Holdings& Held() {
  static auto* const held = new Holdings;
  return *held;
}

void ReturnMemoryAfterAFall(Holdings& held) {
  if (held.height - held.inAll < kReturnedAtLeast || held.inAll > held.height / 2) return;
  malloc_trim(0);
  held.height = held.inAll;
  ++held.returns;
}

void ReturnMemory(Holdings& held, double now) {
  malloc_trim(0);
  held.height = held.inAll;
  held.fallen = 0;
  held.gone = 0;
  held.returnedAt = now;
  ++held.returns;
}

}  // namespace

double ConnectionPace::LeftAt(const Allowance& allowance, double now) {
  // A clock read before the last one gives nothing back.
  return std::min(kBurst, allowance.left + std::max(0.0, now - allowance.at) * kPerSecond);
}

double ConnectionPace::Delay(const std::string& address, double now) {
  if (now >= m_sweptAt + 1) {
    m_sweptAt = now;
    std::erase_if(m_allowances,
                  [&](const auto& entry) { return LeftAt(entry.second, now) >= kBurst; });
  }
  Allowance& allowance = m_allowances.try_emplace(address, Allowance{.at = now}).first->second;
  allowance.left = LeftAt(allowance, now) - 1;
  allowance.at = std::max(allowance.at, now);
  return allowance.left >= 0 ? 0 : -allowance.left / kPerSecond;
}

AddressSlot ConnectionsByAddress::Take(const std::string& address) {
  AddressSlot slot;
  int& count = (*m_counts)[address];
  if (count >= kMostPerAddress) return slot;
  ++count;
  slot.m_counts = m_counts;
  slot.m_address = address;
  return slot;
}

AddressSlot& AddressSlot::operator=(AddressSlot&& other) noexcept {
  if (this != &other) {
    Release();
    m_counts = std::move(other.m_counts);
    m_address = std::move(other.m_address);
  }
  return *this;
}

AddressSlot::~AddressSlot() { Release(); }

void AddressSlot::Release() {
  const auto counts = std::exchange(m_counts, {}).lock();
  if (!counts) return;
  const auto counted = counts->find(m_address);
  if (counted != counts->end() && --counted->second <= 0) counts->erase(counted);
}

bool HeldBytes::Set(size_t bytes) {
  Holdings& held = Held();
  if (bytes == m_bytes) return true;
  size_t& fromHere = held.byAddress[m_address];
  if (bytes > m_bytes) {
    const size_t more = bytes - m_bytes;
    const bool fits = fromHere + more <= kMostPerAddress &&
                      (held.inAll + more <= kMostInAll || fromHere + more <= kAlwaysHeld);
    if (!fits) {
      if (fromHere == 0) held.byAddress.erase(m_address);
      return false;
    }
    fromHere += more;
    held.inAll += more;
    held.height = std::max(held.height, held.inAll);
  } else {
    const size_t less = m_bytes - bytes;
    fromHere -= less;
    held.inAll -= less;
    held.fallen += less;
    if (fromHere == 0) held.byAddress.erase(m_address);
    ReturnMemoryAfterAFall(held);
  }
  m_bytes = bytes;
  return true;
}

size_t BytesHeldFrom(const std::string& address) {
  const auto found = Held().byAddress.find(address);
  return found == Held().byAddress.end() ? 0 : found->second;
}

size_t BytesHeldInAll() { return Held().inAll; }

int MemoryReturns() { return Held().returns; }

void NoteConnectionGone() { ++Held().gone; }

double ReturnMemoryWhenDue(double now) {
  Holdings& held = Held();
  if (held.fallen < kFallenOnTheLoop && held.gone < kGoneOnTheLoop) {
    return std::numeric_limits<double>::infinity();
  }
  // The holdings are the process's, each stand-in's clock its own: one that reads before the
  // last return was not the clock that made it, or was set back, and keeps no spacing from it.
  if (now >= held.returnedAt && now < held.returnedAt + kReturnSpacing) {
    return held.returnedAt + kReturnSpacing;
  }
  ReturnMemory(held, now);
  return std::numeric_limits<double>::infinity();
}

}  // namespace varnex::standin

#include "standin/socket/address_limits.h"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include <malloc.h>

#include "standin/address_shares.h"

namespace varnex::standin {
namespace {

// A fall of what is held by less than this is not worth giving memory back for.
constexpr size_t kReturnedAtLeast = 4 << 20;
// What a fall must reach before memory is given back on the loop, and how often at most, since
// giving it back walks all that the allocator keeps free.
constexpr size_t kFallenOnTheLoop = 1 << 20;
constexpr int kGoneOnTheLoop = 32;
constexpr double kReturnSpacing = 1;

// What one address holds, and the holders that hold some of it.
struct FromAddress {
  size_t bytes = 0;
  std::set<const HeldBytes*> holders;
};

struct Holdings {
  std::map<std::string, FromAddress> byAddress;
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

AddressSlot ConnectionsByAddress::Take(const std::string& address, uint64_t moment,
                                       std::function<void()> giveUp) {
  AddressSlot slot;
  FromAddress& from = (*m_places)[address];
  const int placed = static_cast<int>(std::ssize(from.places)) - from.onTrial;
  const int kept = m_keepsPlaces ? kKeptPerAddress : 0;
  const bool isOnTrial = placed >= kMostPerAddress;
  if (isOnTrial && (!m_keepsPlaces || from.onTrial >= kMostOnTrial)) {
    if (from.places.empty()) m_places->erase(address);
    return slot;
  }
  // Moments of no sign-in come after those before them, however many.
  moment = std::max(moment, m_taken + 1);
  m_taken = moment;
  from.places[moment] = {.isKept = !isOnTrial && placed >= kMostPerAddress - kept,
                         .isOnTrial = isOnTrial,
                         .giveUp = std::move(giveUp)};
  from.onTrial += isOnTrial ? 1 : 0;
  slot.m_places = m_places;
  slot.m_address = address;
  slot.m_moment = moment;
  return slot;
}

ConnectionsByAddress::PlaceAt ConnectionsByAddress::GivingWay(FromAddress& from, int own) {
  auto& places = from.places;
  const auto youngest = [&](auto&& gives) {
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
      if (!place->second.isOnTrial && gives(place->second)) return std::prev(place.base());
    }
    return places.end();
  };
  // A connection that showed nobody first, then one that has shown nothing yet.
  if (const auto nobody = youngest([](const Place& p) { return p.hasShown && p.userId == 0; });
      nobody != places.end()) {
    return nobody;
  }
  if (const auto silent = youngest([](const Place& p) { return !p.hasShown; });
      silent != places.end()) {
    return silent;
  }
  // Of accounts that hold as many, the one whose youngest place is the youngest.
  std::map<int, int> keptBy;
  int most = 0;
  for (const auto& [moment, place] : places) {
    if (place.isKept && place.userId != 0) most = std::max(most, ++keptBy[place.userId]);
  }
  if (most < own + 2) return places.end();
  return youngest([&](const Place& p) { return p.isKept && keptBy[p.userId] == most; });
}

bool ConnectionsByAddress::Claim(const AddressSlot& slot, int userId, uint64_t signedIn) {
  const auto address = m_places->find(slot.m_address);
  if (address == m_places->end()) return false;
  FromAddress& from = address->second;
  const auto place = from.places.find(slot.m_moment);
  if (place == from.places.end()) return false;
  Place& claimed = place->second;
  if (claimed.hasShown) return true;
  claimed.hasShown = true;
  claimed.userId = userId;
  if (!claimed.isKept && !claimed.isOnTrial) return true;
  // The others filled when the one that made them all was taken, among the places.
  const int others = kMostPerAddress - kKeptPerAddress;
  int placed = 0;
  uint64_t filled = 0;
  int own = 0;
  for (const auto& [moment, other] : from.places) {
    if (other.isOnTrial) continue;
    if (++placed == others) filled = moment;
    if (other.isKept && other.userId == userId && moment != slot.m_moment) ++own;
  }
  if (claimed.isKept && placed <= others) {
    claimed.isKept = false;
    return true;
  }
  if (userId == 0 || signedIn >= filled || own >= kKeptPerAccount) return false;
  if (claimed.isKept) return true;
  const PlaceAt givesWay = GivingWay(from, own);
  if (givesWay == from.places.end()) return false;
  claimed.isKept = givesWay->second.isKept;
  claimed.isOnTrial = false;
  --from.onTrial;
  const std::function<void()> close = std::move(givesWay->second.giveUp);
  from.places.erase(givesWay);
  if (close) close();
  return true;
}

AddressSlot& AddressSlot::operator=(AddressSlot&& other) noexcept {
  if (this != &other) {
    Release();
    m_places = std::move(other.m_places);
    m_address = std::move(other.m_address);
    m_moment = other.m_moment;
  }
  return *this;
}

AddressSlot::~AddressSlot() { Release(); }

const ConnectionsByAddress::Place* AddressSlot::Find() const {
  const auto places = m_places.lock();
  if (!places) return nullptr;
  const auto address = places->find(m_address);
  if (address == places->end()) return nullptr;
  const auto place = address->second.places.find(m_moment);
  return place == address->second.places.end() ? nullptr : &place->second;
}

bool AddressSlot::HasShown() const {
  const auto* place = Find();
  return place != nullptr && place->hasShown;
}

bool AddressSlot::IsOnTrial() const {
  const auto* place = Find();
  return place != nullptr && place->isOnTrial;
}

void AddressSlot::Release() {
  const auto places = std::exchange(m_places, {}).lock();
  if (!places) return;
  const auto address = places->find(m_address);
  if (address == places->end()) return;
  ConnectionsByAddress::FromAddress& from = address->second;
  const auto place = from.places.find(m_moment);
  if (place != from.places.end()) {
    from.onTrial -= place->second.isOnTrial ? 1 : 0;
    from.places.erase(place);
  }
  if (from.places.empty()) places->erase(address);
}

HeldBytes::HeldBytes(std::string address, SignIns* signIns)
    : m_address(std::move(address)), m_signIns(signIns) {}

void HeldBytes::Claim(int userId) { m_userId = userId; }

bool HeldBytes::MayTakeKept(size_t more) const {
  const auto from = Held().byAddress.find(m_address);
  if (from == Held().byAddress.end()) return true;
  // A holder of no account is an account of its own.
  std::vector<Taken> taken;
  int ownId = IsClaimed() ? m_userId : -1 - static_cast<int>(from->second.holders.size());
  for (const HeldBytes* holder : from->second.holders) {
    const int userId = holder->IsClaimed() ? holder->m_userId : -1 - static_cast<int>(taken.size());
    if (holder == this) ownId = userId;
    taken.push_back(
        {.at = holder->m_at, .userId = userId, .amount = static_cast<int64_t>(holder->m_bytes)});
  }
  const AddressBound bound{
      .most = kMostPerAddress, .perAccount = kMostPerAccount, .kept = kKeptPerAddress};
  const uint64_t signedIn = IsClaimed() && m_signIns ? m_signIns->SignedInAt(m_userId, m_address)
                                                     : std::numeric_limits<uint64_t>::max();
  return bound.Allows(std::move(taken), ownId, signedIn, static_cast<int64_t>(more));
}

bool HeldBytes::Set(size_t bytes) {
  Holdings& held = Held();
  if (bytes == m_bytes) return true;
  FromAddress& fromHere = held.byAddress[m_address];
  if (bytes > m_bytes) {
    const size_t more = bytes - m_bytes;
    const bool fits =
        fromHere.bytes + more <= kMostPerAddress &&
        (held.inAll + more <= kMostInAll || fromHere.bytes + more <= kAlwaysHeld) &&
        (fromHere.bytes + more <= kMostPerAddress - kKeptPerAddress || MayTakeKept(more));
    if (!fits) {
      if (fromHere.bytes == 0) held.byAddress.erase(m_address);
      return false;
    }
    fromHere.bytes += more;
    fromHere.holders.insert(this);
    held.inAll += more;
    held.height = std::max(held.height, held.inAll);
    if (m_signIns) m_at = m_signIns->Next();
  } else {
    const size_t less = m_bytes - bytes;
    fromHere.bytes -= less;
    if (bytes == 0) fromHere.holders.erase(this);
    held.inAll -= less;
    held.fallen += less;
    if (fromHere.bytes == 0) held.byAddress.erase(m_address);
    ReturnMemoryAfterAFall(held);
  }
  m_bytes = bytes;
  return true;
}

size_t BytesHeldFrom(const std::string& address) {
  const auto found = Held().byAddress.find(address);
  return found == Held().byAddress.end() ? 0 : found->second.bytes;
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

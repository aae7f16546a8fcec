/*
 * Decides whether an account may take one more of what its address shares, judging by the takes so
 * far and by moments that sign-ins and takes draw from one rising counter. AddressBound applies
 * the limits to a list of takes, and WaitingShares adds a line of refused accounts that it
 * consults before the bound. The list comes from the caller, so a take that is allowed counts in
 * later calls only once the caller has it in the list.
 */
#include "standin/address_shares.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace varnex::standin {

namespace {

// The moment at which the address took the one that left it only its kept part, where it holds
// at least `open`; where it holds less, the next take fills it, now.
uint64_t OpenFilledAt(std::vector<Taken>& taken, int64_t open) {
  // The running sum needs the takes in order of moment. With amounts 3, 4 and 2 at moments 5, 8
  // and 9 and an `open` of 7, it reaches 7 at moment 8.
  std::ranges::sort(taken, {}, &Taken::at);
  int64_t held = 0;
  for (const Taken& each : taken) {
    held += each.amount;
    if (held >= open) return each.at;
  }
  // Later than any sign-in moment that the counter gives, so an account that signed in passes the
  // `<` of the callers. One without a sign-in carries this same value and fails it.
  return std::numeric_limits<uint64_t>::max();
}

}  // namespace

int64_t AddressBound::Own(const std::vector<Taken>& taken, int userId) {
  int64_t own = 0;
  for (const Taken& each : taken) own += each.userId == userId ? each.amount : 0;
  return own;
}

int64_t AddressBound::Held(const std::vector<Taken>& taken) {
  int64_t held = 0;
  for (const Taken& each : taken) held += each.amount;
  return held;
}

bool AddressBound::Allows(std::vector<Taken> taken, int userId, uint64_t signedIn,
                          int64_t more) const {
  if (Own(taken, userId) + more > perAccount) return false;
  // With `most` 10 and `kept` 2, `open` is 8: one more passes at 7 held, depends on the sign-in
  // moment at 8 or 9, and is refused at 10.
  const int64_t open = most - kept;
  const int64_t held = Held(taken);
  if (held + more <= open) return true;
  if (held + more > most) return false;
  return signedIn < OpenFilledAt(taken, open);
}

bool AddressBound::IsForKept(std::vector<Taken> taken, uint64_t signedIn) const {
  const int64_t open = most - kept;
  // Without the check of what is held, an open part that is not yet full would make each signed-in
  // account look like one the kept part is for.
  if (kept == 0 || Held(taken) < open) return false;
  return signedIn < OpenFilledAt(taken, open);
}

std::map<int, WaitingShares::Want>& WaitingShares::WaitingAt(const std::string& address,
                                                             double now) {
  const auto lapsed = [&](const auto& entry) { return now - entry.second.at >= m_waitSeconds; };
  // The others now and then, as many an address is never asked about again.
  if (now < m_sweptAt || now >= m_sweptAt + m_waitSeconds) {
    m_sweptAt = now;
    for (auto other = m_waiting.begin(); other != m_waiting.end();) {
      std::erase_if(other->second, lapsed);
      other = other->second.empty() && other->first != address ? m_waiting.erase(other)
                                                               : std::next(other);
    }
  }
  // Makes an empty entry for a new address, which is why callers end with Forget().
  std::map<int, Want>& waiting = m_waiting[address];
  std::erase_if(waiting, lapsed);
  return waiting;
}

void WaitingShares::Forget(const std::string& address) {
  const auto found = m_waiting.find(address);
  if (found != m_waiting.end() && found->second.empty()) m_waiting.erase(found);
}

bool WaitingShares::IsBehind(const AddressBound& bound, const std::string& address, int userId,
                             const std::vector<Taken>& taken, uint64_t signedIn, double now) {
  const std::map<int, Want>& waiting = WaitingAt(address, now);
  // What each holds now, as what one held when it asked may have changed since.
  const int64_t own = AddressBound::Own(taken, userId);
  // An account that holds 2 is behind a waiting one that holds 1. At 2 each the earlier sign-in
  // goes first.
  const bool isBehind = AddressBound::Held(taken) >= bound.most - bound.kept &&
                        std::ranges::any_of(waiting, [&](const auto& entry) {
                          const auto& [other, want] = entry;
                          if (other == userId) return false;
                          const int64_t theirs = AddressBound::Own(taken, other);
                          return theirs < own || (theirs == own && want.signedIn < signedIn);
                        });
  Forget(address);
  return isBehind;
}

bool WaitingShares::Allows(const AddressBound& bound, const std::string& address, int userId,
                           std::vector<Taken> taken, uint64_t signedIn, double now) {
  return !IsBehind(bound, address, userId, taken, signedIn, now) &&
         bound.Allows(std::move(taken), userId, signedIn);
}

bool WaitingShares::Take(const AddressBound& bound, const std::string& address, int userId,
                         std::vector<Taken> taken, uint64_t signedIn, double now) {
  // Worked out before `taken` is moved from below.
  const bool isForKept =
      AddressBound::Own(taken, userId) < bound.perAccount && bound.IsForKept(taken, signedIn);
  const bool allows = Allows(bound, address, userId, std::move(taken), signedIn, now);
  // Looked up anew, as Allows() may have erased the address's entry through Forget().
  std::map<int, Want>& waiting = WaitingAt(address, now);
  if (allows) {
    waiting.erase(userId);
  } else if (isForKept) {
    // Asking again restarts the wait, as `at` is overwritten.
    waiting[userId] = {.signedIn = signedIn, .at = now};
  }
  Forget(address);
  return allows;
}

// Counts lapsed entries too, until a call to WaitingAt() removes them.
size_t WaitingShares::Waiting() const {
  size_t waiting = 0;
  for (const auto& [address, accounts] : m_waiting) waiting += accounts.size();
  return waiting;
}

std::vector<Taken> AddressHolders::TakenFrom(const std::string& address) const {
  std::vector<Taken> taken;
  for (const auto& [key, holder] : m_held) {
    if (holder.address == address) taken.push_back(holder.taken);
  }
  return taken;
}

double SignIns::Now() const { return m_standin ? m_standin->GetClock().Seconds() : 0; }

void SignIns::Note(int userId, const std::string& address) {
  FirstSignIn& first = m_first[userId];
  // Moments start at 1, so 0 marks an entry just made. An account that moves to another address
  // and back gets a new moment, as one address is kept for each.
  if (first.at != 0 && first.address == address) return;
  first = {.address = address, .at = Next()};
}

uint64_t SignIns::SignedInAt(int userId, const std::string& address) const {
  const auto found = m_first.find(userId);
  const bool isThere = found != m_first.end() && found->second.address == address;
  return isThere ? found->second.at : std::numeric_limits<uint64_t>::max();
}

}  // namespace varnex::standin

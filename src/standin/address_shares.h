#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "standin/standin.h"

namespace varnex::standin {

// One of what an address holds of a bound: the moment it was taken (SignIns), the account that
// holds it, and how much of the bound it is: one thing, or the bytes that a connection holds.
struct Taken {
  uint64_t at = 0;
  int userId = 0;
  int64_t amount = 1;
};

// An address's bound on what the accounts behind it hold, for an address that several players
// share (a household behind one router, a café's network): each account takes no more than
// `perAccount` of it, so that the bound is reached only by as many accounts as sit behind the
// address, and its last `kept` are, once the rest are taken, for the accounts that had signed in
// from the address before the rest filled. Moments order the sign-ins and the takes (SignIns).
struct AddressBound {
  int most = 0;
  int perAccount = 0;
  int kept = 0;

  // Whether the account `userId`, which first signed in from the address at the moment
  // `signedIn`, may take `more`, where `taken` holds what the address holds, in any order. A take
  // that passes into the kept part is the one that fills the rest, whose moment is now.
  bool Allows(std::vector<Taken> taken, int userId, uint64_t signedIn, int64_t more = 1) const;
  // Whether the address has taken all but its kept part, and an account that first signed in at
  // `signedIn` is one that the kept part is for.
  bool IsForKept(std::vector<Taken> taken, uint64_t signedIn) const;
  // What the account holds of them, and what the address holds.
  static int64_t Own(const std::vector<Taken>& taken, int userId);
  static int64_t Held(const std::vector<Taken>& taken);
};

// The accounts of before that an address bound refused while its kept part was for them (below
// their own share, the rest taken), so that the kept part is shared fairly among the accounts
// that need it: while one waits, an account that holds more of the address's than it holds now,
// or as many and signed in from the address after it, is behind it, and is refused one of the
// kept part, so that the next that frees goes to the one that holds the fewest. An account waits
// until it takes one, or for `waitSeconds` after it last asked, since one that does not ask again
// needs none.
class WaitingShares {
 public:
  explicit WaitingShares(double waitSeconds) : m_waitSeconds(waitSeconds) {}

  // Whether the account may take one more of the bound (AddressBound::Allows) and is behind none;
  // Take notes it waiting if the kept part is for it and it is refused, and no longer if not.
  bool Allows(const AddressBound& bound, const std::string& address, int userId,
              std::vector<Taken> taken, uint64_t signedIn, double now);
  bool Take(const AddressBound& bound, const std::string& address, int userId,
            std::vector<Taken> taken, uint64_t signedIn, double now);
  // Whether the address has taken all but the kept part and an account that waits comes before
  // this one, whatever this one's own share.
  bool IsBehind(const AddressBound& bound, const std::string& address, int userId,
                const std::vector<Taken>& taken, uint64_t signedIn, double now);
  size_t Waiting() const;

 private:
  struct Want {
    uint64_t signedIn = 0;
    double at = 0;
  };

  // The address's, those that lapsed gone.
  std::map<int, Want>& WaitingAt(const std::string& address, double now);
  void Forget(const std::string& address);

  double m_waitSeconds;
  std::map<std::string, std::map<int, Want>> m_waiting;
  double m_sweptAt = 0;
};

// What the accounts of each address hold of a bound, one entry a thing that counts towards it (a
// lounge, a tournament) by the thing's number, for an AddressBound over them.
class AddressHolders {
 public:
  std::vector<Taken> TakenFrom(const std::string& address) const;
  void Took(int64_t key, const std::string& address, int userId, uint64_t moment) {
    m_held[key] = {.address = address, .taken = {.at = moment, .userId = userId}};
  }
  void LetGo(int64_t key) { m_held.erase(key); }
  size_t Size() const { return m_held.size(); }
  // Lets go of those whose number the predicate names.
  template <class Predicate>
  void LetGoIf(Predicate isGone) {
    std::erase_if(m_held, [&](const auto& entry) { return isGone(entry.first); });
  }

 private:
  struct Holder {
    std::string address;
    Taken taken;
  };
  std::map<int64_t, Holder> m_held;
};

// When each account first signed in from the address that it signs in from, and when what an
// address bound counts was taken, as moments: numbers that grow with each sign-in and each take,
// however the stand-in's clock stands. Held in memory, one entry an account that signed in while
// the stand-in runs.
class SignIns : public Service {
 public:
  SignIns() = default;
  explicit SignIns(Standin& standin) : m_standin(&standin) {}

  // An account keeps the moment of its first sign-in from the address of its latest.
  void Note(int userId, const std::string& address);
  // The moment of the account's first sign-in from that address; later than every moment when it
  // has none there.
  uint64_t SignedInAt(int userId, const std::string& address) const;
  // A moment for something taken now.
  uint64_t Next() { return ++m_moment; }
  // Those that wait for a share of the bound of that name, on the stand-in's clock.
  WaitingShares& Waiting(const std::string& bound, double waitSeconds) {
    return m_waiting.try_emplace(bound, waitSeconds).first->second;
  }
  // Whether the account may take one more of the address's bound of that name, where the address
  // holds `taken`; one of before that is refused it waits (WaitingShares::Take).
  bool MayTake(const std::string& name, double waitSeconds, const AddressBound& bound,
               const std::string& address, int userId, std::vector<Taken> taken) {
    return Waiting(name, waitSeconds)
        .Take(bound, address, userId, std::move(taken), SignedInAt(userId, address), Now());
  }
  double Now() const;

 private:
  struct FirstSignIn {
    std::string address;
    uint64_t at = 0;
  };

  Standin* m_standin = nullptr;
  std::map<int, FirstSignIn> m_first;
  uint64_t m_moment = 0;
  std::map<std::string, WaitingShares> m_waiting;
};

}  // namespace varnex::standin

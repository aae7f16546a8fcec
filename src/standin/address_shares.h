#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "standin/standin.h"

namespace varnex::standin {

// An address's bound on what the accounts behind it hold, for an address that several players
// share (a household behind one router, a café's network): each account takes no more than
// `perAccount` of it, so that the bound is reached only by as many accounts as sit behind the
// address, and its last `kept` are, once the rest are taken, for the accounts that had signed in
// from the address before the rest filled. Moments order the sign-ins and the takes (SignIns).
struct AddressBound {
  int most = 0;
  int perAccount = 0;
  int kept = 0;

  // Whether an account that holds `own` of the address's, and first signed in from the address at
  // the moment `signedIn`, may take one more, where `taken` holds the moment at which the address
  // took each that it holds, in any order.
  bool Allows(std::vector<uint64_t> taken, int own, uint64_t signedIn) const;
};

// When each account first signed in from the address that it signs in from, and when what an
// address bound counts was taken, as moments: numbers that grow with each sign-in and each take,
// however the stand-in's clock stands. Held in memory, one entry an account that signed in while
// the stand-in runs.
class SignIns : public Service {
 public:
  SignIns() = default;
  explicit SignIns(Standin&) {}

  // An account keeps the moment of its first sign-in from the address of its latest.
  void Note(int userId, const std::string& address);
  // The moment of the account's first sign-in from that address; later than every moment when it
  // has none there.
  uint64_t SignedInAt(int userId, const std::string& address) const;
  // A moment for something taken now.
  uint64_t Next() { return ++m_moment; }

 private:
  struct FirstSignIn {
    std::string address;
    uint64_t at = 0;
  };

  std::map<int, FirstSignIn> m_first;
  uint64_t m_moment = 0;
};

}  // namespace varnex::standin

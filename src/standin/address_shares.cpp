#include "standin/address_shares.h"

#include <algorithm>
#include <limits>

namespace varnex::standin {

bool AddressBound::Allows(std::vector<uint64_t> taken, int own, uint64_t signedIn) const {
  if (own >= perAccount) return false;
  const int open = most - kept;
  const auto held = std::ssize(taken);
  if (held < open) return true;
  if (held >= most) return false;
  // The address has held `open` or more since it took the one that made them `open`.
  std::ranges::nth_element(taken, taken.begin() + (open - 1));
  return signedIn < taken.at(open - 1);
}

void SignIns::Note(int userId, const std::string& address) {
  FirstSignIn& first = m_first[userId];
  if (first.at != 0 && first.address == address) return;
  first = {.address = address, .at = Next()};
}

uint64_t SignIns::SignedInAt(int userId, const std::string& address) const {
  const auto found = m_first.find(userId);
  const bool isThere = found != m_first.end() && found->second.address == address;
  return isThere ? found->second.at : std::numeric_limits<uint64_t>::max();
}

}  // namespace varnex::standin

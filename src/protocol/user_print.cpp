#include "protocol/user_print.h"

#include <string>

#include "engine/base/hash.h"
#include "protocol/structure/card.h"
#include "protocol/structure/user.h"

namespace varnex::UserEx {
namespace {

// The sum wraps, as it does on the servers.
Bytes DigestOfSum(std::initializer_list<int> numbers) {
  uint32_t sum = 0;
  for (const int number : numbers) sum += static_cast<uint32_t>(number);
  const std::string digest = Md5(std::to_string(static_cast<int32_t>(sum)));
  return {digest.begin(), digest.end()};
}

}  // namespace

Bytes UserPrintForZudOzori(const structure::User& user) {
  return DigestOfSum({user.userId, user.moneyCharge, user.exp, user.moneyFree});
}

Bytes UserPrintForHeroTicket(const structure::User& user, const structure::TicketInfo& ticket) {
  return DigestOfSum({user.userId, user.exp, ticket.id, ticket.count});
}

}  // namespace varnex::UserEx

#include <cmath>

#include "engine/base/hash.h"
#include "engine/base/strings.h"
#include "protocol/message/account.h"
#include "standin/game/sessions.h"

namespace varnex::standin {
namespace {

using namespace message;
using enum packet::Result;

constexpr int64_t kCodeLifeSeconds = 24 * 60 * 60;
// The two devices may be about ten kilometres apart.
constexpr double kMaxDegreesApart = 0.1;

struct Offer {
  auto Fields() { return std::tie(userId, expiresAt, hasPlace, latitude, longitude, takenBy); }

  int userId = 0;
  int64_t expiresAt = 0;
  bool hasPlace = false;
  double latitude = 0;
  double longitude = 0;
  // The member who used the code.
  std::string takenBy;
};

struct Offers {
  static constexpr const char* kKind = "transfer codes";
  auto Fields() { return std::tie(byDigest); }

  std::map<std::string, Offer> byDigest;
};

std::string DigestOf(const std::string& code) { return Sha256(ToUpper(Trim(code))); }

void IssueCode(const Call& call, const ReqTransferCodeIssue& request,
               ResTransferCodeIssue& answer) {
  Require(request.user_id == call.userId, ERROR_AUTH);
  const int now = call.server.Now();
  auto& offers = call.server.GetStore().Get<Offers>().byDigest;
  std::erase_if(offers, [&](const auto& entry) {
    return entry.second.userId == call.userId || entry.second.expiresAt <= now;
  });
  answer.transferCode =
      RandomCode(ToInt(call.server.Tables().Figure({"DATA_TRANSFER_CODE_LEN", 1})));
  offers[DigestOf(answer.transferCode)] = {call.userId, now + kCodeLifeSeconds,
                                           !request.disableLocationCheck, request.latitude,
                                           request.longitude};
}

template <class Request>
bool IsNear(const Offer& offer, const Request& request) {
  if (!offer.hasPlace || request.disableLocationCheck) return true;
  return std::hypot(offer.latitude - request.latitude, offer.longitude - request.longitude) <=
         kMaxDegreesApart;
}

template <class Request>
void MoveAccountTo(const std::string& member, const Call& call, const Request& request) {
  Require(!IsBlank(request.transferCode) && !request.userName.empty(), ERROR_TRANSFER_NULL_DATA);
  auto& offers = call.server.GetStore().Get<Offers>().byDigest;
  const auto found = offers.find(DigestOf(request.transferCode));
  Require(found != offers.end() && call.server.Now() < found->second.expiresAt,
          ERROR_TRANSFER_NOT_FOUND);
  Offer& offer = found->second;
  // The same member again means that the answer was lost.
  if (offer.takenBy == member) return;
  Require(offer.takenBy.empty(), ERROR_TRANSFER_TRANSFER_DUPLICAION);

  const Account account = call.server.AccountOf(offer.userId);
  Require(account.User().name == request.userName, ERROR_TRANSFER_WRONG_NAME);
  Require(account.User().sno != member, ERROR_TRANSFER_CANT_ITSELF_TRANSFER);
  Require(IsNear(offer, request), ERROR_TRANSFER_LOCATION);
  offer.takenBy = member;
  Sessions::Assign(account, member);
  Sessions::RevokeTicket(account);
}

void Transfer(const Call& call, const ReqTransferAccount& request, ResTransferAccount&) {
  const std::string member = call.Me().User().sno;
  Require(!member.empty(), ERROR_TRANSFER_CANT_TRANSFER);
  MoveAccountTo(member, call, request);
}

// For a member who has no account to sign in with.
template <class Request>
void TransferAtSignUp(const Call& call, const Request& request, packet::Rpc::ResponseOf<Request>&) {
  Sessions::RequireAuthenticated(call, request.sno);
  MoveAccountTo(request.sno, call, request);
}

const bool kRegistered = Handle(IssueCode) && Handle(Transfer) &&
                         Handle(TransferAtSignUp<ReqTransferAccountFirst>, Access::Guest) &&
                         Handle(TransferAtSignUp<ReqTransferAccountFromSalvage>, Access::Guest);

}  // namespace
}  // namespace varnex::standin

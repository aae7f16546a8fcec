#include <numbers>

#include "engine/base/hash.h"
#include "engine/base/strings.h"
#include "protocol/message/account.h"
#include "standin/game/places.h"
#include "standin/game/sessions.h"
#include "standin/guess_limiter.h"

namespace varnex::standin {
namespace {

using namespace message;
using enum packet::Result;

constexpr int64_t kCodeLifeSeconds = 24 * 60 * 60;
// The two devices may be a tenth of a degree of the globe's arc apart, some eleven kilometres.
constexpr double kMaxMetresApart = kEarthMetres * 0.1 * std::numbers::pi / 180;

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

// The wrong codes, names and places that takers enter: those from one address, over every code
// and account, are held to GuessLimiter::kAddressWrong an hour, as friend codes are. A wrong name
// or place of a right code counts against its taker's address alone, never against the code: a
// code of ten characters is found by nobody who has not seen it, so a count at the code would
// only let one who saw it close it to its owner, whose new device then could not take it.
//
// The places of a seen code are paced over all addresses together, as one who knows its name
// tries place after place: an address that has tried a wrong place of the code tries another only
// kPlaceWaitSeconds after its last for each wrong place that all addresses have tried of it. An
// address that has tried none is not held, so the owner's new device, which gives the right place,
// takes the code at once however many have guessed; and in a day, the code's life, one address
// tries 5 places and 19 addresses 19, where each address tried ten an hour.
class TransferGuesses : public Service {
 public:
  static constexpr double kPlaceWaitSeconds = 2 * 60 * 60;

  explicit TransferGuesses(Standin&) {}

  bool MayTryPlace(const std::string& digest, const std::string& address, double now) const {
    const auto code = m_places.find(digest);
    if (code == m_places.end()) return true;
    const auto tried = code->second.lastTryAt.find(address);
    return tried == code->second.lastTryAt.end() ||
           now >= tried->second + code->second.wrong * kPlaceWaitSeconds;
  }

  void WrongPlace(const std::string& digest, const std::string& address, double now) {
    // A code lives a day; a clock set back forgets them all.
    std::erase_if(m_places, [now](const auto& entry) {
      return entry.second.lastWrongAt > now || now - entry.second.lastWrongAt >= kCodeLifeSeconds;
    });
    Places& places = m_places[digest];
    ++places.wrong;
    places.lastWrongAt = now;
    places.lastTryAt[address] = now;
  }

  GuessLimiter limiter{GuessLimiter::kAddressWrong, GuessLimiter::kLongWindowSeconds};

 private:
  struct Places {
    int wrong = 0;
    double lastWrongAt = 0;
    // By address, without the port.
    std::map<std::string, double> lastTryAt;
  };

  // By the code's digest.
  std::map<std::string, Places> m_places;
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

// Whether the taker tells a place of its own, which a code issued with a place needs.
template <class Request>
bool GivesPlace(const Request& request) {
  return !request.disableLocationCheck && IsPlace(request.latitude, request.longitude);
}

// A code issued with its device's place is taken only near there, so only by a device that gives
// its own place, whatever the taker says of itself.
template <class Request>
bool IsNear(const Offer& offer, const Request& request) {
  if (!offer.hasPlace) return true;
  if (!GivesPlace(request) || !IsPlace(offer.latitude, offer.longitude)) return false;
  return MetresBetween(offer.latitude, offer.longitude, request.latitude, request.longitude) <=
         kMaxMetresApart;
}

template <class Request>
void MoveAccountTo(const std::string& member, const Call& call, const Request& request) {
  Require(!IsBlank(request.transferCode) && !request.userName.empty(), ERROR_TRANSFER_NULL_DATA);
  const std::string digest = DigestOf(request.transferCode);
  GuessLimiter& guesses = call.server.Host().Get<TransferGuesses>().limiter;
  const GuessLimiter::Guesser guesser{call.userId, call.peer.Address()};
  const std::string target = "transfer code " + digest;
  const double now = call.server.Host().GetClock().Seconds();
  Require(guesses.MayGuess(guesser, target, now), ERROR_TRANSFER_NOT_FOUND);
  auto& offers = call.server.GetStore().Get<Offers>().byDigest;
  const auto found = offers.find(digest);
  const bool isCodeRight = found != offers.end() && call.server.Now() < found->second.expiresAt;
  // A wrong name is answered as a wrong code, so that nobody learns which codes exist.
  if (!isCodeRight) {
    guesses.Wrong(guesser, target, now);
    throw Refusal(ERROR_TRANSFER_NOT_FOUND);
  }
  if (call.server.AccountOf(found->second.userId).User().name != request.userName) {
    guesses.WrongOfGuesser(guesser, target, now);
    throw Refusal(ERROR_TRANSFER_NOT_FOUND);
  }
  Offer& offer = found->second;
  // The same member again means that the answer was lost.
  if (offer.takenBy == member) return;
  Require(offer.takenBy.empty(), ERROR_TRANSFER_TRANSFER_DUPLICAION);

  const Account account = call.server.AccountOf(offer.userId);
  Require(account.User().sno != member, ERROR_TRANSFER_CANT_ITSELF_TRANSFER);
  // A wrong place is a wrong guess too, or the place of a code whose name is known would be found
  // by trying place after place; and it holds back the next places of the code that any address
  // that has tried one tries. A taker that gives no place learns nothing of it.
  TransferGuesses& places = call.server.Host().Get<TransferGuesses>();
  const bool triesPlace = offer.hasPlace && GivesPlace(request);
  Require(!triesPlace || places.MayTryPlace(digest, guesser.address, now),
          ERROR_TRANSFER_NOT_FOUND);
  if (!IsNear(offer, request)) {
    guesses.WrongOfGuesser(guesser, target, now);
    if (triesPlace) places.WrongPlace(digest, guesser.address, now);
    throw Refusal(ERROR_TRANSFER_LOCATION);
  }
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
  Sessions::ForgetAuthenticatedElsewhere(call, request.sno);
}

const bool kRegistered = Handle(IssueCode) && Handle(Transfer) &&
                         Handle(TransferAtSignUp<ReqTransferAccountFirst>, Access::Guest) &&
                         Handle(TransferAtSignUp<ReqTransferAccountFromSalvage>, Access::Guest);

}  // namespace
}  // namespace varnex::standin

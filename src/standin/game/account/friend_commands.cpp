// Finding players: by name, by the server's suggestions, and by friend code.

#include "engine/base/strings.h"
#include "masterdata/records/tunable_rules.h"
#include "masterdata/records/vocabulary/mission_ids.h"
#include "protocol/message/account.h"
#include "protocol/message/friend.h"
#include "protocol/structure/follow.h"
#include "standin/address_shares.h"
#include "standin/game/commands.h"
#include "standin/game/limits.h"
#include "standin/game/missions/missions.h"
#include "standin/guess_limiter.h"

namespace varnex::standin {
namespace {

using namespace message;

constexpr size_t kMostFound = 50;
constexpr int kMostSuggested = 50;
constexpr int kPopularFollowers = 5;
constexpr int kNewcomerLevel = 3;
constexpr int kSecondsAnHour = 3600;

// When the player's friend code last changed; 0 for never.
struct FriendCodes {
  static constexpr const char* kKind = "friend_codes";
  auto Fields() { return std::tie(lastChange); }

  int lastChange = 0;
};

// Who holds each friend code, by the code's number (CodeNumber), so that a code is found without
// reading every account.
struct FriendCodeOwner {
  static constexpr const char* kKind = "friend_code_owner";
  auto Fields() { return std::tie(userId); }

  int userId = 0;
};

// The store keeps the owners of the codes from this version on; one from before notes them as the
// stand-in starts.
struct FriendCodeIndex {
  static constexpr const char* kKind = "friend_code_index";
  auto Fields() { return std::tie(version); }

  int version = 0;
};
constexpr int kIndexVersion = 1;

// The wrong friend codes that players enter: those from one address, over every code and
// account, are held to GuessLimiter::kAddressWrong an hour, half of them kept for the address's
// accounts of before (GuessLimiter::kHalfKept).
class CodeGuesses : public Service {
 public:
  explicit CodeGuesses(Standin&) {}

  GuessLimiter limiter{GuessLimiter::kAddressWrong, GuessLimiter::kLongWindowSeconds,
                       GuessLimiter::kHalfKept};
};

// A code's letters as a number, five bits each; none for a code that no account can hold.
std::optional<int64_t> CodeNumber(std::string_view code) {
  constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  constexpr size_t kMostLetters = 12;
  if (code.empty() || code.size() > kMostLetters) return std::nullopt;
  int64_t number = 1;
  for (const char letter : code) {
    const size_t at = kAlphabet.find(letter);
    if (at == std::string_view::npos) return std::nullopt;
    number = number << 5 | static_cast<int64_t>(at);
  }
  return number;
}

void NoteCode(Store& store, int userId, const std::string& code) {
  if (const auto number = CodeNumber(code)) store.Get<FriendCodeOwner>(*number).userId = userId;
}

void NoteNewAccountsCode(const Account& account) {
  NoteCode(account.Server().GetStore(), account.Id(), account.User().friendCode);
}

// Notes, once, the codes of the accounts of a store from before the index.
void IndexCodes(Standin& standin) {
  GameServer& server = standin.Get<GameServer>();
  server.GetStore().Transaction([&] {
    int& version = server.GetStore().Get<FriendCodeIndex>().version;
    if (version >= kIndexVersion) return;
    version = kIndexVersion;
    for (const int id : server.UserIds()) {
      NoteCode(server.GetStore(), id, server.AccountOf(id).User().friendCode);
    }
  });
}

// The account that holds the code; 0 for none.
int OwnerOf(GameServer& server, const std::string& code) {
  const auto number = CodeNumber(code);
  if (!number || !server.GetStore().Has<FriendCodeOwner>(*number)) return 0;
  const int userId = server.GetStore().Get<FriendCodeOwner>(*number).userId;
  const bool holds =
      server.HasAccount(userId) && server.AccountOf(userId).User().friendCode == code;
  return holds ? userId : 0;
}

enum RecommendType { kSameHero = 1, kCloseRank, kFellowPlayer, kNewcomer, kPopular };

bool IsLinkedAgainst(const Relations& mine, int userId) {
  return mine.blocks.contains(userId) || mine.blockedBy.contains(userId);
}

void SearchUser(const Call& call, const ReqSearchUser& request, ResSearchUser& answer) {
  const std::string words = ToLower(Trim(request.words));
  Require(!words.empty());
  const Relations& mine = call.Me().State<Relations>();
  std::vector<int> found;
  call.server.VisitUsersNamed(words, [&](int id) {
    if (id != call.userId && !mine.blockedBy.contains(id)) found.push_back(id);
    return found.size() < kMostFound;
  });
  for (const int id : found) answer.profile.push_back(call.server.AccountOf(id).Profile());
}

int RecommendTypeOf(const Account& me, const Account& other) {
  const structure::User& mine = me.User();
  const structure::User& theirs = other.User();
  if (mine.mainHeroId != 0 && mine.mainHeroId == theirs.mainHeroId) return kSameHero;
  const int rankGap = static_cast<int>(mine.battleRank) - static_cast<int>(theirs.battleRank);
  if (std::abs(rankGap) <= 1) return kCloseRank;
  if (std::ssize(other.State<Relations>().followers) >= kPopularFollowers) return kPopular;
  if (other.Level().level <= kNewcomerLevel) return kNewcomer;
  return kFellowPlayer;
}

// Players who have signed up and whom the caller neither follows nor is kept from, the last seen
// first: as many as asked, up to kMostSuggested, and within an answer's budget.
void GetRecommendUser(const Call& call, const ReqGetRecommendUser& request,
                      ResGetRecommendUser& answer) {
  Require(request.limit >= 0);
  const int limit = std::min(request.limit, kMostSuggested);
  const Account me = call.Me();
  const Relations& mine = me.State<Relations>();
  std::vector<int> candidates;
  call.server.VisitUsersBySignIn([&](int id) {
    if (std::ssize(candidates) == limit) return false;
    // An account made for data recovery has no name until its member signs up: nobody to follow.
    if (id != call.userId && !mine.follows.contains(id) && !IsLinkedAgainst(mine, id) &&
        !call.server.AccountOf(id).User().name.empty()) {
      candidates.push_back(id);
    }
    return true;
  });
  AnswerBudget budget;
  for (const int id : candidates) {
    const Account other = call.server.AccountOf(id);
    auto suggested = MakePtr<ResGetRecommendUser::RecommendUser>(RecommendTypeOf(me, other),
                                                                 nullptr, other.Profile());
    if (!budget.Take(*suggested)) break;
    answer.recommendUser.push_back(std::move(suggested));
  }
}

int CodeLength(const Call& call) {
  return ToInt(call.server.Tables().Figure({"FRIEND_CODE_PARAM", 2}));
}

bool IsCodeTaken(const Call& call, const std::string& code) {
  return OwnerOf(call.server, code) != 0;
}

// A new code, unless the last change is younger than the period.
void ChangeFriendCode(const Call& call, const ReqChangeFriendCode&, ResChangeFriendCode& answer) {
  FriendCodes& codes = call.Me().State<FriendCodes>();
  const int period = ToInt(call.server.Tables().Figure({"FRIEND_CODE_PARAM", 1})) * kSecondsAnHour;
  answer.lasteUpdateDate = codes.lastChange;
  if (codes.lastChange != 0 && call.server.Now() < codes.lastChange + period) return;
  std::string code;
  do {
    code = RandomCode(CodeLength(call));
  } while (IsCodeTaken(call, code));
  if (const auto old = CodeNumber(call.Me().User().friendCode)) {
    call.server.GetStore().Erase<FriendCodeOwner>(*old);
  }
  call.Me().User().friendCode = code;
  NoteCode(call.server.GetStore(), call.userId, code);
  codes.lastChange = call.server.Now();
  answer.friendCode = code;
  answer.lasteUpdateDate = codes.lastChange;
}

// Whether `from` did not follow `to` before.
bool Follow(const Call& call, const Account& from, const Account& to) {
  Relations& theirs = from.State<Relations>();
  if (theirs.follows.contains(to.Id())) return false;
  PackedTables& tables = call.server.Tables();
  const int limit = FollowLimit(tables.Reader(), ToInt(theirs.followers.size()));
  Require(std::ssize(theirs.follows) < limit);
  theirs.follows.insert(to.Id());
  to.State<Relations>().followers.insert(from.Id());
  return true;
}

// The code's owner and the caller follow each other. The caller's new follow counts towards the
// caller's missions; the owner did nothing.
void FriendInvite(const Call& call, const ReqFriendInvite& request, ResFriendInvite& answer) {
  const std::string code = ToUpper(Trim(request.friendCode));
  Require(std::ssize(code) == CodeLength(call), packet::Result::ERROR_FRIEND_INVITE_INVLID_CODE);
  const Account me = call.Me();
  GuessLimiter& guesses = call.server.Host().Get<CodeGuesses>().limiter;
  const GuessLimiter::Guesser guesser =
      GuessLimiter::Of(call.server.Host().Get<SignIns>(), call.userId, call.peer.Address());
  const std::string target = "friend code " + code;
  const double now = call.server.Host().GetClock().Seconds();
  Require(guesses.MayGuess(guesser, target, now), packet::Result::ERROR_FRIEND_INVITE_INVLID_CODE);
  const int ownerId = OwnerOf(call.server, code);
  if (ownerId == 0) {
    guesses.Wrong(guesser, target, now);
    throw Refusal(packet::Result::ERROR_FRIEND_INVITE_NOT_FOUND);
  }
  Require(ownerId != me.Id(), packet::Result::ERROR_FRIEND_INVITE_NOT_FOUND);
  const Account owner = call.server.AccountOf(ownerId);
  Require(!IsLinkedAgainst(me.State<Relations>(), ownerId));
  const bool isNewFollow = Follow(call, me, owner);
  Follow(call, owner, me);
  if (isNewFollow) CountMissionDeed(me, MASTER_MISSION_ID::TYPE_FOLLOW);
  if (request.favoriteFlg) me.State<Relations>().favourites.insert(ownerId);
  answer.followUser = owner.PublicUserRecord();
  answer.followUserProfile = MakePtr<structure::UserFollowProfile>(
      owner.Profile(), me.State<Relations>().favourites.contains(ownerId));
}

const bool kRegistered = Handle(SearchUser) && Handle(GetRecommendUser) &&
                         Handle(ChangeFriendCode) && Handle(FriendInvite) &&
                         OnAccountCreated(NoteNewAccountsCode) &&
                         RegisterServiceStarter(IndexCodes);

}  // namespace
}  // namespace varnex::standin

// Finding players: by name, by the server's suggestions, and by friend code.

#include "engine/base/strings.h"
#include "masterdata/records/tunable_rules.h"
#include "masterdata/records/vocabulary/mission_ids.h"
#include "protocol/message/account.h"
#include "protocol/message/friend.h"
#include "protocol/structure/follow.h"
#include "standin/game/commands.h"
#include "standin/game/missions/missions.h"

namespace varnex::standin {
namespace {

using namespace message;

constexpr size_t kMostFound = 50;
constexpr int kPopularFollowers = 5;
constexpr int kNewcomerLevel = 3;
constexpr int kSecondsAnHour = 3600;

// When the player's friend code last changed; 0 for never.
struct FriendCodes {
  static constexpr const char* kKind = "friend_codes";
  auto Fields() { return std::tie(lastChange); }

  int lastChange = 0;
};

enum RecommendType { kSameHero = 1, kCloseRank, kFellowPlayer, kNewcomer, kPopular };

bool IsLinkedAgainst(const Relations& mine, int userId) {
  return mine.blocks.contains(userId) || mine.blockedBy.contains(userId);
}

void SearchUser(const Call& call, const ReqSearchUser& request, ResSearchUser& answer) {
  const std::string words = ToLower(Trim(request.words));
  Require(!words.empty());
  const Relations& mine = call.Me().State<Relations>();
  for (const int id : call.server.UserIds()) {
    if (answer.profile.size() == kMostFound) break;
    if (id == call.userId || mine.blockedBy.contains(id)) continue;
    const Account other = call.server.AccountOf(id);
    if (Contains(ToLower(other.User().name), words)) answer.profile.push_back(other.Profile());
  }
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

// Players whom the caller neither follows nor is kept from, the last seen first.
void GetRecommendUser(const Call& call, const ReqGetRecommendUser& request,
                      ResGetRecommendUser& answer) {
  Require(request.limit >= 0);
  const Account me = call.Me();
  const Relations& mine = me.State<Relations>();
  std::vector<Account> candidates;
  for (const int id : call.server.UserIds()) {
    if (id != call.userId && !mine.follows.contains(id) && !IsLinkedAgainst(mine, id)) {
      candidates.push_back(call.server.AccountOf(id));
    }
  }
  std::ranges::stable_sort(candidates, std::greater{},
                           [](const Account& account) { return account.User().lastLogin; });
  for (const Account& other : candidates) {
    if (std::ssize(answer.recommendUser) == request.limit) break;
    answer.recommendUser.push_back(MakePtr<ResGetRecommendUser::RecommendUser>(
        RecommendTypeOf(me, other), nullptr, other.Profile()));
  }
}

int CodeLength(const Call& call) {
  return ToInt(call.server.Tables().Figure({"FRIEND_CODE_PARAM", 2}));
}

bool IsCodeTaken(const Call& call, const std::string& code) {
  for (const int id : call.server.UserIds()) {
    if (call.server.AccountOf(id).User().friendCode == code) return true;
  }
  return false;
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
  call.Me().User().friendCode = code;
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
  int ownerId = 0;
  for (const int id : call.server.UserIds()) {
    if (call.server.AccountOf(id).User().friendCode == code) ownerId = id;
  }
  Require(ownerId != 0 && ownerId != me.Id(), packet::Result::ERROR_FRIEND_INVITE_NOT_FOUND);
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
                         Handle(ChangeFriendCode) && Handle(FriendInvite);

}  // namespace
}  // namespace varnex::standin

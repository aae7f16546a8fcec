// Tournaments: creating, finding, joining and leaving them, their comments and their chat.
#include <algorithm>
#include <ranges>

#include "engine/base/strings.h"
#include "masterdata/records/packed_tables.h"
#include "masterdata/records/rows/arena_rows.h"
#include "masterdata/records/rows/general_rows.h"
#include "masterdata/records/tunable_rules.h"
#include "protocol/message/competition.h"
#include "protocol/message/competition_chat.h"
#include "protocol/structure/user.h"
#include "standin/address_shares.h"
#include "standin/game/account/account_facts.h"
#include "standin/game/account/maintenance.h"
#include "standin/game/commands.h"
#include "standin/game/ledger.h"
#include "standin/game/limits.h"
#include "standin/game/rooms/rule_lists.h"
#include "standin/game/tournaments/listed_rooms.h"
#include "standin/game/tournaments/tournament_rules.h"
#include "standin/game/tournaments/tournaments.h"
#include "standin/guess_limiter.h"
#include "standin/store/store.h"

namespace varnex::standin {
namespace {

using namespace message;
using common::CompetitionState;
using common::CompetitionTeam;
using packet::Result;

constexpr int kSecondsPerMinute = 60;
constexpr size_t kSearchIdLength = 8;
// Checked by IsPassword when a tournament is made. A password is either empty, which leaves the
// tournament open, or exactly this long.
constexpr size_t kPasswordDigits = 4;

Tournaments& TournamentsOf(const Call& call) { return call.server.Host().Get<Tournaments>(); }

// The wrong passwords that players type at each tournament: five within five minutes of the
// stand-in's clock lock the player out of that tournament's password until the oldest is that old;
// of an address's, the last are kept for its accounts of before (GuessLimiter::kPasswordShare).
class PasswordGuesses : public Service {
 public:
  explicit PasswordGuesses(Standin&) {}

  // One limiter serves all the tournaments. The target string that CheckPassword builds from the
  // room number keeps the counts of one tournament apart from those of another.
  GuessLimiter limiter{5, 5 * 60, GuessLimiter::kPasswordShare};
};

// Lets the player into a protected tournament once the typed password is right. Wrong ones count
// towards a lockout, in which the player's guesses there are refused without being tried.
void CheckPassword(const Call& call, TournamentDocument& tournament, int roomId,
                   const std::string& typed) {
  const common::CompetitionRoom& room = *tournament.room;
  // A player who passed once is let through whatever is typed now, so joining after a successful
  // check, or again after a cancelled entry, needs no password.
  if (!room.isNeedPassword || tournament.passedPassword.contains(call.userId)) return;
  // Refused before the limiter is asked, so sending no password doesn't count as a wrong guess.
  Require(!typed.empty(), Result::ERROR_COMPE_INCORRECT_PASSWORD);
  GuessLimiter& guesses = call.server.Host().Get<PasswordGuesses>().limiter;
  const std::string target = "tournament " + std::to_string(roomId);
  const double now = call.server.Host().GetClock().Seconds();
  const GuessLimiter::Guesser guesser =
      GuessLimiter::Of(call.server.Host().Get<SignIns>(), call.userId, call.peer.Address());
  // This comes before the comparison: a locked-out player gets the same refusal for a right
  // password as for a wrong one, and so learns nothing from guessing on.
  Require(guesses.MayGuess(guesser, target, now), Result::ERROR_COMPE_RESTRICT_USER);
  // The wrong guess has to be recorded before the refusal is thrown, which is why this isn't a
  // plain Require.
  if (typed != room.password) {
    guesses.Wrong(guesser, target, now);
    throw Refusal(Result::ERROR_COMPE_INCORRECT_PASSWORD);
  }
  guesses.Right(guesser, target);
  // Kept in the tournament itself, not in the limiter, so the early return above finds it on the
  // player's next call.
  tournament.passedPassword.insert(call.userId);
}

// What this answers changes a new tournament in several ways: more terms to choose from, a start
// time given outright, prizes at no cost and the official mark.
bool IsOperation(const Account& account) {
  return account.State<AccountFacts>().innerAccountType ==
         common::InnerAccountType::INNER_ACCOUNT_TYPE_OPERATION;
}

// Whole numbers from param1 on, up to the first below 1.
std::vector<int> OptionsOf(GameServer& server, std::string_view key) {
  std::vector<int> options;
  for (int param = 1; param <= kTunableParams; ++param) {
    const float value = server.Tables().Figure({key, param});
    // The list ends at the first gap. Figures of 30, 60, 0 and 90 give 30 and 60, and the 90 is
    // never read. The cast drops fractions, so 1.5 becomes 1.
    if (value < 1) break;
    options.push_back(static_cast<int>(value));
  }
  return options;
}

// An empty list offers nothing, so a key whose first figure is below 1 makes CheckRoomSettings
// refuse whatever value was asked for.
bool IsOffered(const std::vector<int>& options, int value) {
  return std::ranges::find(options, value) != options.end();
}

// "0420" passes, while "420" and "12a4" do not. The digits stay text throughout, so leading zeros
// count when CheckPassword compares them.
bool IsPassword(const std::string& password) {
  return password.empty() ||
         (password.size() == kPasswordDigits &&
          std::ranges::all_of(password, [](char c) { return c >= '0' && c <= '9'; }));
}

// The sum of the costs of the chosen rewards, from the prize table. Refuses an unknown or hidden
// prize, an empty slot and a prize chosen twice.
int PriceOf(GameServer& server, const std::vector<Ptr<common::CompetitionReward>>& prizes) {
  int price = 0;
  std::set<int> chosen;
  for (const Ptr<common::CompetitionReward>& prize : prizes) {
    // The null test must come first, as the insert reads the prize. Only the id goes into the set:
    // id 3 with index 1 and then id 3 with index 2 is refused as a repeat.
    Require(prize && chosen.insert(prize->id).second);
    const CompeRewardRow* row = server.Tables().Find(&CompeRewardRow::id, prize->id);
    // The row is tested before it is read, since an unknown id finds none. A reward id of 0 marks
    // an empty slot of the prize.
    Require(row && row->hide < 1 && row->GetRewardIdByIndex(prize->rewardIndex) != 0);
    price += row->GetCostByIndex(prize->rewardIndex);
  }
  return price;
}

// Checks the request without changing anything, and runs before money is spent or a room number is
// taken. It also guarantees that no prize pointer is null, which the copying loop in
// CreateCompetition relies on, for official tournaments too.
void CheckRoomSettings(const Call& call, const ReqCreateCompetition& request, bool isOperation) {
  GameServer& server = call.server;
  const common::CompetitionRoom& room = *request.room;
  // A figure below 1 means that the length has no limit; the comment and chat limits further down
  // work the same way.
  const int nameLimit = static_cast<int>(server.Tables().Figure({"COMPE_TEXT_LIMIT", 1}));
  // The length is counted in UTF-16 units, not in the bytes of the string, so a character outside
  // the basic plane counts as two.
  Require(PassesWordCheck(server, room.name) &&
          (nameLimit < 1 || Utf16Length(room.name) <= nameLimit) &&
          !HasControlCharacters(room.name, Lines::One));
  std::vector<int> terms = OptionsOf(server, "COMPE_SELECT_COMPE_TIME");
  // The extra terms are added to the ordinary ones, so an operation account may still choose any
  // term that a player could.
  if (isOperation)
    std::ranges::copy(OptionsOf(server, "COMPE_SELECT_COMPE_TIME_ADMIN"),
                      std::back_inserter(terms));
  Require(IsOffered(terms, room.competitionTermMinutes));
  // An operation account is not held to these delays, because its start comes from
  // competitionStartTime and startAfterMinutes goes unread.
  if (!isOperation)
    Require(IsOffered(OptionsOf(server, "COMPE_SELECT_ENTRY_TIME"), request.startAfterMinutes));
  Require(IsOffered(OptionsOf(server, "COMPE_SELECT_CAPACITY"), room.capacity));
  Require(room.distType == common::TeamDistributeType::DIST_RANDOM ||
          room.distType == common::TeamDistributeType::DIST_POSSIBLE_GUILD);
  const int lowest = static_cast<int>(server.Tables().Figure(Tunables::kCompeLowestRank));
  const int highest = static_cast<int>(server.Tables().Figure({"BATTLE_RANK_LIMIT", 1}));
  // Both ends are inclusive and may be equal. If the table allows 1 to 50, then 10 to 20 and 10 to
  // 10 pass, while 20 to 10 and 40 to 60 are refused.
  Require(lowest <= room.rankLimitLower && room.rankLimitLower <= room.rankLimitUpper &&
          room.rankLimitUpper <= highest);
  Require(IsPassword(room.password));
  // An official tournament's prizes cost nothing, and are no more than the table's either.
  Require(room.rewardList.size() <= server.Tables().Rows<CompeRewardRow>().size() &&
          std::ranges::all_of(room.rewardList, [](const auto& prize) { return prize != nullptr; }));
}

// Tournaments that one player may make within an hour, dissolved ones included.
constexpr int kMostMadeAnHour = 10;
constexpr int kSecondsPerHour = 60 * 60;

// The address and the account that each open tournament was made from. Fresh accounts are cheap,
// so one machine holds no more open tournaments than some seven owners, and a few machines no more
// than a small share of those that the game holds; of an address's, the last kKeptPerAddress are,
// once the rest are open, for accounts that had signed in from there before (AddressBound), so
// that a neighbour on a player's address fills them only with as many accounts of before. Kept in
// memory alone: a stand-in started again counts anew.
class TournamentMakers : public Service {
 public:
  static constexpr int kMostPerAddress = 20;
  static constexpr int kKeptPerAddress = 5;
  // How long one refused a kept one waits for the next before those behind it (WaitingShares).
  static constexpr double kWaitSeconds = 10 * 60;

  explicit TournamentMakers(Standin& standin) : m_signIns(standin.Get<SignIns>()) {}

  // Forgets the tournaments that are over; `live` is in ascending order. An account owns
  // `perAccount` at most.
  bool MayMake(const std::string& address, int userId, int perAccount,
               const std::vector<int>& live) {
    // Places are given back here and not when a tournament ends, so this has to run before the
    // address's holdings are counted below. The binary search is why `live` must be sorted: in an
    // unsorted list an open tournament could be missed and its place given away.
    m_from.LetGoIf([&](int64_t roomId) {
      return !std::ranges::binary_search(live, static_cast<int>(roomId));
    });
    const AddressBound bound{
        .most = kMostPerAddress, .perAccount = perAccount, .kept = kKeptPerAddress};
    // A yes enters nothing into m_from. The caller must follow it with Made once the tournament
    // exists, or the place is never counted.
    return m_signIns.MayTake("tournaments", kWaitSeconds, bound, address, userId,
                             m_from.TakenFrom(address));
  }
  // The room must also be among the live ones by the next MayMake, which drops the entries that it
  // doesn't find there.
  void Made(int roomId, const std::string& address, int userId) {
    m_from.Took(roomId, address, userId, m_signIns.Next());
  }

 private:
  SignIns& m_signIns;
  AddressHolders m_from;
};

// Refuses a tournament past what one player may own at once (as many as one may join,
// "COMPE_JOIN_LIMIT") or make within the hour, or past the open ones that the game holds or that
// the player's address may hold.
void CheckMayMake(const Call& call) {
  GameServer& server = call.server;
  // Read once and used twice: its size is held against the limit of the whole game, and the list
  // itself tells TournamentMakers which places are free again.
  const std::vector<int> live = LiveTournamentIds(server);
  Require(live.size() < kMostOpenTournaments, Result::ERROR_COMPE_CREATE_CAPACITY_OVER_GAME);
  const int limit = static_cast<int>(server.Tables().Figure({"COMPE_JOIN_LIMIT", 1}));
  int owned = 0;
  for (const int roomId : PlayerTournamentIds(server, call.userId)) {
    const TournamentDocument& tournament = server.GetStore().Read<TournamentDocument>(roomId);
    // The player's list also holds tournaments that others made, so the maker is compared. The
    // room is tested first, as a document without one can't be read further.
    if (tournament.room && tournament.room->createUserId == call.userId &&
        !IsOver(server, tournament))
      ++owned;
  }
  Require(limit < 1 || owned < limit, Result::ERROR_COMPE_CREATE_CAPACITY_OVER_SELF);
  // Without a join limit, one account may hold as much as its whole address. A limit of 3 gives 3
  // here, and a limit of 0 gives 20.
  const int perAccount = limit < 1 ? TournamentMakers::kMostPerAddress : limit;
  Require(server.Host().Get<TournamentMakers>().MayMake(call.peer.Address(), call.userId,
                                                        perAccount, live),
          Result::ERROR_COMPE_CREATE_CAPACITY_OVER_GAME);
  std::vector<int>& made = server.GetStore().Get<PlayerTournaments>(call.userId).madeAt;
  const int now = server.Now();
  // Times ahead of the clock go too, as they would otherwise count for longer than an hour after
  // the clock was set back. With now at 10000, 6400 and 10001 are dropped and 6401 stays.
  std::erase_if(made, [now](int at) { return at <= now - kSecondsPerHour || at > now; });
  Require(std::ssize(made) < kMostMadeAnHour, Result::ERROR_COMPE_CREATE_CAPACITY_OVER_SELF);
  // The last step, so an attempt that one of the limits above refused doesn't use up one of the
  // hour's ten.
  made.push_back(now);
}

void CreateCompetition(const Call& call, const ReqCreateCompetition& request,
                       ResCreateCompetition& answer) {
  // CheckRoomSettings reads through this pointer at once, so the test has to precede it.
  Require(request.room != nullptr);
  const Account me = call.Me();
  const bool isOperation = IsOperation(me);
  CheckRoomSettings(call, request, isOperation);
  const Ptr<common::BattleRegulationList> rules =
      EditorRuleList(call.server, request.regulationList);
  const common::CompetitionRoom& asked = *request.room;
  const int now = call.server.Now();
  // Players choose a delay, operation accounts a moment. At 1000, a delay of 30 minutes starts the
  // tournament at 1000 + 30 * 60 = 2800.
  const int start = isOperation ? asked.competitionStartTime
                                : now + request.startAfterMinutes * kSecondsPerMinute;
  // In practice this holds back only operation accounts, since each delay offered to players is at
  // least one minute.
  Require(start > now, Result::ERROR_COMPE_START_DATE_PAST);
  // A host who plays must fit the ranks of their own tournament. It is settled here, before
  // anything is paid, because the host is only added as a member at the very end.
  if (asked.isJoinHost) CheckMayJoin(call.server, me, asked.rankLimitLower, asked.rankLimitUpper);
  CheckMayMake(call);

  const int price = isOperation ? 0 : PriceOf(call.server, asked.rewardList);
  Ledger ledger(me);
  if (price > 0) ledger.SpendPaidMoney(price);

  const int roomId = call.server.GetStore().NextNumber("tournament");
  TournamentDocument& tournament = call.server.GetStore().Get<TournamentDocument>(roomId);
  // The room is built field by field and the request's own is not kept, so what the server
  // decides, such as the number, the maker and the official mark, can't be set by the client.
  auto room = MakePtr<common::CompetitionRoom>();
  room->roomId = roomId;
  room->password = asked.password;
  room->name = asked.name;
  room->searchId = RandomCode(kSearchIdLength);
  room->distType = asked.distType;
  room->createUserId = call.userId;
  // Derived from the password and not taken from the request, so the flag that CheckPassword goes
  // by agrees with the password stored.
  room->isNeedPassword = !asked.password.empty();
  room->capacity = asked.capacity;
  room->isJoinHost = asked.isJoinHost;
  room->competitionStartTime = start;
  room->competitionTermMinutes = asked.competitionTermMinutes;
  for (const Ptr<common::CompetitionReward>& prize : asked.rewardList) {
    room->rewardList.push_back(MakePtr<common::CompetitionReward>(
        common::CompetitionReward{.id = prize->id, .rewardIndex = prize->rewardIndex}));
  }
  room->joinRank = asked.rankLimitLower;
  room->regulationList = rules;
  room->isOfficial = isOperation;
  room->sponsorUserName = me.User().name;
  room->rankLimitLower = asked.rankLimitLower;
  room->rankLimitUpper = asked.rankLimitUpper;
  room->sponsorOsType = asked.sponsorOsType;
  const int audienceLimit = static_cast<int>(call.server.Tables().Figure({"COMPE_WATCH_PARAM", 5}));
  // An audience size out of range is adjusted, not refused: with a limit of 100, 500 becomes 100
  // and -3 becomes 0.
  room->audienceUserLimit = std::clamp(asked.audienceUserLimit, 0, audienceLimit);
  tournament.room = room;
  // Remembers what the maker paid, which is 0 for an official tournament or one without prizes.
  tournament.paidCharge = price;
  NoteLive(call.server, roomId);
  call.server.Host().Get<TournamentMakers>().Made(roomId, call.peer.Address(), call.userId);
  // Noted for the maker even if they don't play, since CheckMayMake finds the tournaments that a
  // player owns through this list.
  NoteTournamentOf(call.server, call.userId, roomId);
  if (asked.isJoinHost) answer.team = AddMember(call.server, tournament, call.userId);

  TournamentsOf(call).Touch();
  answer.roomId = roomId;
  // Read after the ledger has spent the price, so the client is shown the balance that is left.
  answer.moneyCharge = me.User().moneyCharge;
  answer.moneyFree = me.User().moneyFree;
  answer.searchId = room->searchId;
}

void GetCompetitionList(const Call& call, const ReqGetCompetitionList&,
                        ResGetCompetitionList& answer) {
  RoomList rooms(call.server, call.userId);
  rooms.AddListed();
  answer.maintenanceData = PlannedMaintenance(call.server);
  rooms.WriteInto(answer);
}

void SearchCompetition(const Call& call, const ReqSearchCompetition& request,
                       ResSearchCompetition& answer) {
  const std::string wanted = Trim(request.searchStr);
  // Needed because an empty string is found in every name: a search for blanks alone would
  // otherwise list all the rooms. It answers with an empty list, not an error.
  if (wanted.empty()) return;
  RoomList rooms(call.server, call.userId);
  rooms.AddListed([&](const TournamentDocument& tournament) {
    const common::CompetitionRoom& room = *tournament.room;
    // The id must match whole, the name only in part, and both with the same upper and lower case.
    // Half of a search id finds nothing unless a name happens to contain it.
    return room.searchId == wanted || room.name.find(wanted) != std::string::npos;
  });
  rooms.WriteInto(answer);
}

void GetJoinCompetition(const Call& call, const ReqGetJoinCompetition&,
                        ResGetJoinCompetition& answer) {
  for (const int roomId : PlayerTournamentIds(call.server, call.userId)) {
    const TournamentDocument& tournament = call.server.GetStore().Read<TournamentDocument>(roomId);
    if (!tournament.room) continue;
    if (!tournament.isDissolved && IsFollowing(tournament, call.userId))
      answer.joinRoomList.push_back(RoomFor(call.server, tournament, call.userId));
  }
}

void GetCompetitionInfo(const Call& call, const ReqGetCompetitionInfo& request,
                        ResGetCompetitionInfo& answer) {
  TournamentDocument& tournament = TournamentOf(call.server, request.roomId);
  // Only the owner still reads a dissolved tournament, for the balance that it gave back.
  Require(!tournament.isDissolved || tournament.room->createUserId == call.userId,
          Result::ERROR_COMPE_ALREADY_DISSOLVE);
  // Done before the answer is filled, so that a tournament whose results are due is shown with
  // them.
  Settle(call.server, tournament);
  FillInfo(call.server, tournament, call.userId, request.isNeedGuildInfo, answer);
  // Comes last, so a refused player doesn't start to follow the room. LeaveCompetitionRoom ends it
  // again.
  TournamentsOf(call).Follow(request.roomId, call.userId);
}

void LeaveCompetitionRoom(const Call& call, const ReqLeaveCompetitionRoom&,
                          ResLeaveCompetitionRoom&) {
  TournamentsOf(call).Unfollow(call.userId);
}

void CheckCompetitionPassword(const Call& call, const ReqCheckCompetitionPassword& request,
                              ResCheckCompetitionPassword&) {
  TournamentDocument& tournament = TournamentOf(call.server, request.roomId);
  Require(!tournament.isDissolved, Result::ERROR_COMPE_ALREADY_DISSOLVE);
  // Success is remembered in the tournament, so JoinCompetition doesn't ask this player for the
  // password again.
  CheckPassword(call, tournament, request.roomId, request.password);
}

void JoinCompetition(const Call& call, const ReqJoinCompetition& request,
                     ResJoinCompetition& answer) {
  TournamentDocument& tournament = TournamentOf(call.server, request.roomId);
  const common::CompetitionRoom& room = *tournament.room;
  Require(!tournament.isDissolved, Result::ERROR_COMPE_ALREADY_DISSOLVE);
  Require(PhaseOf(call.server, tournament, call.server.Now()) == CompetitionState::STATE_RECRUIT,
          Result::ERROR_COMPE_ALREADY_START);
  // A maker who chose not to play when creating the tournament can't join it later.
  Require(room.createUserId != call.userId || room.isJoinHost);
  // A member who sends this again skips the password, capacity and rank checks and is neither
  // added nor announced twice, but still gets the full answer below.
  if (!MemberOf(tournament, call.userId)) {
    CheckPassword(call, tournament, request.roomId, request.password);
    // Counted over all the teams together. With a capacity of 32, the player who finds 31 members
    // gets in and the next is refused.
    Require(CountOnTeam(tournament, CompetitionTeam::TEAM_ALL) < room.capacity,
            Result::ERROR_COMPE_CAPACITY_OVER);
    CheckMayJoin(call.server, call.Me(), room.rankLimitLower, room.rankLimitUpper);
    // CheckPassword returns early for an open tournament without noting anything, so this is where
    // its members are entered too.
    tournament.passedPassword.insert(call.userId);
    answer.team = AddMember(call.server, tournament, call.userId);
    PushMemberChange(call.server, tournament, call.userId,
                     PshMemberListUpdate::EventType::EVENT_TYPE_MEMBERIN);
  }
  answer.room = RoomFor(call.server, tournament, call.userId);
  // Serves both paths: for a player who was a member already, the team hasn't been set yet. The
  // member can't be null here, having been either found or just added.
  answer.team = MemberOf(tournament, call.userId)->team;
  for (const TournamentMember& member : tournament.members)
    answer.memberList.push_back(MemberProfile(call.server, member));
  answer.recentChatList = ChatFor(call.server, tournament, call.userId);
}

void JoinCancelCompetition(const Call& call, const ReqJoinCancelCompetition& request,
                           ResJoinCancelCompetition&) {
  TournamentDocument& tournament = TournamentOf(call.server, request.roomId);
  Require(!tournament.isDissolved, Result::ERROR_COMPE_ALREADY_DISSOLVE);
  Require(PhaseOf(call.server, tournament, call.server.Now()) == CompetitionState::STATE_RECRUIT,
          Result::ERROR_COMPE_ALREADY_START);
  Require(MemberOf(tournament, call.userId) != nullptr);
  // Sent while the player is still in the member list; after the erase below, MemberOf would no
  // longer find them.
  PushMemberChange(call.server, tournament, call.userId,
                   PshMemberListUpdate::EventType::EVENT_TYPE_MEMBEROUT);
  std::erase_if(tournament.members,
                [&](const auto& member) { return member.userId == call.userId; });
  tournament.left[call.userId] = common::CompeUserStatus::STATUS_JOIN_CANCEL;
  // The maker keeps the tournament in their list after leaving it as a player, so it still counts
  // towards what they may own.
  if (tournament.room->createUserId != call.userId)
    ForgetTournamentOf(call.server, call.userId, request.roomId);
}

void DissolveCompetition(const Call& call, const ReqDissolveCompetition& request,
                         ResDissolveCompetition& answer) {
  TournamentDocument& tournament = TournamentOf(call.server, request.roomId);
  Require(tournament.room->createUserId == call.userId);
  Require(!tournament.isDissolved, Result::ERROR_COMPE_ALREADY_DISSOLVE);
  Require(PhaseOf(call.server, tournament, call.server.Now()) == CompetitionState::STATE_RECRUIT,
          Result::ERROR_COMPE_ALREADY_START);
  Dissolve(call.server, tournament);
  // Read after Dissolve, so the answer carries the balance with what was given back.
  answer.moneyCharge = call.Me().User().moneyCharge;
  answer.moneyFree = call.Me().User().moneyFree;
}

// Inserting and editing both come here, so an insert replaces an existing comment. No phase is
// checked: the maker can change it until the tournament is dissolved.
void SetComment(const Call& call, int roomId, const std::string& comment) {
  TournamentDocument& tournament = TournamentOf(call.server, roomId);
  Require(tournament.room->createUserId == call.userId);
  Require(!tournament.isDissolved, Result::ERROR_COMPE_ALREADY_DISSOLVE);
  const int limit = static_cast<int>(call.server.Tables().Figure({"COMPE_TEXT_LIMIT", 2}));
  // The form stars the forbidden words of a new tournament's comment, and the comment's input
  // sends none.
  Require((limit < 1 || Utf16Length(comment) <= limit) &&
              !HasControlCharacters(comment, Lines::Many) &&
              !HoldsForbiddenWord(call.server, comment),
          Result::ERROR_COMPE_COMMENT_INSERT);
  tournament.room->comment = comment;
  TournamentsOf(call).PushToRoom(tournament, PshCompeCommentUpdate{.comment = comment});
}

void InsertCompeComment(const Call& call, const ReqInsertCompeComment& request,
                        ResInsertCompeComment&) {
  SetComment(call, request.compeRoomId, request.comment);
}

void EditCompetitionComment(const Call& call, const ReqEditCompetitionComment& request,
                            ResEditCompetitionComment&) {
  SetComment(call, request.roomId, request.comment);
}

void SendChat(const Call& call, const ReqSendChat& request, ResSendChat&) {
  TournamentDocument& tournament = TournamentOf(call.server, request.roomId);
  Require(!tournament.isDissolved, Result::ERROR_COMPE_ALREADY_DISSOLVE);
  Require(IsFollowing(tournament, call.userId));
  const int limit =
      static_cast<int>(call.server.Tables().Figure({"COMPE_CHAT_CHARACTER_LIMIT", 1}));
  Require(PassesWordCheck(call.server, request.chatMessage) &&
          (limit < 1 || Utf16Length(request.chatMessage) <= limit) &&
          !HasControlCharacters(request.chatMessage, Lines::Many));
  const TournamentMember* member = MemberOf(tournament, call.userId);
  // A team line needs all three: the request for it, membership and the battle phase. If one is
  // missing, the line isn't refused but goes out as an ordinary one, under TEAM_NONE.
  const bool isTeamLine =
      request.chatSendType == common::ChatSendType::TYPE_TEAM && member &&
      PhaseOf(call.server, tournament, call.server.Now()) == CompetitionState::STATE_BATTLE;
  auto line = MakePtr<common::ChatMessage>();
  line->userId = call.userId;
  line->playerName = call.Me().User().name;
  line->date = call.server.Now();
  line->chatMessage = request.chatMessage;
  // The member is only read when isTeamLine holds, which includes that it isn't null; a follower
  // who doesn't play has none.
  line->team = isTeamLine ? member->team : CompetitionTeam::TEAM_NONE;
  AddChatLine(call.server, tournament, line);
  // The team stored in the line is also the one passed for the push, so what is kept and what is
  // sent out agree on whom the line is for.
  TournamentsOf(call).PushToRoom(tournament, PshSendChat{.chatMessageList = {line}}, line->team);
}

// Initializing this constant is what registers the commands, so a new one has to be added to the
// chain. The && stops at the first Handle that returns false, and those after it would not be
// registered.
const bool kRegistered =
    Handle(CreateCompetition) && Handle(GetCompetitionList) && Handle(SearchCompetition) &&
    Handle(GetJoinCompetition) && Handle(GetCompetitionInfo) && Handle(LeaveCompetitionRoom) &&
    Handle(CheckCompetitionPassword) && Handle(JoinCompetition) && Handle(JoinCancelCompetition) &&
    Handle(DissolveCompetition) && Handle(InsertCompeComment) && Handle(EditCompetitionComment) &&
    Handle(SendChat);

}  // namespace
}  // namespace varnex::standin

// The single-battle boards, their line rewards and the partners' decks.
#include <array>

#include "masterdata/records/rows/item_rows.h"
#include "masterdata/records/rows/single_rows.h"
#include "protocol/message/battle_finish.h"
#include "protocol/message/friend.h"
#include "protocol/message/single_board.h"
#include "protocol/structure/friend.h"
#include "protocol/structure/profile.h"
#include "standin/game/battles/battle_reports.h"
#include "standin/game/commands.h"
#include "standin/game/ledger.h"

namespace varnex::standin {
namespace {

using namespace message;
using structure::SingleChallenge;

constexpr int kBoardSide = 4;
constexpr int kLineCount = 2 * kBoardSide;
constexpr int kFewestPartners = 2;

// Rows 0 to 3, then columns 4 to 7.
std::array<int, kBoardSide> ChallengesOf(int line) {
  std::array<int, kBoardSide> challenges{};
  for (int i = 0; i < kBoardSide; ++i) {
    challenges[i] = line < kBoardSide ? line * kBoardSide + i : line - kBoardSide + i * kBoardSide;
  }
  return challenges;
}

bool IsComplete(const std::map<int, int>& states, int line) {
  const int complete = static_cast<int>(SingleChallenge::State::COMPLETE);
  return std::ranges::all_of(ChallengesOf(line), [&](int challengeNo) {
    const auto found = states.find(challengeNo);
    return found != states.end() && found->second == complete;
  });
}

std::vector<int> BoardHeroes(PackedTables& tables) {
  std::set<int> heroes;
  for (const SingleChallengeRow& row : tables.Rows<SingleChallengeRow>())
    heroes.insert(row.hero_id);
  return {heroes.begin(), heroes.end()};
}

void GetSingleBoards(const Call& call, const ReqGetSingleBoardList&,
                     ResGetSingleBoardList& answer) {
  PackedTables& tables = call.server.Tables();
  const SingleBoards& boards = call.Me().State<SingleBoards>();
  for (const int heroId : BoardHeroes(tables)) {
    answer.singleBoard.push_back(boards.BoardOf(heroId, tables));
  }
}

// Marks the won challenges as reported and pays each line that this completes, once.
void FinishHeroChallenge(const Call& call, const ReqFinishHeroChallenge& report,
                         ResFinishHeroChallenge& answer) {
  const Account me = call.Me();
  std::map<int, int>& states = me.State<SingleBoards>().states[report.heroId];
  for (const int challengeNo : report.challengeNo) Require(states.contains(challengeNo));
  std::array<bool, kLineCount> before{};
  for (int line = 0; line < kLineCount; ++line) before[line] = IsComplete(states, line);
  for (const int challengeNo : report.challengeNo) {
    states[challengeNo] = static_cast<int>(SingleChallenge::State::COMPLETE);
  }
  Ledger ledger(me);
  PackedTables& tables = call.server.Tables();
  for (int line = 0; line < kLineCount; ++line) {
    if (before[line] || !IsComplete(states, line)) continue;
    answer.challengeLineNo.push_back(line);
    for (const SingleBoardRewardRow& row : tables.Rows<SingleBoardRewardRow>()) {
      if (row.hero_id == report.heroId && row.line_no == line) ledger.Grant(row.reward_id);
    }
  }
  answer.bingo = !answer.challengeLineNo.empty();
}

Ptr<structure::FriendDeckInfo> MainDeckOf(const Account& account, bool favourite) {
  const structure::User& user = account.User();
  const auto hero = account.Owned().heroes.find(user.mainHeroId);
  return MakePtr<structure::FriendDeckInfo>(structure::FriendDeckInfo{
      .user = account.PublicUserRecord(),
      .heroInfo =
          hero != account.Owned().heroes.end()
              ? hero->second
              : MakePtr<structure::HeroInfo>(structure::HeroInfo{.heroId = user.mainHeroId}),
      .deckInfo = account.BattleDeck(user.friendDeckNo),
      .profile = account.Profile(),
      .isFollowFavorite = favourite});
}

Ptr<structure::CardInfo> CardOf(int cardId) {
  return MakePtr<structure::CardInfo>(structure::CardInfo{.cardId = cardId, .count = 1});
}

// A partner of the stand-in's own, for a player who knows too few others.
Ptr<structure::FriendDeckInfo> BotDeck(const SingleBotRow& bot, int iconNo) {
  const auto user = MakePtr<structure::User>();
  user->name = bot.name;
  user->mainHeroId = bot.hero_id;
  user->iconNo = iconNo;
  return MakePtr<structure::FriendDeckInfo>(structure::FriendDeckInfo{
      .user = user,
      .heroInfo = MakePtr<structure::HeroInfo>(
          structure::HeroInfo{.heroId = bot.hero_id, .costumeNo = bot.variation_no}),
      .deckInfo = MakePtr<structure::BattleDeckInfo>(
          structure::BattleDeckInfo{.card1 = CardOf(bot.card1_id),
                                    .card2 = CardOf(bot.card2_id),
                                    .card3 = CardOf(bot.card3_id),
                                    .card4 = CardOf(bot.card4_id)}),
      .profile =
          MakePtr<structure::Profile>(structure::Profile{.name = bot.name, .iconNo = iconNo}),
      .isFollowFavorite = false});
}

// With ids, the main deck of each of those players that has an account: a list of rows that holds
// one no longer here is answered for the rest, each entry telling its player by its profile.
// Without, partners for a single battle: the players followed, then others who have signed up,
// then the stand-in's own, at least two in all.
void GetFriendDeck(const Call& call, const ReqGetFriendDeck& request, ResGetFriendDeck& answer) {
  const Account me = call.Me();
  const Relations& relations = me.State<Relations>();
  if (!request.followUserId.empty()) {
    for (const int userId : request.followUserId) {
      if (!call.server.HasAccount(userId)) continue;
      answer.deckList.push_back(
          MainDeckOf(call.server.AccountOf(userId), relations.favourites.contains(userId)));
    }
    return;
  }
  std::vector<int> partners(relations.follows.begin(), relations.follows.end());
  for (const int userId : call.server.UserIds()) {
    // An account made for data recovery has no name until its member signs up: nobody to play with.
    if (userId != me.Id() && !relations.follows.contains(userId) &&
        !relations.blocks.contains(userId) && !relations.blockedBy.contains(userId) &&
        !call.server.AccountOf(userId).User().name.empty()) {
      partners.push_back(userId);
    }
  }
  for (const int userId : partners) {
    answer.deckList.push_back(
        MainDeckOf(call.server.AccountOf(userId), relations.favourites.contains(userId)));
  }
  const auto& icons = call.server.Tables().Rows<ProfileIconRow>();
  const int iconNo = icons.empty() ? 0 : icons.front().id;
  for (const SingleChallengeRow& row : call.server.Tables().Rows<SingleChallengeRow>()) {
    if (std::ssize(answer.deckList) >= kFewestPartners) break;
    for (const int botId : {row.support_bot_id_1, row.support_bot_id_2}) {
      const SingleBotRow* bot = call.server.Tables().Find(&SingleBotRow::bot_id, botId);
      if (bot && std::ssize(answer.deckList) < kFewestPartners)
        answer.deckList.push_back(BotDeck(*bot, iconNo));
    }
  }
}

const bool kRegistered =
    Handle(GetSingleBoards) && Handle(FinishHeroChallenge) && Handle(GetFriendDeck);

}  // namespace
}  // namespace varnex::standin

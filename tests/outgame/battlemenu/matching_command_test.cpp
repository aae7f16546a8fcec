// The stand-in's matching, through the real wire.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/observable_user_data.h"
#include "protocol/message/battle_start.h"
#include "protocol/message/deck.h"
#include "protocol/message/matching.h"
#include "protocol/message/replay_list.h"
#include "protocol/packet/game_packet.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/replay_list.h"
#include "protocol/structure/user.h"
#include "support/battle/relay_end.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using message::PshRankMatch;
using message::ReqJoinRankMatching;
using packet::Result;
using structure::ArenaType;

// Signs a client in and gathers the match pushes that reach it, so a test can send requests and
// then wait for the list to fill.
class MatchingCommandTest : public testing::Test {
 protected:
  MatchingCommandTest() {
    Network::WebSocket::ObservableSocket::Push().Subscribe(
        &client, [this](const Ptr<packet::GamePacket>& frame) {
          // Frames with another message give null here and are passed over.
          if (const auto push = frame->rpc->Get<PshRankMatch>()) pushes.push_back(push);
        });
  }

  // Reads the hero and deck of the user signed in at the time of the call, so it has to be called
  // after SignIn or SignUp, not before.
  static ReqJoinRankMatching Join() {
    const auto& user = Main::CacheData::ObservableUserData::User();
    return {.heroId = user->mainHeroId, .deckNo = user->mainDeckNo, .matchingTime = 3};
  }

  SignedInClient client;
  std::vector<Ptr<PshRankMatch>> pushes;
};

TEST_F(MatchingCommandTest, RefusesWhatCannotBePlayed) {
  // Each request starts from a valid one and breaks a single thing: the hero, the deck number, the
  // arena or the arena type. The result then points at that one change.
  ReqJoinRankMatching noHero = Join();
  noHero.heroId = 999999;
  ReqJoinRankMatching noDeck = Join();
  noDeck.deckNo = 99;
  ReqJoinRankMatching closedArena = Join();
  closedArena.arenaType = ArenaType::ARENA_TYPE_ENJOY;
  closedArena.arenaId = 404;
  ReqJoinRankMatching tournament = Join();
  tournament.arenaType = ArenaType::ARENA_TYPE_COMPETITION;
  EXPECT_EQ(client.RefusalOf(noHero), Result::ERROR_BAD_PARAMERTER);
  EXPECT_EQ(client.RefusalOf(noDeck), Result::ERROR_BAD_PARAMERTER);
  EXPECT_EQ(client.RefusalOf(closedArena), Result::ERROR_OUT_OF_TERM);
  EXPECT_EQ(client.RefusalOf(tournament), Result::ERROR_BAD_PARAMERTER);
  // A refused player must not be left in the queue.
  EXPECT_EQ(client.Command("queued"), "");
}

TEST_F(MatchingCommandTest, OnlyThePlayersOfABattleMayAnnounceIt) {
  const int ann = client.SignIn("Ann");
  client.Ask(Join());
  ASSERT_TRUE(StepUntil([&] { return !pushes.empty(); }));
  // The reference stays good if more pushes arrive, because the vector holds pointers and the
  // message itself does not move.
  const PshRankMatch& match = *pushes.back();
  EXPECT_EQ(match.type, PshRankMatch::EventType::EVENT_COMPLETE_MATCHING);
  EXPECT_EQ(match.hostId, ann);
  // Leaving after the match is no error; there is nothing left to leave.
  EXPECT_EQ(client.RefusalOf(message::ReqLeaveRankMatching{}), Result::SUCCESS);

  // The same client becomes another player, who knows the battle id but has no seat in the battle.
  // Going back to Ann proves that the refusal was about the player and not the battle.
  client.SignUp("Bob");
  EXPECT_EQ(client.RefusalOf(message::ReqPrepareBattle{.battleId = match.battleId}),
            Result::ERROR_GAME_ROOM_LOST);
  client.SignIn("Ann");
  EXPECT_EQ(client.RefusalOf(message::ReqPrepareBattle{.battleId = match.battleId}),
            Result::SUCCESS);
}

// Counts the players of both teams whose isBot is false.
int Humans(const PshRankMatch& match) {
  int humans = 0;
  for (const auto* team : {&match.team1, &match.team2}) {
    humans += static_cast<int>(std::ranges::count(*team, false, &structure::Player::isBot));
  }
  return humans;
}

TEST_F(MatchingCommandTest, PlayersOfOtherArenasAreNotMatchedTogether) {
  client.SignIn("Ann");
  client.Ask(Join());
  client.SignUp("Bob");
  ReqJoinRankMatching enjoy = Join();
  enjoy.arenaType = ArenaType::ARENA_TYPE_ENJOY;
  enjoy.arenaId = 1;
  client.Ask(enjoy);
  ASSERT_TRUE(StepUntil([&] { return !pushes.empty(); }));
  const PshRankMatch& match = *pushes.back();
  EXPECT_EQ(match.arenaType, ArenaType::ARENA_TYPE_ENJOY);
  // Had Ann and Bob been put together, there would be two humans in the match.
  EXPECT_EQ(Humans(match), 1);
  EXPECT_EQ(client.Command("queued"), "");
}

// Free battle takes at most two UR cards a deck; the duo arena has no such rule.
TEST_F(MatchingCommandTest, AnEnjoyArenaKeepsOutADeckThatBreaksItsRules) {
  client.SignIn("Ann");
  // The cards are granted before the deck is set, so that the deck is made of cards the player
  // owns.
  for (const int card : {400001, 400002, 400003}) client.Command(fmt::format("card {} 1", card));
  const int deckNo = Main::CacheData::ObservableUserData::User()->mainDeckNo;
  // Three cards of the 4000xx series and one other: three is one over the limit of arena 1, and
  // arena 2 takes the same deck.
  client.Ask(message::ReqSetDeckList{
      .deck = {MakePtr<structure::DeckInfo>(structure::DeckInfo{
          .index = deckNo, .card1 = 400001, .card2 = 400002, .card3 = 400003, .card4 = 100001})},
      .mainDeckNo = deckNo});
  ReqJoinRankMatching enjoy = Join();
  enjoy.arenaType = ArenaType::ARENA_TYPE_ENJOY;
  enjoy.arenaId = 1;
  EXPECT_THAT(client.Ask(enjoy)->ngList,
              testing::ElementsAre(common::BattleRegulation::RegulationType::CARD_UR_NUM));
  EXPECT_EQ(client.Command("queued"), "");
  enjoy.arenaId = 2;
  EXPECT_TRUE(client.Ask(enjoy)->ngList.empty());
  // This join was accepted, so the queue holds the player now, where the refused one left it
  // empty.
  EXPECT_NE(client.Command("queued"), "");
}

// Pip is among the bots nearest rank F, which fill most of the empty seats, so that a player
// named so would meet a bot of the same name in every battle.
TEST_F(MatchingCommandTest, NoBotTakesThePlayersName) {
  client.SignUp("Pip");
  client.Ask(Join());
  ASSERT_TRUE(StepUntil([&] { return !pushes.empty(); }));
  std::vector<std::string> names;
  for (const auto* team : {&pushes.back()->team1, &pushes.back()->team2}) {
    for (const Ptr<structure::Player>& player : *team) names.push_back(player->user->name);
  }
  // Two teams of three give six names, and the single Pip among them must be the player.
  EXPECT_EQ(names.size(), 6u);
  EXPECT_EQ(std::ranges::count(names, std::string("Pip")), 1) << testing::PrintToString(names);
}

// The recording of a matched battle is listed with the song that the match named, which its
// replay then plays.
TEST_F(MatchingCommandTest, AMatchedBattlesRecordingIsListedWithItsSong) {
  const int ann = client.SignIn("Ann");
  client.Ask(Join());
  ASSERT_TRUE(StepUntil([&] { return !pushes.empty(); }));
  const PshRankMatch match = *pushes.back();
  // A song id of 0 on both sides would make the last comparison pass without proving anything.
  ASSERT_NE(match.bgmId, 0);
  client.Ask(message::ReqPrepareBattle{.battleId = match.battleId});
  EndRelayBattle(match.battleId, ann);
  Ptr<structure::BattleReplayInfo> listed;
  // The recording may be listed a little after the battle ends, so the newest replay is asked for
  // again until there is one.
  ASSERT_TRUE(StepUntil([&] {
    const auto replays = client.Ask(message::ReqGetReplay{.latestCount = 1})->latestReplays;
    if (!replays.empty()) listed = replays.front();
    return listed != nullptr;
  }));
  EXPECT_EQ(listed->battleId, match.battleId);
  EXPECT_EQ(listed->bgmId, match.bgmId);
}

}  // namespace
}  // namespace varnex

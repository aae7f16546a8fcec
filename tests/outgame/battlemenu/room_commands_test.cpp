// The stand-in's arena and custom rooms, through the real wire.

#include <gmock/gmock.h>

#include "data/observable_user_data.h"
#include "masterdata/hero/hero_table.h"
#include "protocol/message/arena_room.h"
#include "protocol/message/battle_start.h"
#include "protocol/message/custom_room.h"
#include "protocol/message/matching.h"
#include "protocol/packet/game_packet.h"
#include "protocol/structure/user.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using message::PshArenaRoom;
using message::PshCustomRoom;
using message::PshRankMatch;
using packet::Result;
using Rule = common::BattleRegulation;
using Type = Rule::RegulationType;

// One client plays all the people of a test by signing in as each in turn. Its pushes are sorted
// by type into three vectors, which keep growing across those changes of account until a test
// clears them.
class RoomCommandTest : public testing::Test {
 protected:
  RoomCommandTest() {
    // Each frame is tried against the three push types. A type that does not match gives null, so
    // a frame of some other kind leaves the vectors unchanged.
    Network::WebSocket::ObservableSocket::Push().Subscribe(
        &client, [this](const Ptr<packet::GamePacket>& frame) {
          if (const auto push = frame->rpc->Get<PshArenaRoom>()) arena.push_back(push);
          if (const auto push = frame->rpc->Get<PshCustomRoom>()) custom.push_back(push);
          if (const auto push = frame->rpc->Get<PshRankMatch>()) matches.push_back(push);
        });
  }

  // Reads the user at the moment of the call, so the result follows the latest sign-in. It
  // dereferences the cached user and therefore needs a sign-in first.
  static const structure::User& Me() { return *Main::CacheData::ObservableUserData::User(); }

  // Only builds the request, with the current user's hero and deck. Call it after signing in as
  // the person who is to join, not before.
  message::ReqJoinArenaRoom JoinArena(int roomId) {
    return {.roomId = roomId, .heroId = Me().mainHeroId, .deckNo = Me().mainDeckNo};
  }
  message::ReqJoinCustomRoom JoinCustom(int roomId) {
    return {.roomId = roomId, .heroId = Me().mainHeroId, .deckNo = Me().mainDeckNo};
  }
  // The single audience seat is what lets a test fill the audience with one person. The rules are
  // taken by value and moved into the request.
  message::ReqCreateCustomRoom CreateCustom(std::vector<Ptr<Rule>> rules) {
    return {.stageId = 1,
            .maxAudienceNum = 1,
            .heroId = Me().mainHeroId,
            .deckNo = Me().mainDeckNo,
            .regulationList = MakePtr<common::BattleRegulationList>(
                common::BattleRegulationList{.regulations = std::move(rules)})};
  }
  // Which field counts depends on the type: the tests put a number such as a team size or card
  // level in valueInt, a switch in valueBool and hero ids in options. The rule is always enabled.
  static Ptr<Rule> RuleOf(Type type, int valueInt, bool valueBool = false,
                          std::vector<int> options = {}) {
    return MakePtr<Rule>(Rule{.type = type,
                              .enabled = true,
                              .valueInt = valueInt,
                              .valueBool = valueBool,
                              .options = std::move(options)});
  }
  // Returns the newest push and leaves it in the vector. A test must therefore clear the vector
  // before the request whose push it wants, or an older push satisfies the wait at once. If none
  // comes, the expectation fails and the result is null, which is why some callers assert on it
  // before reading it.
  template <class Push>
  static Ptr<Push> Await(std::vector<Ptr<Push>>& pushes) {
    EXPECT_TRUE(StepUntil([&] { return !pushes.empty(); }));
    return pushes.empty() ? nullptr : pushes.back();
  }

  SignedInClient client;
  std::vector<Ptr<PshArenaRoom>> arena;
  std::vector<Ptr<PshCustomRoom>> custom;
  std::vector<Ptr<PshRankMatch>> matches;
};

TEST_F(RoomCommandTest, AnArenaRoomGathersAPartyThatIsMatchedOntoOneTeam) {
  const int ann = client.SignIn("Ann");
  client.Ask(message::ReqCreateArenaRoom{.heroId = Me().mainHeroId, .deckNo = Me().mainDeckNo});
  const Ptr<PshArenaRoom> created = Await(arena);
  ASSERT_TRUE(created);
  EXPECT_EQ(created->type, PshArenaRoom::EventType::EVENT_JOIN);
  EXPECT_EQ(created->userId, ann);
  EXPECT_EQ(created->hostId, ann);
  // Room ids have four digits, so the id 4 used further down can never be that of an open room.
  EXPECT_THAT(created->roomId, testing::AllOf(testing::Ge(1000), testing::Le(9999)));
  const int roomId = created->roomId;

  std::vector<int> guests;
  for (const char* name : {"Bob", "Cid"}) {
    // Signing up also switches the client to the new account, so the JoinArena below carries the
    // guest's hero and deck, not Ann's.
    guests.push_back(client.SignUp(name));
    arena.clear();
    client.Ask(JoinArena(roomId));
    const Ptr<PshArenaRoom> joined = Await(arena);
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->userId, guests.back());
    // The host counts too: team1 has 2 members after Bob joins and 3 after Cid.
    EXPECT_EQ(joined->team1.size(), guests.size() + 1);
  }
  client.SignUp("Dan");
  // Ann, Bob and Cid fill the room, so the fourth person is turned away.
  EXPECT_EQ(client.RefusalOf(JoinArena(roomId)), Result::ERROR_MATCHING_ROOM_MEMBER_FULL);
  EXPECT_EQ(client.RefusalOf(JoinArena(4)), Result::ERROR_MATCHING_ROOM_NOT_FOUND);
  client.SignIn("Bob");
  // Bob is a member but not the host, and only the host may send the party on to matching.
  EXPECT_EQ(client.RefusalOf(message::ReqFinishArenaRoom{.roomId = roomId}),
            Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  client.SignIn("Ann");
  arena.clear();
  client.Ask(message::ReqFinishArenaRoom{.roomId = roomId});
  EXPECT_EQ(Await(arena)->type, PshArenaRoom::EventType::EVENT_JOIN_MATCHING);
  // The room is gone as soon as the party enters matching; from here on its members are found in
  // the queue.
  EXPECT_EQ(client.Command("rooms"), "");
  // Cid sent no request to be matched, so finding that id here shows that the host's request
  // queues the whole party.
  EXPECT_THAT(client.Command("queued"), testing::HasSubstr(std::to_string(guests[1])));

  const Ptr<PshRankMatch> match = Await(matches);
  ASSERT_TRUE(match);
  std::vector<int> blue;
  for (const auto& player : match->team1) blue.push_back(player->user->userId);
  // The order inside the team is left open; what counts is that the three stay together.
  EXPECT_THAT(blue, testing::UnorderedElementsAre(ann, guests[0], guests[1]));
  // Nobody else is queued in this test, so the opposing team is made of bots.
  EXPECT_TRUE(std::ranges::all_of(match->team2, &structure::Player::isBot));
}

TEST_F(RoomCommandTest, TheHostLeavingClosesTheRoomAndLeavingNoRoomIsNoError) {
  client.SignIn("Ann");
  // RefusalOf gives the result code of the answer, which is SUCCESS when nothing was refused.
  // These requests name no room, and Ann is in none.
  EXPECT_EQ(client.RefusalOf(message::ReqLeaveArenaRoom{}), Result::SUCCESS);
  EXPECT_EQ(client.RefusalOf(message::ReqLeaveCustomRoom{}), Result::SUCCESS);
  client.Ask(message::ReqCreateArenaRoom{.heroId = Me().mainHeroId, .deckNo = Me().mainDeckNo});
  const int roomId = Await(arena)->roomId;
  client.SignUp("Bob");
  client.Ask(JoinArena(roomId));
  // Ann's place is kept although the client has since signed in as Bob: the room counts 2 members,
  // then 1 after Bob leaves, and is gone once Ann leaves as well.
  EXPECT_THAT(client.Command("rooms"), testing::HasSubstr("members 2"));
  client.Ask(message::ReqLeaveArenaRoom{.roomId = roomId});
  EXPECT_THAT(client.Command("rooms"), testing::HasSubstr("members 1"));
  client.SignIn("Ann");
  client.Ask(message::ReqLeaveArenaRoom{.roomId = roomId});
  EXPECT_EQ(client.Command("rooms"), "");
}

TEST_F(RoomCommandTest, ACustomRoomRefusesADeckThatBreaksItsRules) {
  client.SignIn("Ann");
  // The ban hits the hero that the request itself brings. The server answers with the type of the
  // broken rule in ngList and opens no room.
  const auto answer =
      client.Ask(CreateCustom({RuleOf(Type::HERO_LIMITED, 0, true, {Me().mainHeroId})}));
  EXPECT_THAT(answer->ngList, testing::ElementsAre(Type::HERO_LIMITED));
  EXPECT_EQ(client.Command("rooms"), "");
  const auto heroes = AcMasterDataHero::GetRecordList();
  const auto other =
      std::ranges::find_if(heroes, [](const auto& hero) { return hero->Id() != Me().mainHeroId; });
  // Guards the dereference of the iterator below, in case the table has no other hero.
  ASSERT_NE(other, heroes.end());
  const auto open =
      client.Ask(CreateCustom({RuleOf(Type::HERO_LIMITED, 0, true, {(*other)->Id()})}));
  EXPECT_TRUE(open->ngList.empty());
  // A hero that the tables have not is no ban that the rule editor makes.
  EXPECT_EQ(client.RefusalOf(CreateCustom({RuleOf(Type::HERO_LIMITED, 0, true, {9999})})),
            Result::ERROR_BAD_PARAMERTER);
  // The room from the accepted request still stands, so the refused one after it neither replaced
  // nor closed it.
  EXPECT_THAT(client.Command("rooms"), testing::HasSubstr("players 1"));
}

// The card level bounds are values of the battle, which lifts or lowers the cards to them: they
// keep no deck out, whatever the levels of its cards.
TEST_F(RoomCommandTest, TheCardLevelBoundsSetTheBattleAndRefuseNoDeck) {
  client.SignIn("Ann");
  // With both bounds at 20, any card of another level lies outside them, yet ngList stays empty
  // and the room opens.
  const auto answer = client.Ask(
      CreateCustom({RuleOf(Type::CARD_LEVEL_MIN, 20), RuleOf(Type::CARD_LEVEL_MAX, 20)}));
  EXPECT_TRUE(answer->ngList.empty());
  EXPECT_THAT(client.Command("rooms"), testing::HasSubstr("players 1"));
}

TEST_F(RoomCommandTest, ACustomRoomSeatsSwapsTeamsAndStartsWithItsAudienceAndBots) {
  const int ann = client.SignIn("Ann");
  // Two members a team make four places. Ann and Bob take two of them, and the bot rule has the
  // other two filled at the start.
  client.Ask(CreateCustom({RuleOf(Type::TEAM_MEMBERS, 2), RuleOf(Type::SYSTEM_BOT, 0, true)}));
  const Ptr<PshCustomRoom> own = Await(custom);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->type, PshCustomRoom::EventType::EVENT_JOIN);
  const int roomId = own->roomId;

  const int bob = client.SignUp("Bob");
  custom.clear();
  client.Ask(JoinCustom(roomId));
  const Ptr<PshCustomRoom> joined = Await(custom);
  // Asserted before player[1] is read, which would be out of range with Ann alone. The guest lands
  // in group 2, opposite the host.
  ASSERT_EQ(joined->player.size(), 2);
  EXPECT_EQ(joined->player[1]->groupId, 2);

  const int cid = client.SignUp("Cid");
  // Cid takes the only audience seat that CreateCustom allows, so Dan is refused next.
  client.Ask(message::ReqJoinCustomRoomAsAudience{.roomId = roomId});
  client.SignUp("Dan");
  EXPECT_EQ(client.RefusalOf(message::ReqJoinCustomRoomAsAudience{.roomId = roomId}),
            Result::ERROR_MATCHING_ROOM_MEMBER_FULL);

  // Bob asks, Ann accepts: they change places.
  client.SignIn("Bob");
  custom.clear();
  // The first request only records who asks, in changeTeamId. The same message from the other
  // side, sent by Ann below, counts as consent; it makes the swap and sets changeTeamId back to 0.
  client.Ask(message::ReqChangeCustomUserState{.roomId = roomId, .changeTeam = true});
  EXPECT_EQ(Await(custom)->changeTeamId, bob);
  client.SignIn("Ann");
  custom.clear();
  client.Ask(message::ReqChangeCustomUserState{.roomId = roomId, .changeTeam = true});
  const Ptr<PshCustomRoom> swapped = Await(custom);
  EXPECT_EQ(swapped->changeTeamId, 0);
  // Keyed by user id, so the check does not depend on the order in which the push lists the
  // players.
  std::map<int, int> teams;
  for (const auto& player : swapped->player) teams[player->user->userId] = player->groupId;
  EXPECT_EQ(teams, (std::map<int, int>{{ann, 2}, {bob, 1}}));

  custom.clear();
  client.Ask(message::ReqFinishCustomRoom{.roomId = roomId});
  const Ptr<PshCustomRoom> start = Await(custom);
  ASSERT_EQ(start->type, PshCustomRoom::EventType::EVENT_START_BATTLE);
  // Two places on each of two teams give 4: Ann, Bob and two bots. Cid is listed under audiences
  // and is not counted here.
  EXPECT_EQ(start->player.size(), 4);
  EXPECT_EQ(std::ranges::count(start->player, true, &structure::Player::isBot), 2);
  ASSERT_EQ(start->audiences.size(), 1);
  EXPECT_FALSE(start->battleId.empty());
  EXPECT_EQ(client.Command("rooms"), "");
  // The same request is sent from three accounts. The room is closed by now, so the battle id
  // alone has to lead to the battle: Ann as a player and Cid as audience are let in, while Dan,
  // who never got a seat, is refused.
  const message::ReqPrepareBattle prepare{.battleType = common::BattleType::BATTLE_TYPE_CUSTOM,
                                          .battleId = start->battleId};
  EXPECT_EQ(client.RefusalOf(prepare), Result::SUCCESS);
  client.SignIn("Cid");
  // Signing in by name returns to the account made earlier, so the audience seat still belongs to
  // this user.
  EXPECT_EQ(cid, Me().userId);
  EXPECT_EQ(client.RefusalOf(prepare), Result::SUCCESS);
  client.SignIn("Dan");
  EXPECT_EQ(client.RefusalOf(prepare), Result::ERROR_GAME_ROOM_LOST);
}

TEST_F(RoomCommandTest, MaintenanceClosesEveryRoom) {
  client.SignIn("Ann");
  client.Ask(CreateCustom({}));
  // The push for Ann's own joining must arrive before the vector is cleared. Otherwise it could
  // come in later, and the next Await would return it in place of the closing event.
  Await(custom);
  custom.clear();
  client.Command("rooms maintenance");
  EXPECT_EQ(Await(custom)->type, PshCustomRoom::EventType::EVENT_DELETE_FOR_MAINTENANCE);
  EXPECT_EQ(client.Command("rooms"), "");
}

}  // namespace
}  // namespace varnex

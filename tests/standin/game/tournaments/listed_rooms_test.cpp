#include "standin/game/tournaments/listed_rooms.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "protocol/message/competition.h"
#include "protocol/message/profile.h"
#include "protocol/structure/user.h"
#include "standin/game/account.h"
#include "standin/hostile/hostile_bed.h"

namespace varnex::standin {
namespace {

using namespace message;
using common::CompetitionState;
using hostile::GameClient;
using hostile::HostileBed;
using packet::Result;

ReqCreateCompetition Cup(const std::string& password, int startAfterMinutes) {
  return {.room = MakePtr<common::CompetitionRoom>(
              common::CompetitionRoom{.password = password,
                                      .name = "Cup",
                                      .distType = common::TeamDistributeType::DIST_RANDOM,
                                      .capacity = 4,
                                      .competitionTermMinutes = 3,
                                      .rankLimitLower = 3,
                                      .rankLimitUpper = 14}),
          .startAfterMinutes = startAfterMinutes};
}

// The list as each room built for the viewer and written with the rest of the answer would be.
Bytes BuiltOneByOne(GameServer& server, int viewerId) {
  std::vector<int> ids = LiveTournamentIds(server);
  std::ranges::copy(PlayerTournamentIds(server, viewerId), std::back_inserter(ids));
  std::ranges::sort(ids);
  ids.erase(std::ranges::unique(ids).begin(), ids.end());
  ResGetCompetitionList answer;
  for (const int roomId : ids) {
    const TournamentDocument& tournament = server.GetStore().Read<TournamentDocument>(roomId);
    if (!tournament.room || tournament.isDissolved) continue;
    const bool isFollowing =
        tournament.room->createUserId == viewerId || MemberOf(tournament, viewerId) != nullptr;
    if (PhaseOf(server, tournament, server.Now()) == CompetitionState::STATE_FINISH && !isFollowing)
      continue;
    answer.competitionRoomList.push_back(RoomFor(server, tournament, viewerId));
  }
  answer.maintenanceData = MakePtr<structure::MaintenanceData>();
  return VnxSerializer::Write(answer);
}

Bytes Listed(GameServer& server, int viewerId) {
  ResGetCompetitionList answer;
  RoomList rooms(server, viewerId);
  rooms.AddListed();
  answer.maintenanceData = MakePtr<structure::MaintenanceData>();
  rooms.WriteInto(answer);
  return VnxSerializer::Write(answer);
}

void Rename(GameClient& player, const std::string& name) {
  ASSERT_EQ(
      player.Ask(ReqUpdateProfile{.user = MakePtr<structure::User>(structure::User{.name = name})})
          .result,
      Result::SUCCESS);
}

// Owners, a member, one who gave a password and one who left see their own rooms; strangers see
// the rooms kept written, and the whole list kept. Every one of them gets, as each changes, the
// bytes that the rooms built for that viewer make.
TEST(ListedRooms, EachViewerGetsTheBytesOfItsRoomsBuiltOneByOne) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  GameClient& bob = bed.SignUp("Bob");
  GameClient& cid = bed.SignUp("Cid");
  GameClient& dee = bed.SignUp("Dee");
  GameClient& eve = bed.SignUp("Eve");
  GameClient& fay = bed.SignUp("Fay");
  GameClient& gus = bed.SignUp("Gus");
  std::vector<GameClient*> players = {&ann, &bob, &cid, &dee, &eve, &fay, &gus};
  for (const std::string& name : {"Hal", "Ivy", "Jon", "Kim"}) players.push_back(&bed.SignUp(name));
  for (const GameClient* player : players) bed.Control(fmt::format("rank 5 {}", player->UserId()));
  const auto made = ann.Ask(Cup("1234", 2));
  const auto other = bob.Ask(Cup("", 5));
  const auto third = bob.Ask(Cup("", 5));
  ASSERT_EQ(made.result, Result::SUCCESS);
  ASSERT_EQ(other.result, Result::SUCCESS);
  ASSERT_EQ(third.result, Result::SUCCESS);
  const int locked = made.message->roomId;
  const int open = other.message->roomId;
  // Full from the start, so that it has its battles and then its results.
  const auto full = gus.Ask(Cup("", 2));
  ASSERT_EQ(full.result, Result::SUCCESS);
  for (size_t player = players.size() - 4; player < players.size(); ++player) {
    ASSERT_EQ(players[player]->Ask(ReqJoinCompetition{.roomId = full.message->roomId}).result,
              Result::SUCCESS);
  }

  int checked = 0;
  const auto expectSame = [&](const std::string& when) {
    bed.Read([&] {
      // Twice: as built, and as kept, the strangers' list by then too.
      for (int time = 0; time < 2; ++time) {
        for (const GameClient* viewer : players) {
          EXPECT_EQ(Listed(bed.Game(), viewer->UserId()),
                    BuiltOneByOne(bed.Game(), viewer->UserId()))
              << when << ", user " << viewer->UserId();
          ++checked;
        }
      }
      return true;
    });
  };
  expectSame("made");
  ASSERT_EQ(cid.Ask(ReqJoinCompetition{.roomId = open}).result, Result::SUCCESS);
  expectSame("after a join");
  ASSERT_EQ(dee.Ask(ReqCheckCompetitionPassword{.roomId = locked, .password = "1234"}).result,
            Result::SUCCESS);
  expectSame("after a password given");
  ASSERT_EQ(eve.Ask(ReqJoinCompetition{.roomId = open}).result, Result::SUCCESS);
  ASSERT_EQ(eve.Ask(ReqJoinCancelCompetition{.roomId = open}).result, Result::SUCCESS);
  expectSame("after one left");
  Rename(bob, "Robert");
  expectSame("after the organiser's new name");
  ASSERT_EQ(bob.Ask(ReqDissolveCompetition{.roomId = third.message->roomId}).result,
            Result::SUCCESS);
  expectSame("after a dissolution");
  ASSERT_EQ(gus.Ask(Cup("", 5)).result, Result::SUCCESS);
  expectSame("after another was made");
  // Ann's has too few players once it starts, and is over but to those in it; Gus's has its
  // battles, and then its results.
  const auto phaseOfFull = [&] {
    return bed.Read([&] {
      const auto& tournament = bed.Game().GetStore().Read<TournamentDocument>(full.message->roomId);
      return PhaseOf(bed.Game(), tournament, bed.Game().Now());
    });
  };
  // The clock is set first, and the tick that steps the tournaments comes after: the phases turn
  // before any tournament changes.
  const int start = bed.Read([&] {
    return bed.Game().GetStore().Read<TournamentDocument>(locked).room->competitionStartTime;
  });
  bed.Control(fmt::format("clock {}", start));
  ASSERT_EQ(phaseOfFull(), CompetitionState::STATE_BATTLE);
  expectSame("at the first start");
  bed.Control("step 1");
  expectSame("past the first start");
  bed.Control(fmt::format("clock {}", start + 180));
  ASSERT_EQ(phaseOfFull(), CompetitionState::STATE_AGGREGATE);
  expectSame("at the others' start");
  bed.Control("step 1");
  expectSame("past the others' start");
  EXPECT_EQ(checked, 11 * 11 * 2);
  bed.ExpectServing(fay);
}

}  // namespace
}  // namespace varnex::standin

/*
 * Checks the state that a tournament room's parts share: Init takes the server's answer, and the
 * getters, the member changes and the guild pair work on it from then on. Before Init the getters
 * give null, zero or TEAM_NONE and the setters do nothing. The player's team is not stored by the
 * tests but found through the member list, so it follows each change there.
 */
#include "outgame/tournaments/room/compe_top_state.h"

#include <gtest/gtest.h>

#include "data/observable_user_data.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Competition {
namespace {

using CacheData::ObservableUserData;
using common::CompetitionTeam;

constexpr int kMe = 7;
constexpr int kRoomId = 41;

Ptr<common::CompeMemberProfile> Member(int userId, CompetitionTeam team, std::string name = "") {
  return MakePtr<common::CompeMemberProfile>(
      common::CompeMemberProfile{.userId = userId, .name = std::move(name), .team = team});
}

Ptr<common::CompeGuildInfo> Guild(std::string name) {
  return MakePtr<common::CompeGuildInfo>(common::CompeGuildInfo{.name = std::move(name)});
}

// A fresh answer for each call, because a state works on the answer's own lists and changes them.
// The player stands second in the member list, so MyTeam has to search by user id; taking the
// first entry would give red.
Ptr<message::ResGetCompetitionInfo> Answer() {
  auto answer = MakePtr<message::ResGetCompetitionInfo>();
  answer->room = MakePtr<common::CompetitionRoom>(common::CompetitionRoom{.roomId = kRoomId});
  answer->regulationList = MakePtr<common::BattleRegulationList>();
  answer->memberList = {Member(3, CompetitionTeam::TEAM_RED),
                        Member(kMe, CompetitionTeam::TEAM_BLUE)};
  return answer;
}

class CompeTopStateTest : public testing::Test {
 protected:
  CompeTopStateTest() {
    ObservableUserData::SetUser(MakePtr<structure::User>(structure::User{.userId = kMe}));
    // The guild data is reached through a static call and would outlast a test, while the guild
    // test expects to start without a pair.
    ObservableUserData::CompeGuildInfoSet().clear();
  }
  CompeTopState state;
};

TEST_F(CompeTopStateTest, WithoutAnAnswerEverythingIsEmptyAndSettersDoNothing) {
  // No Init has run. The setters must take this without creating lists, which is why the getters
  // below still give null and not an empty list.
  state.SetMember({Member(kMe, CompetitionTeam::TEAM_BLUE)});
  state.SetChat({MakePtr<common::ChatMessage>()});
  state.AddMember(Member(kMe, CompetitionTeam::TEAM_BLUE));
  EXPECT_FALSE(state.IsValid());
  EXPECT_EQ(state.RoomInfo(), nullptr);
  EXPECT_EQ(state.Member(), nullptr);
  EXPECT_EQ(state.Chat(), nullptr);
  EXPECT_EQ(state.MyScore(), 0);
  EXPECT_EQ(state.MyTeam(), CompetitionTeam::TEAM_NONE);
}

TEST_F(CompeTopStateTest, InitCarriesTheRulesAndStatusIntoTheRoomAndFindsMyTeam) {
  const auto answer = Answer();
  state.Init(answer, common::CompeUserStatus::STATUS_JOINED);
  // In the answer the rules stand beside the room and the status is an argument of its own; after
  // Init both can be read from the room.
  EXPECT_EQ(state.RoomInfo()->regulationList, answer->regulationList);
  EXPECT_EQ(state.RoomInfo()->userStatus, common::CompeUserStatus::STATUS_JOINED);
  EXPECT_EQ(state.MyTeam(), CompetitionTeam::TEAM_BLUE);
  // The lists are the answer's own.
  EXPECT_EQ(state.Member(), &answer->memberList);
}

TEST_F(CompeTopStateTest, AJoinMovesTheUserToTheEndAndALeaveOfAStrangerChangesNothing) {
  state.Init(Answer(), common::CompeUserStatus::STATUS_JOINED);
  // User 3 is already listed, so the old entry goes and the new one is put at the end: 3, 7
  // becomes 7, 3, and the size stays 2.
  state.AddMember(Member(3, CompetitionTeam::TEAM_RED, "newer"));
  ASSERT_EQ(state.Member()->size(), 2u);
  EXPECT_EQ(state.Member()->back()->name, "newer");
  state.RemoveMember(99);
  EXPECT_EQ(state.Member()->size(), 2u);
  // With the player's own entry gone, the search for the team finds nobody and gives TEAM_NONE.
  state.RemoveMember(kMe);
  EXPECT_EQ(state.MyTeam(), CompetitionTeam::TEAM_NONE);
}

TEST_F(CompeTopStateTest, TheFirstCompleteGuildPairIsKept) {
  auto answer = Answer();
  // One guild alone is no pair: the battle is not a guild battle, and even the guild that did come
  // is not given out.
  answer->blueTeamGuild = Guild("Owls");
  state.Init(answer, common::CompeUserStatus::STATUS_JOINED);
  EXPECT_FALSE(state.IsGuildBattle());
  EXPECT_EQ(state.BlueTeamGuild(), nullptr);

  state.SetGuildInfo(Guild("Owls"), Guild("Foxes"));
  EXPECT_TRUE(state.IsGuildBattle());

  auto later = Answer();
  later->blueTeamGuild = Guild("Bears");
  later->redTeamGuild = Guild("Wolves");
  // A later answer with a complete pair of its own does not replace the one that is already kept.
  state.Init(later, common::CompeUserStatus::STATUS_JOINED);
  EXPECT_EQ(state.BlueTeamGuild()->name, "Owls");
  EXPECT_EQ(state.RedTeamGuild()->name, "Foxes");
}

}  // namespace
}  // namespace varnex::Main::Competition

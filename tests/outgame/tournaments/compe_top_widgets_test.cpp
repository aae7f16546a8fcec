/*
 * Checks two widgets of a tournament room's top screen against room states built in memory: the
 * circle that counts entries per team, and the list that announces new joins. The fixture sets the
 * signed-in user, and its Room helper turns a hand-made server answer into the CompeTopState that
 * the widgets take. Each test spawns a small scene from text, binds the widget's fields to objects
 * by name, and calls Init before any update. It then reads back texts, active flags or the
 * displayed joins, stepping time where the widget needs it.
 */
#include "outgame/tournaments/room/compe_top_widgets.h"

#include <gtest/gtest.h>

#include "data/observable_user_data.h"
#include "engine/ui/text/text.h"
#include "outgame/tournaments/list/compe_room_lists.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "protocol/structure/user.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"

namespace varnex::Main::Competition {
namespace {

using common::CompetitionState;
using common::CompetitionTeam;
using common::TeamDistributeType;
using message::PshMemberListUpdate;

constexpr int kMe = 7;

class CompeTopWidgetsTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadMasterData();
    // The id must be the one that Room puts in the red team, as the circle test expects the red
    // mark for this user.
    CacheData::ObservableUserData::SetUser(
        MakePtr<structure::User>(structure::User{.userId = kMe, .name = "Me"}));
  }

  // A room of that capacity where the player plays for red beside the other members given.
  static Ptr<CompeTopState> Room(CompetitionState phase, int capacity, TeamDistributeType dist,
                                 int blue, int otherRed, bool isJoined = true) {
    // The player is always one of the reds, so red counts otherRed + 1: blue 4 and otherRed 0 make
    // five members. Init gets STATUS_JOINED even when isJoined is false, so only the room's own
    // flag tells those two cases apart.
    auto answer = MakePtr<message::ResGetCompetitionInfo>();
    answer->room = MakePtr<common::CompetitionRoom>(common::CompetitionRoom{
        .roomId = 5, .createUserId = 1, .competitionState = phase, .isJoined = isJoined});
    answer->room->capacity = capacity;
    answer->room->distType = dist;
    answer->memberList.push_back(MakePtr<common::CompeMemberProfile>(
        common::CompeMemberProfile{.userId = kMe, .team = CompetitionTeam::TEAM_RED}));
    // Captured by reference below, so the ids run on from 100 across both teams and stay clear of
    // the player's 7 and the creator's 1.
    int userId = 100;
    const auto add = [&](int count, CompetitionTeam team) {
      for (int index = 0; index < count; ++index) {
        answer->memberList.push_back(MakePtr<common::CompeMemberProfile>(
            common::CompeMemberProfile{.userId = userId++, .team = team}));
      }
    };
    add(blue, CompetitionTeam::TEAM_BLUE);
    add(otherRed, CompetitionTeam::TEAM_RED);
    auto state = MakePtr<CompeTopState>();
    state->Init(answer, common::CompeUserStatus::STATUS_JOINED);
    return state;
  }
};

// Each team shows at most half the room, the sum of what is shown being the total; the circle
// waits hidden for its first redraw and shows only while the tournament recruits.
TEST_F(CompeTopWidgetsTest, TheEntryCircleCutsEachTeamToHalfTheRoom) {
  SceneObject& root = Spawn(R"(
canvas: 0
children:
  - name: Entry
    components:
      - CompeTopEntryCircle:
          {m_txtEntryNumTotal: Total, m_txtEntryLimitTotal: Limit, m_txtEntryNumBlue: Blue,
           m_txtEntryNumRed: Red, m_goYourTeamMarkBlue: MineBlue, m_goYourTeamMarkRed: MineRed,
           m_txtDivisionNotice: Notice}
    column:
      - {use: widgets/caption, name: Total, text: "x"}
      - {use: widgets/caption, name: Limit, text: "x"}
      - {use: widgets/caption, name: Blue, text: "x"}
      - {use: widgets/caption, name: Red, text: "x"}
      - {use: widgets/caption, name: Notice, text: "x"}
      - {name: MineBlue}
      - {name: MineRed}
)");
  StepFrames(1);
  auto& circle = *root.GetComponentInChildren<CompeTopEntryCircle>(Inactive::Include);
  const auto text = [&](const char* name) {
    return root.FindChild(std::string("Entry/") + name)->GetComponent<UiText>()->Text();
  };
  // Reads the object's own flag, not its parents', so a mark can count as shown while the circle
  // around it is still hidden.
  const auto shown = [&](const char* name) {
    return root.FindChild(std::string("Entry/") + name)->IsActiveSelf();
  };
  circle.Init(Room(CompetitionState::STATE_RECRUIT, 7, TeamDistributeType::DIST_RANDOM, 1, 0));
  EXPECT_FALSE(circle.Object().IsActiveSelf());
  EXPECT_EQ(text("Limit"), "7");
  EXPECT_TRUE(shown("MineRed"));
  EXPECT_FALSE(shown("MineBlue"));
  // Blue comes first, then red. Half of 7 rounds down to 3, so 5 blue show as 3, the 2 red stay,
  // and the total is 3 + 2 = 5 rather than 7.
  circle.UpdateMember(5, 2);
  EXPECT_EQ(text("Blue"), "3");
  EXPECT_EQ(text("Red"), "2");
  EXPECT_EQ(text("Total"), "5");

  // Four blue are cut to 3 and the player is the one red, so the total reads 4 although the room
  // has five members.
  circle.UpdateView(
      Room(CompetitionState::STATE_RECRUIT, 7, TeamDistributeType::DIST_RANDOM, 4, 0));
  EXPECT_TRUE(circle.Object().IsActiveSelf());
  EXPECT_EQ(text("Blue"), "3");
  EXPECT_EQ(text("Total"), "4");
  EXPECT_TRUE(shown("Notice"));
  // The notice depends on how teams are dealt out: on for DIST_RANDOM, off here, with the room
  // still recruiting.
  circle.UpdateView(
      Room(CompetitionState::STATE_RECRUIT, 7, TeamDistributeType::DIST_POSSIBLE_GUILD, 1, 0));
  EXPECT_FALSE(shown("Notice"));
  circle.UpdateView(Room(CompetitionState::STATE_BATTLE, 7, TeamDistributeType::DIST_RANDOM, 1, 0));
  EXPECT_FALSE(circle.Object().IsActiveSelf());
}

// A burst of joins comes on one a second, the newest five staying; a leave never shows. The list
// is for those who have not joined, while the tournament recruits.
TEST_F(CompeTopWidgetsTest, JoinsComeOnOneASecondAndTheNewestFiveStay) {
  SceneObject& root = Spawn(R"(
canvas: 0
size: [1080, 600]
children:
  - name: Joins
    components: [{CompeTopJustJoinList: {m_justJoinList: List}}]
    column:
      - use: widgets/scroll
        name: List
        components: [CompeJustJoinList]
        column: [{use: Compe/widgets/join_notice_row, name: Row}]
)");
  StepFrames(2);
  auto& joins = *root.GetComponentInChildren<CompeTopJustJoinList>();
  joins.Init();
  const auto push = [](int userId, PshMemberListUpdate::EventType type) {
    PshMemberListUpdate update;
    update.eventType = type;
    // Leaves carry a full member too, so the event type is all that keeps them off the list.
    update.memberInfo = MakePtr<common::CompeMemberProfile>(
        common::CompeMemberProfile{.userId = userId, .name = "P" + std::to_string(userId)});
    return update;
  };
  // No time passes in this loop, so all eight updates are waiting at once. The leave sits between
  // joins 3 and 4, where it would use up a second if it were queued.
  for (int userId = 1; userId <= 7; ++userId) {
    joins.UpdateMember(push(userId, PshMemberListUpdate::EventType::EVENT_TYPE_MEMBERIN));
    if (userId == 3)
      joins.UpdateMember(push(99, PshMemberListUpdate::EventType::EVENT_TYPE_MEMBEROUT));
  }
  const auto shown = [&] {
    std::vector<int> userIds;
    for (const auto& join : joins.Displayed()) userIds.push_back(join->memberInfo->userId);
    return userIds;
  };
  EXPECT_TRUE(shown().empty());
  // The extra 0.02 puts this check and the later ones just past a whole second, clear of the
  // moment when a join comes on.
  StepSeconds(1.02f);
  EXPECT_EQ(shown(), (std::vector<int>{1}));
  StepSeconds(1);
  EXPECT_EQ(shown(), (std::vector<int>{1, 2}));
  // At 7.02 seconds all seven joins have come on and 1 and 2 have been pushed out. Had the leave
  // taken a turn, 7 would still be waiting.
  StepSeconds(5);
  EXPECT_EQ(shown(), (std::vector<int>{3, 4, 5, 6, 7}));
  // With nothing left to come on, time alone removes no one.
  StepSeconds(2);
  EXPECT_EQ(shown(), (std::vector<int>{3, 4, 5, 6, 7}));

  // Recruiting and not joined is the one case that shows the list; the next two calls each change
  // one of those conditions.
  joins.UpdateView(
      Room(CompetitionState::STATE_RECRUIT, 6, TeamDistributeType::DIST_RANDOM, 1, 0, false));
  EXPECT_TRUE(joins.Object().IsActiveSelf());
  joins.UpdateView(Room(CompetitionState::STATE_RECRUIT, 6, TeamDistributeType::DIST_RANDOM, 1, 0));
  EXPECT_FALSE(joins.Object().IsActiveSelf());
  joins.UpdateView(
      Room(CompetitionState::STATE_BATTLE, 6, TeamDistributeType::DIST_RANDOM, 1, 0, false));
  EXPECT_FALSE(joins.Object().IsActiveSelf());
}

}  // namespace
}  // namespace varnex::Main::Competition

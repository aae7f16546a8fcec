#include "outgame/community/timeline/timeline_view.h"

#include "data/observable_user_data.h"
#include "protocol/message/highlight.h"
#include "protocol/structure/timeline.h"
#include "support/home_test.h"

namespace varnex {
namespace {

using testing::HasSubstr;
using testing::Not;

struct LostPage {
  const char* name;
  std::string fault;  // Loses the first page of the follow timeline.
  std::string told;
};

const LostPage kLostPages[] = {
    {"Refused", "refuse reqGetTweet", "could not handle the request"},
    {"TimedOut", "unanswered reqGetTweet", "took too long to answer"},
};

class TimelineViewTest : public HomeTest, public testing::WithParamInterface<LostPage> {};

// The screen opens without its rows, and a pull from the top asks for them again.
TEST_P(TimelineViewTest, AFirstPageThatIsLostStillOpensTheTimeline) {
  const LostPage& lost = GetParam();
  Do({"home", "standin fault " + lost.fault, "wait TimeLine/Face 20", "tap TimeLine/Face",
      "wait NetworkError 60"});
  EXPECT_THAT(Do({"tree NetworkError"}), HasSubstr(lost.told));
  Do({"tap NetworkError/Close", "wait TimeLineView 10"});
  EXPECT_EQ(View(), "TimeLineView");
  EXPECT_EQ(Blocks(), 0);
  EXPECT_THAT(Do({"tree TimeLineView/Body/Follow"}), Not(HasSubstr("Suggestions")));
  Do({"standin fault " + lost.fault.substr(0, lost.fault.find(' ')) + " off",
      "swipe 0 -700 TimeLineView/Body/Follow/List",
      "wait TimeLineView/Body/Follow/Suggestions 10"});
}

class TimelineInvitesTest : public HomeTest {};

// A follow invitation whose room has gone leaves the summary with only the guilds' invitations,
// each once, and no mark on the follow tab.
TEST_F(TimelineInvitesTest, AGoneFollowInvitationLeavesTheGuildsInvitationsAlone) {
  Do({"home", "wait TimeLine/Face 20", "tap TimeLine/Face", "wait TimeLineView 20"});
  using structure::RoomInfo;
  const Ptr<message::ResGetHighlight>& summary = Main::CacheData::ObservableUserData::Highlight();
  ASSERT_TRUE(summary);
  summary->arenaRoom = {MakePtr<RoomInfo>(RoomInfo{.roomId = 5, .guildId = 0}),
                        MakePtr<RoomInfo>(RoomInfo{.roomId = 6, .guildId = 7})};
  summary->customRoom = {MakePtr<RoomInfo>(RoomInfo{.roomId = 8, .guildId = 7})};
  auto& view = *FindComponent<Main::Sns::Follow::TimeLineView>(Inactive::Include);
  view.RemoveFollowInvite(Main::Sns::ETweetType::InviteArena, int32_t{5});
  ASSERT_EQ(summary->arenaRoom.size(), 1u);
  EXPECT_EQ(summary->arenaRoom[0]->roomId, 6);
  EXPECT_EQ(summary->customRoom.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Pages, TimelineViewTest, testing::ValuesIn(kLostPages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnex

#include "protocol/message/guild_timeline.h"

#include <gmock/gmock.h>

#include "data/observable_user_data.h"
#include "data/social_extensions.h"
#include "masterdata/text/server_date_time.h"
#include "outgame/community/timeline/timeline_view.h"
#include "outgame/home/main_view_args.h"
#include "outgame/windows/windows_fixture.h"
#include "protocol/message/follow.h"
#include "protocol/message/guild.h"
#include "protocol/message/guild_member.h"
#include "protocol/structure/guild.h"

namespace varnex::Main::Community {
namespace {

using namespace message;
using testing::HasSubstr;
using testing::Not;

// Ann's guild, which Bob joined and wrote in; then Ann blocked him.
// The client has not asked for its block list before the timeline opens.
class GuildTimelineTest : public WindowsTest {
 protected:
  GuildTimelineTest() {
    const int bob = client.SignUp("Bob");
    client.SignIn("Ann");
    guildId = client
                  .Ask(ReqCreateGuild{.guild = MakePtr<structure::Guild>(structure::Guild{
                                          .name = "Night Owls",
                                          .shortName = "NOWL",
                                          .joinType = structure::Guild::JoinType::FREE})})
                  ->guild->guildId;
    client.Ask(ReqGuildTweet{.message = "Raid at nine", .guildId = guildId});
    client.SignIn("Bob");
    client.Ask(ReqJoinGuild{.guildId = guildId});
    client.Ask(ReqGuildTweet{.message = "Count me out", .guildId = guildId});
    client.SignIn("Ann");
    client.Ask(ReqBlock{.userId = bob});

    Spawn("components: [MainViewArgs]");
    Spawn("{anchor: fill, children: [{use: Main/community/timeline}]}",
          drive::RequireObject("MainUIRoot/Centor").FindChild("Windows")->Parent());
    StepFrames(2);
    view = FindComponent<Sns::Follow::TimeLineView>(Inactive::Include);
  }

  void Open(int id) {
    view->ReadyGuildTimeLine(MakePtr<structure::Guild>(structure::Guild{.guildId = id}));
    view->Show(false);
    StepSeconds(1.5f);
  }

  static bool Shows(const std::string& path) { return drive::FindObject(path) != nullptr; }

  Ref<Sns::Follow::TimeLineView> view;
  int guildId = 0;
};

TEST_F(GuildTimelineTest, LeavesOutWhatABlockedMemberWrote) {
  Open(guildId);
  ASSERT_TRUE(Shows("TimeLineView/Guild"));
  const std::string rows = drive::DescribeTree(drive::RequireObject("TimeLineView/Guild/List"));
  EXPECT_THAT(rows, HasSubstr("Raid at nine"));
  EXPECT_THAT(rows, Not(HasSubstr("Count me out")));
}

TEST_F(GuildTimelineTest, AGuildThatThePlayerHasNothingToDoWithShowsTheFollowTimeline) {
  Open(guildId + 100);
  EXPECT_FALSE(Shows("TimeLineView/Guild"));
  EXPECT_TRUE(Shows("TimeLineView/Follow"));
}

// The header counts the player online, whenever the player's own record says it last came.
TEST_F(GuildTimelineTest, TheOnlineCountIsTheOthersOnlineAndThePlayer) {
  Open(guildId);
  const auto guild = UserGuild::GuildUtility::FindMyGuild(guildId);
  ASSERT_TRUE(guild);
  ASSERT_EQ(guild->members.size(), 2u);
  const int me = CacheData::ObservableUserData::User()->userId;
  using Network::WebSocket::DateTimeExt;
  const int now = DateTimeExt::ToUnixTime(Network::WebSocket::ServerDateTime::Now());
  for (const auto& member : guild->members) member->lastLogin = member->userId == me ? 0 : now;
  view->BeforeDisplayOnBack(nullptr);
  EXPECT_THAT(drive::DescribeTree(drive::RequireObject("TimeLineView/Guild/Header/Texts/Counts")),
              HasSubstr("Online \"2\""));
}

}  // namespace
}  // namespace varnex::Main::Community

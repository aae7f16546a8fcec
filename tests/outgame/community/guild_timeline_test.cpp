#include "protocol/message/guild_timeline.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/observable_user_data.h"
#include "data/social_extensions.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/tunables/tunable_figures.h"
#include "outgame/community/timeline/timeline_panels.h"
#include "outgame/community/timeline/timeline_rows.h"
#include "outgame/community/timeline/timeline_view.h"
#include "outgame/home/main_view_args.h"
#include "outgame/windows/windows_fixture.h"
#include "protocol/message/follow.h"
#include "protocol/message/guild.h"
#include "protocol/message/guild_member.h"
#include "protocol/structure/guild.h"
#include "support/home_test.h"
#include "support/master_data.h"

namespace varnex::Main::Community {
namespace {

using namespace message;
using testing::HasSubstr;
using testing::Not;

// The timeline screen over Ann's guild "Night Owls".
class GuildTimelineScreenTest : public WindowsTest {
 protected:
  void CreateGuild() {
    guildId = client
                  .Ask(ReqCreateGuild{.guild = MakePtr<structure::Guild>(structure::Guild{
                                          .name = "Night Owls",
                                          .shortName = "NOWL",
                                          .joinType = structure::Guild::JoinType::FREE})})
                  ->guild->guildId;
  }

  void SpawnScreen() {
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

// Bob joined Ann's guild and wrote in it; then Ann blocked him. The client has not asked for its
// block list before the timeline opens.
class GuildTimelineTest : public GuildTimelineScreenTest {
 protected:
  GuildTimelineTest() {
    const int bob = client.SignUp("Bob");
    client.SignIn("Ann");
    CreateGuild();
    client.Ask(ReqGuildTweet{.message = "Raid at nine", .guildId = guildId});
    client.SignIn("Bob");
    client.Ask(ReqJoinGuild{.guildId = guildId});
    client.Ask(ReqGuildTweet{.message = "Count me out", .guildId = guildId});
    client.SignIn("Ann");
    client.Ask(ReqBlock{.userId = bob});
    SpawnScreen();
  }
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

// Bob joined Ann's guild before anybody wrote in it.
class GuildTimelinePagesTest : public GuildTimelineScreenTest {
 protected:
  GuildTimelinePagesTest() {
    client.SignUp("Bob");
    client.SignIn("Ann");
    CreateGuild();
    client.SignIn("Bob");
    client.Ask(ReqJoinGuild{.guildId = guildId});
    client.SignIn("Ann");
    client.Command("step 60");
    SpawnScreen();
  }

  void Post(int count) {
    for (int post = 0; post < count; ++post)
      client.Ask(ReqGuildTweet{.message = fmt::format("Post {}", post), .guildId = guildId});
  }

  static const std::vector<Ptr<Sns::Follow::SNSTweetItem>>& AllRows() {
    return FindComponent<Sns::Follow::GuildTimeLinePanel>()
        ->GetComponentInChildren<Sns::Follow::FollowList>()
        ->DataSource()
        .Items();
  }
  static int Rows(Sns::Follow::SNSTweetItem::EItemType type) {
    return static_cast<int>(
        std::ranges::count(AllRows(), type, &Sns::Follow::SNSTweetItem::itemType));
  }

  // Whether the row of Bob's coming is on the timeline.
  bool ShowsTheJoin() const {
    const auto& rows = AllRows();
    return std::ranges::any_of(rows, [](const Ptr<Sns::Follow::SNSTweetItem>& row) {
      return row->itemType == Sns::Follow::SNSTweetItem::EItemType::System &&
             row->content.find("Bob") != std::string::npos;
    });
  }
};

// A first page of fewer posts than HOME_TIMELINE_PARAM's param1 is the last, and the joins older
// than its posts come at its foot; a full page is not, and they wait for the next.
TEST_F(GuildTimelinePagesTest, AShortPageIsTheLastAndAFullOneIsNot) {
  const int page = ToInt(TunableOf({"HOME_TIMELINE_PARAM", 1}));
  ASSERT_GE(page, 2);
  Post(page - 1);
  Open(guildId);
  EXPECT_TRUE(ShowsTheJoin()) << page - 1 << " posts";

  Post(1);
  Open(guildId);
  ASSERT_EQ(client.Ask(ReqGetGuildTweet{.guildId = guildId})->tweetInfo.size(), size_t(page));
  EXPECT_FALSE(ShowsTheJoin()) << page << " posts";
}

// The page's length is that of the posts as they came: a full page of which a blocked member wrote
// one shows a post fewer, and is still not the last.
TEST_F(GuildTimelinePagesTest, AFullPageWithABlockedMembersPostIsNotTheLast) {
  const int page = ToInt(TunableOf({"HOME_TIMELINE_PARAM", 1}));
  ASSERT_GE(page, 2);
  const int dan = client.SignUp("Dan");
  client.Ask(ReqJoinGuild{.guildId = guildId});
  client.Ask(ReqGuildTweet{.message = "Dan was here", .guildId = guildId});
  client.SignIn("Ann");
  Post(page - 1);
  client.Ask(ReqBlock{.userId = dan});
  Open(guildId);
  ASSERT_EQ(client.Ask(ReqGetGuildTweet{.guildId = guildId})->tweetInfo.size(), size_t(page));
  EXPECT_EQ(Rows(Sns::Follow::SNSTweetItem::EItemType::Tweet), page - 1);
  EXPECT_FALSE(ShowsTheJoin()) << "the joins wait for the next page";
}

// Once the list holds HOME_TIMELINE_PARAM's param2 rows, its foot asks for no older page; one row
// short of it, it does.
TEST_F(GuildTimelinePagesTest, TheTimelineStopsPagingAtItsRowLimit) {
  const float page = TunableOf({"HOME_TIMELINE_PARAM", 1});
  ASSERT_GE(page, 1);
  Post(ToInt(3 * page));
  Open(guildId);
  for (const bool isAtTheLimit : {true, false}) {
    const float limit = 2 * page + (isAtTheLimit ? 0 : 1);
    SetTunable("HOME_TIMELINE_PARAM", {page, limit, 0, 0, 0, 0});
    FindComponent<Sns::Follow::GuildTimeLinePanel>()->OnPullToRefresh();
    StepSeconds(1.5f);
    client.Command("commands");
    Do({"swipe 0 1400 TimeLineView/Guild/List", "seconds 1", "swipe 0 -200 TimeLineView/Guild/List",
        "swipe 0 1400 TimeLineView/Guild/List", "seconds 1"});
    const int pages = isAtTheLimit ? 2 : 3;
    EXPECT_EQ(CountOf(client.Command("commands"), "reqGetGuildTweet"), pages - 1) << limit;
    EXPECT_EQ(FindComponent<Sns::Follow::GuildTimeLinePanel>()
                  ->GetComponentInChildren<Sns::Follow::FollowList>()
                  ->ItemCount(),
              ToInt(pages * page))
        << limit;
  }
}

}  // namespace
}  // namespace varnex::Main::Community

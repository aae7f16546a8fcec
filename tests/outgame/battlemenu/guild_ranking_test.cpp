#include "protocol/message/guild_ranking.h"

#include "engine/ui/rect.h"
#include "net/server/observable_socket.h"
#include "outgame/battlemenu/guilds/guild_rankings.h"
#include "outgame/home/main_content_view_manager.h"
#include "protocol/message/guild.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/guild_ranking.h"
#include "support/home_test.h"
#include "support/signed_in_client.h"

namespace varnex::Main::Battle {
namespace {

using Network::WebSocket::ObservableSocket;

class GuildRankingTest : public HomeTest {
 protected:
  GuildRankingTest() { Do({"home", "tap ButtonBattle", "wait MenuListView 20"}); }

  static int Ask(const std::string& name, bool dissolve = false) {
    const auto made = Await(ObservableSocket::Request(
        message::ReqCreateGuild{.guild = MakePtr<structure::Guild>(structure::Guild{
                                    .name = name,
                                    .shortName = name.substr(0, 3),
                                    .joinType = structure::Guild::JoinType::FREE})}));
    return made->guild->guildId;
  }
};

// The player's guild fills the whole ranking and its own tab; its row leads to its seasons and
// from there to its members by band.
TEST_F(GuildRankingTest, TheTabsHistoryAndBandsFillForTheSeason) {
  const int me = drive::GatherStats()["user"].AsInt();
  Ask("Wolves");
  Do({"standin season " + std::to_string(me) + " 3 400 5 3"});
  Do({"tap MenuListView/List/Content/Rankings/Buttons/Row/Guild", "wait MenuGuildRanking",
      "seconds 1"});
  const std::string all = drive::Execute("tree MenuGuildRanking/List");
  EXPECT_THAT(all, testing::HasSubstr("Wolves"));
  EXPECT_THAT(all, testing::HasSubstr("\"400\""));
  EXPECT_THAT(drive::Execute("tree MenuGuildRanking/Tabs"), testing::HasSubstr("Wol"));
  Do({"tap MenuGuildRanking/Tabs/Guild0", "seconds 1"});
  EXPECT_THAT(drive::Execute("tree MenuGuildRanking/List"), testing::HasSubstr("Own"));

  Do({"tap MenuGuildRanking/List/Content/Row1", "wait MenuGuildRankingHistory", "seconds 1"});
  EXPECT_THAT(drive::Execute("tree MenuGuildRankingHistory/Head"), testing::HasSubstr("Wolves"));
  Do({"tap MenuGuildRankingHistory/List/Content/Row0", "wait MenuGuildPersonalRanking",
      "seconds 1"});
  const std::string members = drive::Execute("tree MenuGuildPersonalRanking/List");
  EXPECT_THAT(members, testing::HasSubstr("Points count x1"));
  EXPECT_THAT(members, testing::HasSubstr("\"400\""));
}

// The history's head leads to the guild's own screen, which the community tab opens.
TEST_F(GuildRankingTest, TheHistoryOpensTheGuildsTop) {
  const int me = drive::GatherStats()["user"].AsInt();
  Ask("Wolves");
  Do({"standin season " + std::to_string(me) + " 3 400 5 3"});
  Do({"tap MenuListView/List/Content/Rankings/Buttons/Row/Guild", "wait MenuGuildRanking",
      "seconds 1", "tap MenuGuildRanking/List/Content/Row1", "wait MenuGuildRankingHistory",
      "seconds 1", "tap MenuGuildRankingHistory/Head/Top", "wait GuildTopView 20", "seconds 1"});
  EXPECT_EQ(View(), "GuildTopView");
  EXPECT_THAT(drive::Execute("tree GuildTopView"), testing::HasSubstr("Wolves"));
}

// The guild's screen leads back to its seasons, and going back and forth between the two keeps the
// stack of views as deep as it was.
TEST_F(GuildRankingTest, TheGuildsScreenAndItsSeasonsTakeTurnsWithoutDeepeningTheStack) {
  const int me = drive::GatherStats()["user"].AsInt();
  Ask("Wolves");
  Do({"standin season " + std::to_string(me) + " 3 400 5 3"});
  Do({"tap MenuListView/List/Content/Rankings/Buttons/Row/Guild", "wait MenuGuildRanking",
      "seconds 1", "tap MenuGuildRanking/List/Content/Row1", "wait MenuGuildRankingHistory",
      "seconds 1", "tap MenuGuildRankingHistory/Head/Top", "wait GuildTopView 20", "seconds 1"});
  const auto depth = [] { return Common::MainContentViewManager::Instance()->ViewStack().size(); };
  const size_t atTop = depth();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Do({"tap GuildTopView/Member/History", "wait MenuGuildRankingHistory 20", "seconds 1"});
    EXPECT_EQ(View(), "MenuGuildRankingHistory");
    EXPECT_THAT(drive::Execute("tree MenuGuildRankingHistory/Head"), testing::HasSubstr("Wolves"));
    EXPECT_EQ(depth(), atTop - 1);
    Do({"tap MenuGuildRankingHistory/Head/Top", "wait GuildTopView 20", "seconds 1"});
    EXPECT_EQ(View(), "GuildTopView");
    EXPECT_EQ(depth(), atTop);
  }
}

// A slot without a guild says so beside its lock, within its tab, where it showed a bare lock; the
// guild's own tab shows its name alone.
TEST_F(GuildRankingTest, AnEmptyGuildSlotSaysGuildBesideItsLock) {
  Ask("Wolves");
  Do({"tap MenuListView/List/Content/Rankings/Buttons/Row/Guild", "wait MenuGuildRanking",
      "seconds 1"});
  const std::string guildTab = drive::Execute("tree MenuGuildRanking/Tabs/Guild0");
  EXPECT_THAT(guildTab, testing::HasSubstr("Wol"));
  EXPECT_THAT(guildTab, testing::Not(testing::HasSubstr("Guild\"")));
  for (const char* slot : {"Guild1", "Guild4"}) {
    SceneObject& cell = drive::RequireObject(std::string("MenuGuildRanking/Tabs/") + slot);
    SceneObject& lock = drive::RequireObject(cell.Path() + "/Lock");
    ASSERT_TRUE(lock.IsActive()) << slot;
    EXPECT_THAT(drive::Execute("tree " + lock.Path()), testing::HasSubstr("\"Guild\"")) << slot;
    EXPECT_LE(UiRect::Of(lock).Width(), UiRect::Of(cell).Width()) << slot;
  }
}

TEST_F(GuildRankingTest, ADissolvedGuildsRowOnlyTellsThatItIsGone) {
  const int me = drive::GatherStats()["user"].AsInt();
  const int guildId = Ask("Ravens");
  Do({"standin season " + std::to_string(me) + " 3 400 5 3"});
  Await(ObservableSocket::Request(message::ReqCloseGuild{.guildId = guildId}));
  Do({"tap MenuListView/List/Content/Rankings/Buttons/Row/Guild", "wait MenuGuildRanking",
      "seconds 1", "tap MenuGuildRanking/List/Content/Row1", "seconds 1"});
  EXPECT_THAT(drive::Execute("tree Dialogs"), testing::HasSubstr("dissolved"));
  EXPECT_EQ(View(), "MenuGuildRanking");
}

}  // namespace
}  // namespace varnex::Main::Battle

/*
 * Drives the guild ranking screens through a signed-in client and reads back the shown text, the
 * current view and the depth of the view stack. The client tests make a guild by a direct request,
 * and those that need a ranked row then send a season command for the player before they open the
 * ranking from the Battle tab's list. From there the path runs from ranking to season history, and
 * on to the members or the guild's own screen. The history's rows are also tested with an answer
 * built by hand, and the last test checks the season rule on bare records without a client.
 */
#include "protocol/message/guild_ranking.h"

#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/season/season_table.h"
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
  // Each test starts on the Battle tab's list, since its first tap goes to the ranking button
  // there.
  GuildRankingTest() { Do({"home", "tap ButtonBattle", "wait MenuListView 20"}); }

  // Sends the request straight to the server, without the guild screens, and waits for the answer,
  // whose id the caller needs to close the guild later. The short name is the first three letters,
  // so "Wolves" gives "Wol", the text sought in the ranking's tabs.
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
  // The season command needs the player's own id. Its 400 is the figure that the ranking and the
  // members' list must both show further down.
  Do({"standin season " + std::to_string(me) + " 3 400 5 3"});
  Do({"tap MenuListView/List/Content/Rankings/Buttons/Row/Guild", "wait MenuGuildRanking",
      "seconds 1"});
  const std::string all = drive::Execute("tree MenuGuildRanking/List");
  EXPECT_THAT(all, testing::HasSubstr("Wolves"));
  // The quotes belong to the sought text, so that a longer number such as 1400 does not pass for
  // 400.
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
  // Reads the stack anew at each call, so the same lambda serves before and after every move.
  const auto depth = [] { return Common::MainContentViewManager::Instance()->ViewStack().size(); };
  const size_t atTop = depth();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Do({"tap GuildTopView/Member/History", "wait MenuGuildRankingHistory 20", "seconds 1"});
    EXPECT_EQ(View(), "MenuGuildRankingHistory");
    EXPECT_THAT(drive::Execute("tree MenuGuildRankingHistory/Head"), testing::HasSubstr("Wolves"));
    // The button must return to the history that already lies under the guild's screen, not put a
    // second one on top. With a depth of 5 at the guild's screen, the history stands at 4 and the
    // way back makes it 5 again, in both rounds.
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
  // The closing quote matters: it finds a label that ends in "Guild" but not the object's name
  // Guild0, where a digit follows.
  EXPECT_THAT(guildTab, testing::Not(testing::HasSubstr("Guild\"")));
  for (const char* slot : {"Guild1", "Guild4"}) {
    SceneObject& cell = drive::RequireObject(std::string("MenuGuildRanking/Tabs/") + slot);
    SceneObject& lock = drive::RequireObject(cell.Path() + "/Lock");
    ASSERT_TRUE(lock.IsActive()) << slot;
    EXPECT_THAT(drive::Execute("tree " + lock.Path()), testing::HasSubstr("\"Guild\"")) << slot;
    // The lock's element holds the label too, so its width shows whether both fit the tab.
    EXPECT_LE(UiRect::Of(lock).Width(), UiRect::Of(cell).Width()) << slot;
  }
}

// A guild closed after its season was scored keeps its row in the ranking, but a tap on the row
// raises a dialog and leaves the view where it was.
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

// Each season's row keeps the server's order; an unplaced season shows dashes for its points and
// place, under its grade's element; a season the table lacks has no title and is not open, and only
// the season now open is marked so. Without seasons the list says it has none.
TEST_F(GuildRankingTest, TheHistorysRowsTellTheirSeasonsAsTheServerSends) {
  const int me = drive::GatherStats()["user"].AsInt();
  Ask("Wolves");
  Do({"standin season " + std::to_string(me) + " 3 400 5 3"});
  Do({"tap MenuListView/List/Content/Rankings/Buttons/Row/Guild", "wait MenuGuildRanking",
      "seconds 1", "tap MenuGuildRanking/List/Content/Row1", "wait MenuGuildRankingHistory",
      "seconds 1"});
  const auto current = AcMasterDataSeason::GetCurrentSeason();
  // Row1 below expects the open mark, which holds only while the current season is open.
  ASSERT_TRUE(current && current->IsOpen());
  const auto& seasons = AcMasterDataSeason::GetRecordList();
  // Any season with another id will do, as Row0 only needs a title from the table and must not
  // count as open.
  const auto past = std::ranges::find_if(
      seasons, [&](const auto& season) { return season->id != current->season->id; });
  ASSERT_NE(past, seasons.end());

  using Info = structure::GuildRankingHistoryInfo;
  message::ResGetGuildRankingHistoryList answer{.guildName = "Wolves"};
  // The entries become Row0 to Row2 in this order. A ranking of 0 stands for an unplaced season,
  // and rankGrade picks the element that shows the place: 1 lights Grade1, 2 lights Grade2.
  answer.historyInfos = {
      MakePtr<Info>(Info{.seasonId = (*past)->id, .ranking = 3, .point = 120, .rankGrade = 1}),
      MakePtr<Info>(
          Info{.seasonId = current->season->id, .ranking = 0, .point = 0, .rankGrade = 2}),
      MakePtr<Info>(Info{.seasonId = 99999, .ranking = 1, .point = 1, .rankGrade = 0})};
  auto& view = drive::RequireObject("MenuGuildRankingHistory")
                   .RequireComponent<GuildRankingHistory::GuildRankingHistoryView>();
  // Handing the answer to the view directly allows rows that the season command above does not
  // produce.
  view.SetData(answer);
  Do({"seconds 0.5"});
  const auto text = [](const std::string& path) {
    return drive::RequireObject("MenuGuildRankingHistory/List/Content/" + path)
        .RequireComponent<UiText>()
        .Text();
  };
  // Splits the path at its first slash: "Row0/Texts/Open" gives the row "Row0" and its child
  // "Texts/Open". The path must contain a slash, or npos + 1 wraps to 0 and the row is sought
  // inside itself.
  const auto shown = [](const std::string& path) {
    const SceneObject& row = drive::RequireObject("MenuGuildRankingHistory/List/Content/" +
                                                  path.substr(0, path.find('/')));
    return Ref(row.FindChild(path.substr(path.find('/') + 1)))->IsActiveSelf();
  };
  EXPECT_EQ(text("Row0/Texts/Title"), (*past)->Title());
  EXPECT_EQ(text("Row0/Texts/Points"), "120");
  EXPECT_EQ(text("Row0/Grade/Grade1/Number"), "3");
  EXPECT_FALSE(shown("Row0/Texts/Open"));
  EXPECT_TRUE(shown("Row0/Texts/Closed"));

  EXPECT_EQ(text("Row1/Texts/Points"), "-");
  EXPECT_EQ(text("Row1/Grade/Grade2/Number"), "-");
  EXPECT_TRUE(shown("Row1/Grade/Grade2"));
  EXPECT_FALSE(shown("Row1/Grade/Grade1"));
  EXPECT_TRUE(shown("Row1/Texts/Open"));
  EXPECT_FALSE(shown("Row1/Texts/Closed"));

  // An unknown season loses only its title: its points and place still show, as its ranking is 1
  // and not 0.
  EXPECT_EQ(text("Row2/Texts/Title"), "");
  EXPECT_EQ(text("Row2/Texts/Points"), "1");
  EXPECT_EQ(text("Row2/Grade/Grade0/Number"), "1");
  EXPECT_FALSE(shown("Row2/Texts/Open"));
  // The notice is a sibling of the list, not a row in it, so the same object can be checked again
  // after the rows are replaced.
  const SceneObject& none =
      *Ref(drive::RequireObject("MenuGuildRankingHistory/List").Parent()->FindChild("None"));
  EXPECT_FALSE(none.IsActiveSelf());

  answer.historyInfos.clear();
  view.SetData(answer);
  Do({"seconds 0.5"});
  EXPECT_TRUE(none.IsActiveSelf());
  // FindObject is used because the row's absence is the expected result: an empty answer must also
  // remove the rows of the one before.
  EXPECT_EQ(drive::FindObject("MenuGuildRankingHistory/List/Content/Row0"), nullptr);
}

// Only the season in force, while it is open or boosted, counts as open.
TEST(GuildRankingSeasonTest, OnlyTheSeasonInForceWhileOpenIsInSeason) {
  const auto season = MakePtr<AcMasterDataSeasonRecord>();
  season->id = 7;
  const auto other = MakePtr<AcMasterDataSeasonRecord>();
  other->id = 8;
  // Each phase is tried with the season in force, id 7, where the phase decides, and with id 8,
  // which must be refused even in OPEN.
  const std::pair<SeasonPhase, bool> cases[] = {{SeasonPhase::OPEN, true},
                                                {SeasonPhase::OPEN_BOOST, true},
                                                {SeasonPhase::TOTALING, false},
                                                {SeasonPhase::RANKED, false}};
  for (const auto& [state, isOpen] : cases) {
    EXPECT_EQ(season->IsInSeason(SeasonInfo{.season = season, .state = state}), isOpen);
    EXPECT_FALSE(other->IsInSeason(SeasonInfo{.season = season, .state = state}));
  }
  // With no season in force at all, no record counts as in season.
  EXPECT_FALSE(season->IsInSeason(std::nullopt));
}

}  // namespace
}  // namespace varnex::Main::Battle

#include <gtest/gtest.h>

#include "data/observable_user_data.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"

// The Battle tab asks whether the game's data is current before it downloads what changed, and the
// download may take a while; a change made on the server meanwhile is met before the tab shows.
namespace varnex {
namespace {

using Main::CacheData::ObservableUserData;

class BattleTabDataChangeTest : public HomeTest {};

// The rank is raised while the tab's content comes from a slow server: the tab does not open with
// rank F and Free battle locked, but with the data-changed notice, whose Close brings rank E.
// Once, the tab showed the rank of before, and the notice came only at the next opening. The
// player's time runs while the files come, as the slow server paces them by its clock.
TEST_F(BattleTabDataChangeTest, AChangeWhileTheTabDownloadsMeetsTheNotice) {
  Do({"home", "hold 0", "standin fault slow 20000", "tap ButtonBattle", "wait DownloadDialog 30",
      "standin rank 1", "standin fault slow off", "wait-gone DownloadDialog 120"});
  Do({"wait NetworkError 30"});
  EXPECT_EQ(
      drive::Execute("expect NetworkError The game's data has changed and will be loaded again."),
      "");
  Do({"tap NetworkError/Frame/Body/Object/Close", "home", "seconds 4"});
  EXPECT_EQ(ObservableUserData::User()->battleRank, structure::BattleRank::BATTLE_RANK_E);
}

// The tab asks once on each opening, and again only after an opening that downloaded something:
// the first visit brings the tab's content, the next ones find nothing changed. Once, every
// opening asked twice.
TEST_F(BattleTabDataChangeTest, TheTabAsksTheStatusAgainOnlyAfterADownload) {
  const auto askedOnOpening = [this] {
    Do({"standin commands", "tap ButtonBattle", "wait MenuListView 30", "seconds 1"});
    const std::string asked = Do({"standin commands"});
    Do({"tap ButtonHome", "wait SNSMenu 30"});
    return CountOf(asked, "reqGetServerStatus");
  };
  Do({"home"});
  EXPECT_EQ(askedOnOpening(), 2);
  EXPECT_EQ(askedOnOpening(), 1);
  EXPECT_EQ(askedOnOpening(), 1);
}

}  // namespace
}  // namespace varnex

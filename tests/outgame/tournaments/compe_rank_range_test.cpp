/*
 * Drives the tournament creation form through its on-screen controls and checks the two dropdowns
 * that bound the battle ranks allowed in. The fixture walks from the home screen to the form, then
 * opens, reads and picks from either dropdown by its name, "Min" or "Max". The one test keeps a
 * single form open throughout, so each choice starts from the range the last one left. The form
 * has to be open before any dropdown is touched.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/players/battle_rank_utility.h"
#include "drive/driver.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "masterdata/records/tunable.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"

namespace varnex::Main::Competition {
namespace {

using structure::BattleRank;
using testing::HasSubstr;

constexpr const char* kRange = "MenuCompeCreate/Form/Content/Ranks/Range";

// The creation form's range of battle ranks, for Ann at rank A, who plays in her tournament.
class CompeRankRangeTest : public HomeTest {
 protected:
  void OpenForm() {
    // The first tap on ButtonBattle ends in a NetworkError dialog, which has to be closed before
    // the second tap can reach the menu.
    Do({"home Ann", "standin rank 5", "standin charge 500", "tap ButtonBattle",
        "wait NetworkError 10", "tap NetworkError/Frame/Body/Object/Close", "wait ButtonBattle 30",
        "tap ButtonBattle", "wait MenuListView 20",
        "tap MenuListView/List/Content/Compe/Buttons/Entrance", "wait MenuCompeList 20",
        "tap MenuCompeList/Bar/Create", "wait MenuCompeCreate 20",
        "tap MenuCompeCreate/Form/Content/Name/Input", "type Ranked Cup"});
  }
  // The letters of a list's options, in order.
  std::vector<std::string> Options(const std::string& end) {
    Do({fmt::format("tap {}/{}", kRange, end), "seconds 0.5"});
    std::vector<std::string> letters;
    std::string chosen;
    // The rows are looked up only after the tap has opened the popup. Inactive rows are passed
    // over, so the result holds just what a player could see.
    const SceneObject& list =
        drive::RequireObject(fmt::format("{}/{}/Popup/List/Content", kRange, end));
    for (const SceneObject* row : list.Children()) {
      const SceneObject* label = row->IsActive() ? row->FindChild("Label") : nullptr;
      if (!label) continue;
      letters.push_back(label->GetComponent<UiText>()->Text());
      const SceneObject* mark = row->FindChild("Chosen");
      // The path of the marked row is kept because the closing tap needs it; a list with no marked
      // row would leave that tap without a target.
      if (mark && mark->IsActive()) chosen = row->Path();
    }
    // Choosing the chosen option again closes the list.
    Do({"tap " + chosen, "seconds 0.5"});
    return letters;
  }
  void Choose(const std::string& end, BattleRank rank) {
    // Options are numbered from zero at the lowest rank, so a rank two above Lowest() is Option2.
    // A rank below Lowest() would give a negative number that names no row.
    Do({fmt::format("tap {}/{}", kRange, end), "seconds 0.5",
        fmt::format("tap {}/{}/Popup/List/Content/Option{}", kRange, end,
                    static_cast<int>(rank) - Lowest()),
        "seconds 0.5"});
  }
  static std::string Shown(const std::string& end) {
    return drive::RequireObject(fmt::format("{}/{}/Label", kRange, end))
        .GetComponent<UiText>()
        ->Text();
  }
  static int Lowest() { return static_cast<int>(TunableOf(Tunables::kCompeLowestRank)); }
};

std::string Letter(BattleRank rank) { return AcBattleRankUtility::GetBattleRankAlphabet(rank); }

// Both ends offer the ranks from the tournaments' lowest to the game's highest; an end moved past
// the other brings the other along; and an organiser who plays must lie within the range, its
// ends included.
TEST_F(CompeRankRangeTest, TheEndsKeepTheirOrderAndThePlayingOrganiserMustLieWithin) {
  OpenForm();
  std::vector<std::string> ranks;
  for (int rank = Lowest(); rank <= static_cast<int>(TunableOf({"BATTLE_RANK_LIMIT", 1})); ++rank) {
    ranks.push_back(Letter(static_cast<BattleRank>(rank)));
  }
  EXPECT_EQ(Options("Min"), ranks);
  EXPECT_EQ(Options("Max"), ranks);

  // Min at A passes Max at B and lifts it to A; then Max at C drops below Min and pulls it to C,
  // leaving C-C.
  Choose("Max", BattleRank::BATTLE_RANK_B);
  Choose("Min", BattleRank::BATTLE_RANK_A);
  EXPECT_EQ(Shown("Max"), Letter(BattleRank::BATTLE_RANK_A)) << "the top follows the bottom up";
  Choose("Max", BattleRank::BATTLE_RANK_C);
  EXPECT_EQ(Shown("Min"), Letter(BattleRank::BATTLE_RANK_C)) << "the bottom follows the top down";

  const std::string refusal = AcMasterDataText::GetText(TEXT_ID_MAIN("TX_COMPE_CREATE_ERROR_RANK"));
  struct Case {
    BattleRank min, max;
    bool fits;
  };
  // Ann is at A: C-B ends below her, S1-S1 starts above her, and A-A touches her rank with both
  // ends.
  const Case cases[] = {
      {BattleRank::BATTLE_RANK_C, BattleRank::BATTLE_RANK_B, false},
      {BattleRank::BATTLE_RANK_S1, BattleRank::BATTLE_RANK_S1, false},
      {BattleRank::BATTLE_RANK_A, BattleRank::BATTLE_RANK_A, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Letter(c.min) + "-" + Letter(c.max));
    // Max goes first, so a Min no higher than it cannot move it. From C-B, S1-S1 passes through
    // C-S1; from S1-S1, choosing Max A already drags Min down to A.
    Choose("Max", c.max);
    Choose("Min", c.min);
    Choose("Max", c.max);
    // Stops here if the range came out differently, since the answer below would then judge
    // another range.
    ASSERT_EQ(Shown("Min") + "-" + Shown("Max"), Letter(c.min) + "-" + Letter(c.max));
    const std::string asked = Do({"tap MenuCompeCreate/Create", "seconds 1", "tree Dialogs"});
    if (c.fits) {
      EXPECT_THAT(asked, HasSubstr("ConfirmDialog"));
      EXPECT_THAT(asked, testing::Not(HasSubstr(refusal)));
      // Either dialog is closed before the next case, which has to tap the form again.
      Do({"tap ConfirmDialog/Cancel", "seconds 0.5"});
    } else {
      EXPECT_THAT(asked, HasSubstr(refusal));
      Do({"tap InformationDialog/Ok", "seconds 0.5"});
    }
  }
}

}  // namespace
}  // namespace varnex::Main::Competition

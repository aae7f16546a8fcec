/*
 * Plays the home screen through text commands, quits the program and starts it again, then checks
 * that the card list comes back as it was left. The temporary profile folder belongs to the test
 * and not to a run, so the second launch reads what the first one wrote. The filter is judged by
 * the tree of the counts, compared before and after the restart.
 */
#include "engine/base/paths.h"
#include "engine/base/subscription.h"
#include "support/home_test.h"

namespace varnex {
namespace {

constexpr const char* kRoot = "MenuCard/SceneObject/BodyWindow/CardRoot";
constexpr const char* kContent =
    "MenuCard/SceneObject/BodyWindow/CardRoot/ListView/ScrollRect/ViewPort/Content";
constexpr const char* kFilter = "CardFilter/Frame/Body/Scroll/Content/Rarity/Values/Rare1/Toggle";

class DeckEditRestartTest : public HomeTest {
 protected:
  void Start() {
    Launch({{.profile = m_profile.Location()}});
    Do({"home"});
  }
  void Restart() {
    Quit();
    Start();
  }
  void OpenCards() {
    Do({"tap ButtonCard",
        std::string("wait ") + kContent + "/DeckInfoPanel/DeckInfoPanel/CardListRoot 20",
        "seconds 1"});
  }
  // Submitting flips the one toggle, so a second call undoes the first.
  void ToggleRarityOne() {
    Do({"tap MenuCard/SceneObject/TitleBar/Filter", std::string("wait ") + kFilter,
        std::string("tap ") + kFilter, "tap CardFilter/Frame/Body/Buttons/Submit"});
  }
  static std::string Counts() { return drive::Execute(std::string("tree ") + kRoot + "/Counts"); }

  TemporaryFolder m_profile;
};

// The free draw gives a card not held, marked new; a tap on it clears the mark. Both that and a
// rarity filter are kept from one run to the next.
TEST_F(DeckEditRestartTest, TheFilterAndAClearedNewMarkOutliveARestart) {
  Start();
  Do({"standin seed 2", "tap ButtonGacha",
      "wait MenuGacha/CardGachaList/Content/GachaList/{gacha 1}/Buttons/Button1 10",
      "tap MenuGacha/CardGachaList/Content/GachaList/{gacha 1}/Buttons/Button1",
      "wait SingleGachaStartRoot/CardButtonRoot/CardButton00 10", "seconds 2", "press 540 360",
      "move 540 650", "move 540 950", "release", "wait GachaCardViewRoot/NextButton 15",
      "seconds 2", "tap GachaCardViewRoot/NextButton", "wait CardGachaResultRoot 10",
      "tap MenuCloseButtons/OneHierarchy/ButtonClose/ButtonClose", "wait MenuGacha 10"});
  OpenCards();
  const std::string cell = std::string(kContent) + "/{card 110001}";
  Do({"wait " + cell + "/New 2", "tap " + cell});
  EXPECT_THAT(drive::Execute("tree " + std::string(kContent)),
              testing::Not(testing::HasSubstr("New\n")));
  ToggleRarityOne();
  // Taken after the filter is set; the second run has to show the same text without touching the
  // filter.
  const std::string filtered = Counts();
  Do({"tap ButtonHome", "seconds 2"});

  Restart();
  OpenCards();
  EXPECT_EQ(Counts(), filtered);
  // Equal counts alone would also fit a filter that does nothing. Switching it off has to change
  // them, which shows that it was on after the restart.
  ToggleRarityOne();
  EXPECT_NE(Counts(), filtered);
  EXPECT_THAT(drive::Execute("tree " + std::string(kContent)),
              testing::Not(testing::HasSubstr("New\n")));
}

}  // namespace
}  // namespace varnex

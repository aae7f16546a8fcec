#include "app/save/save.h"
#include "engine/base/paths.h"
#include "engine/ui/controls/toggle.h"
#include "support/home_test.h"

namespace varnex::Main::Battle {
namespace {

class RegulationViewTest : public HomeTest {
 protected:
  void OpenRules() {
    Do({"home", "tap ButtonBattle", "wait MenuListView 20",
        "tap MenuListView/List/Content/Custom/Buttons/Rooms/Create", "wait MenuCustomStage",
        "tap Stage0", "wait MenuRegulation"});
  }
  static bool BattleTimeIsOn() {
    return drive::RequireObject("MenuRegulation/Rules/Content/Rule2/Head/Available")
        .GetComponent<UiToggle>()
        ->IsOn();
  }

  TemporaryFolder m_profile;
};

// The player's presets are saved on leaving; each tab keeps its own.
TEST_F(RegulationViewTest, APresetsEditSurvivesARestart) {
  Launch({{.profile = m_profile.Location()}});
  OpenRules();
  Do({"tap MenuRegulation/Tabs/Tab1", "tap MenuRegulation/Rules/Content/Rule2/Head/Available"});
  EXPECT_TRUE(BattleTimeIsOn());
  Do({"tap MenuRegulation/Tabs/Tab0"});
  EXPECT_FALSE(BattleTimeIsOn());
  Do({"key Escape"});
  Quit();

  Launch({{.profile = m_profile.Location()}});
  OpenRules();
  EXPECT_FALSE(BattleTimeIsOn());
  Do({"tap MenuRegulation/Tabs/Tab1"});
  EXPECT_TRUE(BattleTimeIsOn());
  // The team size is the stage's, and cannot be changed here.
  EXPECT_THAT(drive::Execute("tree MenuRegulation/Rules/Content/Rule9"),
              testing::HasSubstr("Available [on] [locked]"));
}

// Leaving with the rules as they were, on any tab, writes nothing. The first showing of a tab gives
// the stage's team size to its rules, which is a change.
TEST_F(RegulationViewTest, LeavingUnchangedWritesNothing) {
  constexpr ESaveId kRules = ESaveId::HomeBattleRegulationCustom;
  OpenRules();
  Do({"tap MenuRegulation/Tabs/Tab1", "tap MenuRegulation/Tabs/Tab0", "key Escape"});
  ASSERT_TRUE(AcSave::ExistsHome(kRules));
  AcSave::DeleteHomeValue(kRules);
  Do({"tap Stage0", "wait MenuRegulation", "tap MenuRegulation/Tabs/Tab1",
      "tap MenuRegulation/Tabs/Tab0", "key Escape"});
  EXPECT_EQ(View(), "MenuCustomStage");
  EXPECT_FALSE(AcSave::ExistsHome(kRules));
  Do({"tap Stage0", "wait MenuRegulation", "tap MenuRegulation/Rules/Content/Rule2/Head/Available",
      "key Escape"});
  EXPECT_TRUE(AcSave::ExistsHome(kRules));
}

}  // namespace
}  // namespace varnex::Main::Battle

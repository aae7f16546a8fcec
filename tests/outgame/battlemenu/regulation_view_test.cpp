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

// From the tournament form: one preset and no tabs, the tournament's own rules without those that
// no tournament has, and the team size free. Back keeps nothing; the submit button keeps the edits.
TEST_F(RegulationViewTest, ATournamentsRulesHaveNoTabsAndKeepOnlyWhatIsSubmitted) {
  constexpr ESaveId kRules = ESaveId::HomeBattleRegulationCompe;
  Launch({{.profile = m_profile.Location()}});
  Do({"home Ann", "standin rank 5"});
  Quit();
  Launch({{.profile = m_profile.Location()}});
  const auto openRules = [this] {
    Do({"tap MenuCompeCreate/Form/Content/Rules/Change", "wait MenuRegulation/Foot/Submit 10"});
  };
  Do({"home Ann", "tap ButtonBattle", "wait MenuListView 20",
      "tap MenuListView/List/Content/Compe/Buttons/Entrance", "wait MenuCompeList 20",
      "tap MenuCompeList/Bar/Create", "wait MenuCompeCreate 20"});
  openRules();
  EXPECT_EQ(drive::FindObject("MenuRegulation/Tabs"), nullptr);
  EXPECT_EQ(drive::FindObject("MenuRegulation/Foot/Start"), nullptr);
  EXPECT_EQ(drive::FindObject("MenuRegulation/Rules/Content/Rule301"), nullptr);
  EXPECT_NE(drive::FindObject("MenuRegulation/Rules/Content/Rule304"), nullptr);
  Do({"tap MenuRegulation/Rules/Content/Rule9/Head/Available",
      "tap MenuRegulation/Rules/Content/Rule9/Head/Down",
      "expect MenuRegulation/Rules/Content/Rule9/Head/Value 2",
      "tap MenuRegulation/Rules/Content/Rule2/Head/Available", "key Escape",
      "wait MenuCompeCreate 10", "expect MenuCompeCreate/Form/Content/Rules/State Standard rules"});
  EXPECT_FALSE(AcSave::ExistsHome(kRules));
  openRules();
  EXPECT_FALSE(BattleTimeIsOn());
  Do({"tap MenuRegulation/Rules/Content/Rule2/Head/Available", "tap MenuRegulation/Foot/Submit",
      "wait MenuCompeCreate 10", "expect MenuCompeCreate/Form/Content/Rules/State Custom rules"});
  EXPECT_TRUE(AcSave::ExistsHome(kRules));
  openRules();
  EXPECT_TRUE(BattleTimeIsOn());
}

// The stepper stops at either end of a rule's choices and with its switch off; the official preset
// lets only what a tournament may change be changed, and the ban rows have no stepper at all.
TEST_F(RegulationViewTest, TheStepperStopsAtItsEndsAndTheOfficialPresetLocksTheRest) {
  const std::string time = "MenuRegulation/Rules/Content/Rule2/Head";
  const auto head = [](const std::string& path) { return drive::Execute("tree " + path); };
  OpenRules();
  Do({"tap " + time + "/Available", "tap " + time + "/Up", "tap " + time + "/Up",
      "expect " + time + "/Value 300 s"});
  EXPECT_THAT(head(time), testing::HasSubstr("Up [locked]"));
  EXPECT_THAT(head(time), testing::HasSubstr("Down [tap]"));
  Do({"tap " + time + "/Down", "tap " + time + "/Down", "tap " + time + "/Down",
      "tap " + time + "/Down", "expect " + time + "/Value 60 s"});
  EXPECT_THAT(head(time), testing::HasSubstr("Down [locked]"));
  Do({"tap " + time + "/Available"});
  EXPECT_THAT(head(time), testing::AllOf(testing::HasSubstr("Down [locked]"),
                                         testing::HasSubstr("Up [locked]")));
  for (const char* ban : {"Rule104", "Rule206"}) {
    const std::string row = head(std::string("MenuRegulation/Rules/Content/") + ban + "/Head");
    EXPECT_THAT(row, testing::Not(testing::HasSubstr("Down"))) << ban;
    EXPECT_THAT(row, testing::Not(testing::HasSubstr("Up"))) << ban;
  }

  Do({"tap MenuRegulation/Tabs/Tab4", "expect MenuRegulation/Tabs/Tab4/Label Official"});
  EXPECT_THAT(head(time), testing::HasSubstr("Available [on] [locked]"));
  EXPECT_THAT(head(time), testing::HasSubstr("Up [locked]"));
}

}  // namespace
}  // namespace varnex::Main::Battle

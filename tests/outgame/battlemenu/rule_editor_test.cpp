#include "app/game_status.h"
#include "outgame/battlemenu/custom_rule_view.h"
#include "outgame/battlemenu/rule_panel.h"
#include "outgame/home/windows_manager.h"
#include "support/home_test.h"

namespace varnex::Main::Battle {
namespace {

constexpr int kBattleTime = 2;
constexpr int kGameSpeed = 3;

class RuleEditorTest : public HomeTest {
 protected:
  RuleEditorTest() { Do({"home", "view MenuEditRule", "seconds 1"}); }
  static float Status(int rule) { return AcGameStatus::Instance()->customRuleValue.at(rule); }
  // The battle time's row, the third of the table.
  static std::string Row() { return "MenuEditRule/Rules/Content/Rule2"; }
  // The game speed's row, which has no tournament value.
  static std::string SpeedRow() { return "MenuEditRule/Rules/Content/Rule4"; }
};

TEST_F(RuleEditorTest, ARuleWritesItsValueOnlyWhileItIsOn) {
  EXPECT_THAT(drive::Execute("tree " + Row()), testing::HasSubstr("Down [locked]"));
  Do({"tap " + Row() + "/Available"});
  EXPECT_EQ(Status(kBattleTime), 180);
  Do({"tap " + Row() + "/Up", "tap " + Row() + "/Up"});
  EXPECT_EQ(Status(kBattleTime), 300);
  EXPECT_THAT(drive::Execute("tree " + Row()), testing::HasSubstr("Up [locked]"));
  Do({"tap " + Row() + "/Available"});
  EXPECT_EQ(Status(kBattleTime), 0);
  EXPECT_THAT(drive::Execute("tree " + Row()), testing::HasSubstr("300 s"));
  Do({"tap " + SpeedRow() + "/Available", "tap " + SpeedRow() + "/Up"});
  EXPECT_EQ(Status(kGameSpeed), 1.25f);
  Do({"tap MenuEditRule/Foot/Competition"});
  EXPECT_EQ(Status(kBattleTime), 180);
  // A rule without a tournament value goes off and keeps the value chosen.
  EXPECT_EQ(Status(kGameSpeed), 0);
  const std::string speed = drive::Execute("tree " + SpeedRow());
  EXPECT_THAT(speed, testing::HasSubstr("Available [off]"));
  EXPECT_THAT(speed, testing::HasSubstr("x1.25"));
  Do({"tap MenuEditRule/Foot/Default"});
  EXPECT_EQ(Status(kBattleTime), 0);
}

TEST_F(RuleEditorTest, TheReadOnlyListShowsTheStatusValues) {
  auto* editor = FindComponent<Custom::EditRuleView>(Inactive::Include);
  AcGameStatus::Instance()->customRuleValue.at(kBattleTime) = 60;
  Windows::WindowsManager::Instance()->Show<Windows::CustomRuleView>(editor->GetRules());
  StepSeconds(1);
  const std::string tree = drive::Execute("tree CustomRuleView/Rules/Content/Rule2");
  EXPECT_THAT(tree, testing::HasSubstr("60 s"));
  // Its switch only shows the rule: a tap does not turn it off.
  Do({"tap CustomRuleView/Rules/Content/Rule2/Available"});
  EXPECT_THAT(drive::Execute("tree CustomRuleView/Rules/Content/Rule2"),
              testing::HasSubstr("Available [on]"));
  // A rule at 0 is off; a later, shorter list keeps the first list's rows.
  EXPECT_THAT(drive::Execute("tree CustomRuleView/Rules/Content/Rule4"),
              testing::HasSubstr("Available [off]"));
  Windows::WindowsManager::Instance()->CloseWindow();
  StepSeconds(1);
  AcGameStatus::Instance()->customRuleValue.at(kBattleTime) = 0;
  AcGameStatus::Instance()->customRuleValue.at(kGameSpeed) = 2;
  Windows::WindowsManager::Instance()->Show<Windows::CustomRuleView>(
      std::vector<Ptr<Custom::RuleItem>>{editor->GetRules().front()});
  StepSeconds(1);
  EXPECT_THAT(drive::Execute("tree CustomRuleView/Rules/Content/Rule2"),
              testing::HasSubstr("Available [off]"));
  EXPECT_THAT(drive::Execute("tree CustomRuleView/Rules/Content/Rule4"),
              testing::HasSubstr("x2.0"));
}

}  // namespace
}  // namespace varnex::Main::Battle

#include "app/game_status.h"
#include "outgame/battlemenu/custom_rule_view.h"
#include "outgame/battlemenu/rule_panel.h"
#include "outgame/home/windows_manager.h"
#include "support/home_test.h"

namespace varnex::Main::Battle {
namespace {

constexpr int kBattleTime = 2;

class RuleEditorTest : public HomeTest {
 protected:
  RuleEditorTest() { Do({"home", "view MenuEditRule", "seconds 1"}); }
  static float Status(int rule) { return AcGameStatus::Instance()->customRuleValue.at(rule); }
  // The battle time's row, the third of the table.
  static std::string Row() { return "MenuEditRule/Rules/Content/Rule2"; }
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
  Do({"tap MenuEditRule/Foot/Competition"});
  EXPECT_EQ(Status(kBattleTime), 180);
  EXPECT_EQ(Status(3), 0);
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
}

}  // namespace
}  // namespace varnex::Main::Battle

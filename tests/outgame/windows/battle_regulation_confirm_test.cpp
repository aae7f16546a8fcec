#include "outgame/windows/battle_regulation_confirm.h"

#include "engine/render/texture.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/records/regulation_values.h"
#include "windows_fixture.h"

namespace varnex::Main::Windows {
namespace {

using Rule = common::BattleRegulation;
using Type = Rule::RegulationType;
using EditType = CacheData::ObservableUserData::EBattleRegulationEditType;

Ptr<Rule> RuleOf(Type type, bool enabled, float value, std::vector<int> options = {}) {
  auto rule = MakePtr<Rule>(Rule{.type = type, .enabled = enabled, .options = std::move(options)});
  varnex::BattleRegulation_Extensions::SetValue(*rule, value);
  return rule;
}

class RegulationConfirmTest : public WindowsTest {
 protected:
  void Open(BattleRegulationConfirm::OpenContext context) {
    Windows().Show<BattleRegulationConfirm>(std::move(context));
    StepSeconds(1);
  }
  static Ptr<common::BattleRegulationList> Rules(std::vector<Ptr<Rule>> rules) {
    return MakePtr<common::BattleRegulationList>(
        common::BattleRegulationList{.regulations = std::move(rules)});
  }
  static SceneObject& Row(const std::string& path) {
    return drive::RequireObject("BattleRegulationConfirm/" + path);
  }
  static bool Shown(const std::string& path) {
    const SceneObject* object = drive::FindObject("BattleRegulationConfirm/" + path);
    return object && object->IsActive();
  }
  static bool IsOn(const std::string& row) {
    return Row(row).GetComponentInChildren<UiToggle>()->IsOn();
  }
  static std::string Tree(const std::string& row) { return drive::DescribeTree(Row(row)); }
};

TEST_F(RegulationConfirmTest, WithoutRulesEveryRowShowsItsDefaultOffAndWithoutCaution) {
  Open({.ngTypes = {Type::BATTLE_TIME}});
  EXPECT_THAT(Tree("Rule2"), testing::HasSubstr("180 s"));
  EXPECT_FALSE(IsOn("Rule2"));
  EXPECT_FALSE(Shown("Rule2/Head/Caution"));
  EXPECT_TRUE(Shown("Warning"));
  EXPECT_FALSE(Shown("Stage"));
}

TEST_F(RegulationConfirmTest, OnlyRulesInForceShowTheirValueAndCaution) {
  Open({.regulations =
            Rules({RuleOf(Type::BATTLE_TIME, true, 60), RuleOf(Type::CARD_LEVEL_MAX, false, 20)}),
        .ngTypes = {Type::BATTLE_TIME, Type::CARD_LEVEL_MAX}});
  EXPECT_THAT(Tree("Rule2"), testing::HasSubstr("60 s"));
  EXPECT_TRUE(IsOn("Rule2"));
  EXPECT_TRUE(Shown("Rule2/Head/Caution"));
  // A disabled rule shows no caution even when it is listed as broken.
  EXPECT_FALSE(IsOn("Rule1"));
  EXPECT_FALSE(Shown("Rule1/Head/Caution"));
}

TEST_F(RegulationConfirmTest, ATournamentHidesTheRulesThatDoNotApplyToIt) {
  Open({.type = EditType::Compe});
  EXPECT_FALSE(Shown("Rule301"));
  EXPECT_TRUE(Shown("Rule2"));
  Windows().CloseWindow();
  StepSeconds(1);
  Open({});
  EXPECT_TRUE(Shown("Rule301"));
}

TEST_F(RegulationConfirmTest, CardKindsAndHeroesShowOnlyWhatTheRuleNames) {
  Open({.regulations = Rules(
            {RuleOf(Type::CARD_TYPE, true, 1), RuleOf(Type::HERO_LIMITED, true, 1, {40, 60})})});
  EXPECT_FALSE(IsOn("Rule104"));
  EXPECT_FALSE(Shown("Rule104/Extra/Kinds"));
  EXPECT_TRUE(IsOn("Rule206"));
  std::vector<int> banned;
  for (auto* cell :
       Row("Rule206")
           .GetComponentsInChildren<BattleRegulationConfirmComponentHeroListComponent>()) {
    if (cell->Item.selected) banned.push_back(cell->Item.heroId);
  }
  EXPECT_THAT(banned, testing::UnorderedElementsAre(40, 60));

  Open({.regulations = Rules({RuleOf(Type::CARD_TYPE, true, 1, {20, 110, 15})})});
  EXPECT_TRUE(Shown("Rule104/Extra/Kinds"));
  EXPECT_TRUE(Row("Rule104/Extra/Kinds/LONG_ATTACK").GetComponent<UiToggle>()->IsOn());
  EXPECT_TRUE(Row("Rule104/Extra/Kinds/OTHER").GetComponent<UiToggle>()->IsOn());
  EXPECT_FALSE(Row("Rule104/Extra/Kinds/HEAL").GetComponent<UiToggle>()->IsOn());
  EXPECT_FALSE(Shown("Rule206/Extra/Heroes"));
}

// A group follows its first rule, and keeps hidden the rows that have nothing to show.
TEST_F(RegulationConfirmTest, AGroupOpensWithItsFirstRule) {
  Open({});
  EXPECT_FALSE(Shown("Attackers/Rule13"));
  EXPECT_FALSE(Shown("Attackers/Rule14"));
  Open({.regulations = Rules({RuleOf(Type::ATTACKER_SKILL_POWER, true, 2)})});
  EXPECT_TRUE(Shown("Attackers/Rule13"));
  EXPECT_TRUE(Shown("Attackers/Rule16"));
  EXPECT_THAT(Tree("Attackers/Rule13"), testing::HasSubstr("x2"));
}

// The stage's banner is named by its two-digit id; a stage drawn at random shows the banner of
// none.
TEST_F(RegulationConfirmTest, TheBannerIsTheStagesOrTheRandomOne) {
  for (const auto [random, banner] : {std::pair(false, "banner_st_03"), {true, "banner_st_00"}}) {
    Open({.stageId = 3, .stageSelecteByRandom = random});
    ASSERT_TRUE(Shown("Stage"));
    EXPECT_EQ(Row("Stage/Banner").RequireComponent<UiImage>().Sprite()->Name(), banner);
    Windows().CloseWindow();
    StepSeconds(1);
  }
}

TEST_F(RegulationConfirmTest, ABannerOfAnEarlierOpeningNeverLandsOnALaterOne) {
  Open({.stageId = 1});
  EXPECT_TRUE(Shown("Stage"));
  Windows().CloseWindow();
  StepSeconds(1);
  Windows().Show<BattleRegulationConfirm>(BattleRegulationConfirm::OpenContext{.stageId = 2});
  Windows().CloseWindow();
  Windows().Show<BattleRegulationConfirm>(BattleRegulationConfirm::OpenContext{});
  StepSeconds(2);
  EXPECT_FALSE(Shown("Stage"));
}

}  // namespace
}  // namespace varnex::Main::Windows

#include <gtest/gtest.h>

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/markers/battle_gui_player_damage.h"
#include "battle/rules/battle_controller.h"
#include "battle/stage/land/stage_land.h"
#include "engine/ui/text/text.h"
#include "masterdata/records/text_id.h"
#include "masterdata/text/text_table.h"
#include "support/battle/battle_fixture.h"
#include "support/engine/frames.h"

namespace varnex {
namespace {

class DamageNumbersTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartBattle({.allies = {{}}, .enemies = {{}}});
    StepSeconds(1);
  }

  // The words of each number shown over the hero, such as "250" or "1000 HEAL".
  static std::vector<std::string> NumbersOver(const AcBattleHeroControl& hero) {
    std::vector<std::string> shown;
    for (const AcBattleGuiPlayerDamage* number : FindComponents<AcBattleGuiPlayerDamage>()) {
      if (!number->IsShownOn(hero.Object())) continue;
      std::string words;
      for (const UiText* text : number->Object().GetComponentsInChildren<UiText>()) {
        if (text->Text().empty()) continue;
        words += (words.empty() ? "" : " ") + text->Text();
      }
      shown.push_back(words);
    }
    return shown;
  }
};

// A capture makes its hero whole, and the number tells only what that healed: none over a hero
// that was whole already.
TEST_F(DamageNumbersTest, ACaptureShowsTheHealOfTheLifeThatTheHeroLacked) {
  const std::string heal = AcMasterDataText::GetText(TEXT_ID_BATTLE("TX_BATTLE_MARK_HEAL"));
  AcBattleHero& body = *Own().Hero();
  struct Case {
    int land;
    int lacking;
    std::vector<std::string> shown;
  };
  for (const Case& c : {Case{11, 1000, {"1000 " + heal}}, Case{12, 0, {}}}) {
    StepSeconds(2);
    ASSERT_TRUE(NumbersOver(Own()).empty());
    body.SetHp(body.MaxHp() - c.lacking);
    AcStageLand& land = *AcBattleController::GetLandPoint(c.land);
    Place(Own(), land.Position() + kLeft * 1.6f);
    ASSERT_TRUE(StepUntil([&] { return land.GroupId() == body.GroupId(); }, 5)) << c.land;
    EXPECT_EQ(body.Hp(), body.MaxHp());
    EXPECT_EQ(NumbersOver(Own()), c.shown) << "lacking " << c.lacking;
  }
}

}  // namespace
}  // namespace varnex

#include <gtest/gtest.h>

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/markers/battle_gui_player_damage.h"
#include "battle/hud/markers/battle_gui_player_damage_manager.h"
#include "battle/hud/plates/battle_gui_player_name.h"
#include "battle/rules/battle_controller.h"
#include "battle/stage/land/stage_land.h"
#include "engine/ui/rect.h"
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

  static void Hit(AcBattleHeroControl& hero, int times) {
    for (int i = 0; i < times; ++i) {
      AcBattleGuiPlayerDamageManager::EmitDamage(&hero.Object(), 250 + i, 1, 1, i % 2 == 1,
                                                 &hero == &Own(), true, false, false, kZero);
    }
  }

  // The boxes on the screen of the words of every number shown.
  static std::vector<Rect> NumberBoxes() {
    std::vector<Rect> boxes;
    for (const AcBattleGuiPlayerDamage* number : FindComponents<AcBattleGuiPlayerDamage>()) {
      if (!number->Object().IsActive()) continue;
      for (const UiText* text : number->Object().GetComponentsInChildren<UiText>()) {
        if (!text->Text().empty()) boxes.push_back(UiRect::Of(text->Object()).ScreenRect());
      }
    }
    return boxes;
  }

  static std::vector<Rect> PlateBoxes() {
    std::vector<Rect> boxes;
    for (const AcBattleGuiPlayerName* plate : FindComponents<AcBattleGuiPlayerName>()) {
      if (SceneObject* layout = plate->ShownLayout())
        boxes.push_back(plate->ShownScreenRect(*layout));
    }
    return boxes;
  }
};

// Numbers over heroes that stand together, a burst on each, stay off every plate all their life,
// the own hero's above all.
TEST_F(DamageNumbersTest, NumbersStayClearOfThePlatesAllTheirLife) {
  PlaceFacing(Own(), Enemy(), 1.5f);
  Place(Ally(), Own().Hero()->Position() + kLeft * 1.2f);
  StepSeconds(1);
  ASSERT_EQ(PlateBoxes().size(), 3U);
  Hit(Own(), 4);
  Hit(Enemy(), 3);
  Hit(Ally(), 2);
  int frames = 0;
  for (int frame = 0; frame < 30 && !NumberBoxes().empty(); ++frame, StepFrames()) {
    ++frames;
    for (const Rect& number : NumberBoxes()) {
      for (const Rect& plate : PlateBoxes()) {
        const Rect shared = number.Intersection(plate);
        EXPECT_FALSE(shared.width > 1 && shared.height > 1)
            << "frame " << frame << ": a number at " << number.x << ", " << number.y
            << " meets a plate at " << plate.x << ", " << plate.y;
      }
    }
  }
  EXPECT_GT(frames, 20);
}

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

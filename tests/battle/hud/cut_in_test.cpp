#include "battle/hero/battle_hero_control.h"
#include "battle/rules/battle_controller.h"
#include "battle/stage/land/stage_land.h"
#include "engine/ui/text/text.h"
#include "masterdata/records/text_id.h"
#include "masterdata/text/text_table.h"
#include "support/battle/battle_fixture.h"
#include "support/engine/frames.h"

namespace varnex {
namespace {

class LandCaptureCutInTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartBattle({.allies = {{}}, .enemies = {{}}});
  }

  static AcStageLand& Land(int index) { return *AcBattleController::GetAllLandPoint().at(index); }

  // The land that the banner of that side last told of.
  static std::string Told(std::string_view banner) {
    return Ref(SceneObject::Find(banner))
        ->FindDescendant("Land")
        ->RequireComponent<UiText>()
        .Text();
  }

  static std::string News(std::string_view banner) {
    return Ref(SceneObject::Find(banner))
        ->FindDescendant("News")
        ->RequireComponent<UiText>()
        .Text();
  }

  static bool Tells(std::string_view banner, std::string_view letter) {
    return Told(banner).find(fmt::format("[{}]", letter)) != std::string::npos;
  }
};

// A land that went back to free has no capturer to name: the watch waits on it, and on every land
// after it, until it is taken again.
TEST_F(LandCaptureCutInTest, ALandWithoutACapturerHoldsBackTheLandsAfterIt) {
  Land(0).CaptureLand(&Ally());
  ASSERT_TRUE(StepUntil([] { return Tells("Capture1", "A"); }, 10));
  EXPECT_EQ(News("Capture1"), AcMasterDataText::GetText(TEXT_ID_BATTLE("TX_BATTLE_UI_BASE_GET")));
  StepSeconds(3);

  Land(0).ResetCaptureLand();
  Land(1).CaptureLand(&Ally());
  StepSeconds(10);
  EXPECT_TRUE(Tells("Capture1", "A")) << Told("Capture1");

  Land(0).CaptureLand(&Enemy());
  ASSERT_TRUE(StepUntil([] { return Tells("Capture2", "A"); }, 10));
  EXPECT_EQ(News("Capture2"), AcMasterDataText::GetText(TEXT_ID_BATTLE("TX_BATTLE_UI_BASE_FALL")));
  EXPECT_TRUE(StepUntil([] { return Tells("Capture1", "B"); }, 3)) << Told("Capture1");
}

}  // namespace
}  // namespace varnex

#include <gtest/gtest.h>

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/components/battle_hero_param.h"
#include "battle/hud/controls/battle_deck_card_manager.h"
#include "battle/hud/plates/battle_gui_name_sorter.h"
#include "battle/hud/plates/battle_gui_player_name.h"
#include "battle/players/battle_player.h"
#include "battle/rules/battle_controller.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "support/battle/battle_fixture.h"
#include "support/engine/frames.h"

namespace varnex {
namespace {

// A plate at a depth that the test sets.
struct DepthPlate : AcBattleGuiNameBase {
  static void Describe(Schema<DepthPlate>& /*schema*/) {}
  float GetSortPosZ() const override { return depth; }

  float depth = 0;
};
VARNEX_COMPONENT(DepthPlate);

class PlatesTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartBattle({.allies = {{}}, .enemies = {{}}});
    StepSeconds(1);
  }

  // The plates of the sorter are these alone, under one parent, at these depths and numbered in
  // their order.
  static std::vector<DepthPlate*> SortOnly(std::initializer_list<float> depths) {
    for (AcBattleGuiNameBase* plate : FindComponents<AcBattleGuiNameBase>())
      AcBattleGuiNameSorter::UnregisterSortObject(plate);
    SceneObject& parent = SceneObject::Create("Plates");
    std::vector<DepthPlate*> plates;
    for (const float depth : depths) {
      SceneObject& object = SceneObject::Create("Plate", &parent);
      DepthPlate& plate = object.AddComponent<DepthPlate>();
      plate.depth = depth;
      plate.SetSortIndex(object.SiblingIndex());
      AcBattleGuiNameSorter::RegistSortObject(&plate);
      plates.push_back(&plate);
    }
    return plates;
  }

  // Where each plate stands among its siblings, in the order given.
  static std::vector<int> Drawn(const std::vector<DepthPlate*>& plates) {
    std::vector<int> order;
    for (const DepthPlate* plate : plates) order.push_back(plate->Object().SiblingIndex());
    return order;
  }

  static AcBattleGuiPlayerName& OwnPlate() {
    for (AcBattleGuiPlayerName* plate : FindComponents<AcBattleGuiPlayerName>()) {
      if (plate->IsOwner()) return *plate;
    }
    throw std::runtime_error("no plate of the own hero");
  }
};

// One pass of exchanges every two seconds: three plates at depths 1, 3 and 2 are not in order
// after the first, and are after the second; the nearest is drawn last, in front.
TEST_F(PlatesTest, TheSorterBringsNearerPlatesForwardOnePassEveryTwoSeconds) {
  const std::vector<DepthPlate*> plates = SortOnly({1, 3, 2});
  AcBattleGuiNameSorter::ForceSort();
  StepFrames();
  EXPECT_EQ(Drawn(plates), (std::vector{2, 1, 0}));
  StepSeconds(2 - Time::kFrameSeconds);
  EXPECT_EQ(Drawn(plates), (std::vector{2, 1, 0})) << "a pass before two seconds";
  StepFrames(2);
  EXPECT_EQ(Drawn(plates), (std::vector{2, 0, 1})) << "no pass at two seconds";
}

// Of plates at one depth, the one registered last is drawn in front.
TEST_F(PlatesTest, ThePlateRegisteredLastComesForwardAmongEqualDepths) {
  const std::vector<DepthPlate*> plates = SortOnly({5, 5, 5});
  plates[2]->Object().SetSiblingIndex(0);
  plates[1]->Object().SetSiblingIndex(1);
  for (DepthPlate* plate : plates) plate->SetSortIndex(plate->Object().SiblingIndex());
  ASSERT_EQ(Drawn(plates), (std::vector{2, 1, 0}));
  AcBattleGuiNameSorter::ForceSort();
  StepFrames();
  EXPECT_EQ(Drawn(plates), (std::vector{0, 1, 2}));
}

// The plate follows a new card once the icon that flies from the card has reached it, 0.8 s on:
// its bar pops then, and not before.
TEST_F(PlatesTest, APlateFollowsItsHerosNewCardAfterEightTenthsOfASecond) {
  SceneObject& bar = *OwnPlate().Object().FindChild("PlayerNameRoot00/imgHpWindow");
  ASSERT_FLOAT_EQ(bar.LocalScale().x, 1);
  const int before = PlayerOf(Own()).GetCurrentEquipCardSlotNo();
  AcBattleDeckCardManager::EquipCard(before == 2 ? 3 : 2);
  ASSERT_NE(PlayerOf(Own()).GetCurrentEquipCardSlotNo(), before);
  int frames = 0;
  while (bar.LocalScale().x <= 1 && frames < 90) {
    StepFrames();
    ++frames;
  }
  EXPECT_NEAR(frames * Time::kFrameSeconds, 0.8f, 1.5f * Time::kFrameSeconds);
}

// A hero that comes between the camera and the own hero, as one does past a low camera, has its
// plate go up over the own hero's, which keeps its place over its hero's head.
TEST_F(PlatesTest, TheOwnPlateKeepsItsPlaceWhenANearerHeroStandsBeforeIt) {
  const Camera& camera = *AcBattleController::GetPlayerCamera();
  const Vec3 toCamera =
      glm::normalize((camera.Object().Position() - Own().Hero()->Position()) * Vec3(1, 0, 1));
  Place(Ally(), Own().Hero()->Position() - toCamera * 6.0f + Vec3(4, 0, 0));
  Place(Enemy(), Own().Hero()->Position() + toCamera * 1.0f);
  StepSeconds(0.5f);
  const Vec3 anchor = Own().Hero()->Position() + Own().HeroParam()->m_guiNamePosOffset;
  const Vec2 head = Vec2(camera.WorldToScreenPoint(anchor));
  ASSERT_LT(Enemy().Hero()->Position().y - 1, anchor.y);
  std::vector<Rect> boxes;
  for (AcBattleGuiPlayerName* plate : FindComponents<AcBattleGuiPlayerName>()) {
    SceneObject* layout = plate->ShownLayout();
    ASSERT_TRUE(layout) << plate->Object().Name();
    const Rect box = UiRect::Of(*layout).ScreenRect();
    if (plate->IsOwner()) {
      EXPECT_NEAR(box.Center().x, head.x, 1);
      EXPECT_NEAR(box.y, head.y, 1) << "the own plate went up " << box.y - head.y << " px";
    }
    boxes.push_back(plate->ShownScreenRect(*layout));
  }
  ASSERT_EQ(boxes.size(), 3U);
  for (size_t a = 0; a < boxes.size(); ++a) {
    for (size_t b = a + 1; b < boxes.size(); ++b) EXPECT_FALSE(boxes[a].Overlaps(boxes[b]));
  }
}

// A hero short of its most life by a twentieth, as one whose level has risen at the first land's
// capture, 3,510 out of 3,685: the plate's bar shows the gap at its end, clear of the attribute's
// mark beside it, under which it stood as a full bar.
TEST_F(PlatesTest, ALifeShortOfItsMostShowsShortOfTheBarsEnd) {
  AcBattleHero& body = *Own().Hero();
  body.SetHp(body.MaxHp() - body.MaxHp() / 20);
  StepFrames(2);
  SceneObject& plate = OwnPlate().Object();
  const SceneObject& mark = *plate.FindDescendant("Attribute");
  ASSERT_TRUE(mark.IsActive());
  const SceneObject& bar = *plate.FindDescendant("Life");
  const float fill = bar.FindChild("Fill")->RequireComponent<UiImage>().FillAmount();
  EXPECT_NEAR(fill, static_cast<float>(body.Hp()) / static_cast<float>(body.MaxHp()), 1e-3f);
  EXPECT_LE(UiRect::Of(*plate.FindDescendant("Life")).ScreenRect().Max().x,
            UiRect::Of(*plate.FindDescendant("Attribute")).ScreenRect().x);
}

}  // namespace
}  // namespace varnex

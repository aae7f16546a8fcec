#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/config_param.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/hero/components/battle_hero_param.h"
#include "battle/hud/controls/battle_gui_skill_info_window.h"
#include "battle/hud/controls/battle_stick_input.h"
#include "battle/hud/markers/battle_gui_player_damage.h"
#include "battle/hud/markers/battle_gui_player_damage_manager.h"
#include "battle/hud/panels/battle_gui_kill_player_info_manager.h"
#include "battle/hud/plates/battle_gui_player_name.h"
#include "battle/hud/plates/battle_gui_stage_land_name.h"
#include "battle/hud/plates/hud_keep_clear.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_score.h"
#include "battle/players/battle_player_skill_gauge.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/presentation/battle_hero_effect.h"
#include "battle/presentation/hero/card_effects.h"
#include "battle/rules/battle_controller.h"
#include "battle/skills/buffs/battle_gui_buff_debuff_popup.h"
#include "battle/skills/buffs/battle_gui_buff_debuff_popup_manager.h"
#include "battle/stage/land/stage_land.h"
#include "data/observable_user_data.h"
#include "drive/driver.h"
#include "engine/anim/tween/tweens.h"
#include "engine/io/input.h"
#include "engine/io/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/hero/hero_variation_table.h"
#include "masterdata/records/text_id.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"
#include "protocol/structure/user.h"
#include "support/battle/battle_fixture.h"
#include "support/battle/hero_bounds.h"
#include "support/layout_checks.h"
#include "support/master_data.h"

namespace varnex {
namespace {

using LayoutChecks::At;
using LayoutChecks::Box;
using LayoutChecks::ExpectApart;
using LayoutChecks::ExpectWhole;
using LayoutChecks::Meet;

// What the HUD shows at one time lies apart, and says all of its words, at the size of the first
// window and at the device's own.
class HudLayoutTest : public BattleTest, public testing::WithParamInterface<glm::ivec2> {
 protected:
  void SetUp() override {
    Screen::SetOutputSize(GetParam());
    Screen::SetResolution(GetParam().x, GetParam().y);
    BattleTest::SetUp();
    BeforeBattle();
    StartBattle({.allies = {{}}, .enemies = {{}}});
    FindComponent<AcBattleStickInput>()->SetEnabled(true);
    StepSeconds(1);
  }

  void TearDown() override {
    BattleTest::TearDown();
    Screen::SetResolution(Screen::kDeviceWidth, Screen::kDeviceHeight);
    Screen::SetOutputSize({Screen::kDeviceWidth / 2, Screen::kDeviceHeight / 2});
  }

  virtual void BeforeBattle() {}

  // Presses the widget and moves the finger by the offset, leaving it down.
  static void Aim(std::string_view path, Vec2 offset) {
    const Vec2 start = Box(path).Center();
    InputFeed::Press(0, start);
    StepFrames();
    InputFeed::Move(0, start + offset);
    StepSeconds(0.5f);
  }
};

TEST_P(HudLayoutTest, AnAimedCardsWordsClearTheStickHintAndTheFigures) {
  ASSERT_TRUE(At("Operation/DASH").IsActive());
  Aim("Deck/Card1", {0, 100});
  ASSERT_TRUE(AcBattleGuiSkillInfoWindow::IsOpen());
  ExpectApart({"SkillInfo/Window", "Stick/Operation", "Footer/Bar/Status", "Footer/Bar/Score",
               "Card1/CardImage"});
  ExpectWhole("SkillInfo/Window");
  ExpectWhole("Stick/Operation");
  InputFeed::Release(0);
}

TEST_P(HudLayoutTest, TheAimedHeroSkillsPortraitClearsTheScore) {
  const auto& gauge = PlayerOf(Own()).BattlePlayerSkillGauge();
  gauge->SetCurrentValue(gauge->GaugeMax());
  StepFrames();
  Aim("HeroButton", {0, 60});
  ASSERT_TRUE(AcBattleGuiSkillInfoWindow::IsOpen());
  ExpectApart({"SkillInfo/Window", "Stick/Operation", "Footer/Bar/Status", "Footer/Bar/Score",
               "HeroButton/CardImage"});
  ExpectWhole("SkillInfo/Window");
  InputFeed::Release(0);
}

// The cause of a knock-out, which the tutorial shows with the stick's hint still up.
TEST_P(HudLayoutTest, TheDeathWindowClearsTheStickHintAndTheBar) {
  AcBattleGuiKillPlayerInfoManager::Open({.owner = Enemy().Hero(), .card_id = 100001}, false);
  StepSeconds(0.5f);
  ExpectApart({"DeathInfo/Window", "Stick/Operation", "Footer/Bar/Status", "Footer/Bar/Score"});
  ExpectWhole("DeathInfo/Window");
}

// The stick that the keys hold is drawn under their finger, which lands below the own hero, so
// that its line and head never lie over the hero's back, nor under the footer's figures, whichever
// way it walks.
TEST_P(HudLayoutTest, TheStickOfTheKeysLeavesTheOwnHeroInSight) {
  const auto heroBox = [] {
    const Camera& camera = *AcBattleController::GetPlayerCamera();
    const Vec3 feet = Own().Hero()->Position();
    const Vec3 head = Ref(Own().Hero()->Object().FindDescendant("Character1_Head"))->Position();
    constexpr float kHeadRadius = 0.3f;
    constexpr float kHalfWidth = 0.45f;
    const Vec3 right = camera.Object().Right() * kHalfWidth;
    const Vec3 low = camera.WorldToScreenPoint(feet - right);
    const Vec3 high = camera.WorldToScreenPoint(head + Vec3(0, kHeadRadius, 0) + right);
    return Rect::FromMinMax(Vec2(low.x, low.y), Vec2(high.x, high.y));
  };
  const auto headColor = [] { return At("StickRoot/Head").GetComponent<UiGraphic>()->GetColor(); };
  const Color shortPull = headColor();
  for (const std::string name : {"w", "a", "s", "d", "wa", "wd", "sa", "sd"}) {
    std::vector<Key> keys;
    for (const char letter : name) keys.push_back(*KeyFromName(std::string(1, letter)));
    const Vec3 start = Own().Hero()->Position();
    for (const Key key : keys) InputFeed::KeyDown(key);
    StepSeconds(0.5f);
    ASSERT_TRUE(FindComponent<AcBattleStickInput>()->IsDragging()) << name;
    ASSERT_GT(glm::distance(Own().Hero()->Position(), start), 0.5f) << name;
    // The keys always pull the whole way, and the stick says so.
    EXPECT_NE(headColor(), shortPull) << name;
    for (const char* part : {"StickRoot/Head", "StickRoot/Line", "StickRoot/Tail"}) {
      EXPECT_FALSE(Meet(Box(part), heroBox())) << part << " with " << name << " held";
      EXPECT_FALSE(Meet(Box(part), Box("Footer/Bar"))) << part << " with " << name << " held";
    }
    for (const Key key : keys) InputFeed::KeyUp(key);
    StepSeconds(0.5f);
  }
}

// A finger, or the mouse, that presses the own hero's feet and drags up to walk has the stick drawn
// under it, over the hero: the stick thins out there, so that the hero shows whole through it, and
// stands out again where it lies beside the hero.
TEST_P(HudLayoutTest, TheStickThinsOutOverTheOwnHero) {
  const Camera& camera = *AcBattleController::GetPlayerCamera();
  // From so far to the hero's left of its feet.
  const auto alphaAfterDragFrom = [&](float left) {
    const Vec3 start =
        camera.WorldToScreenPoint(Own().Hero()->Position() - camera.Object().Right() * left);
    InputFeed::Press(0, Vec2(start.x, start.y));
    StepFrames();
    InputFeed::Move(0, Vec2(start.x, start.y) + Vec2(0, Screen::Size().y * 0.06f));
    StepSeconds(0.5f);
    const float alpha = FindComponent<AcBattleStickInput>()->StickAlpha();
    InputFeed::Release(0);
    StepSeconds(1);
    return alpha;
  };
  EXPECT_LT(alphaAfterDragFrom(0), 0.3f);
  EXPECT_GT(alphaAfterDragFrom(1.0f), 0.95f);
}

// Both sides' capture banners at once, under the top bar's map, team and counters.
TEST_P(HudLayoutTest, CaptureBannersSayTheWholeLandAndClearTheTopBar) {
  const auto& lands = AcBattleController::GetAllLandPoint();
  lands.at(0)->CaptureLand(&Own());
  lands.at(1)->CaptureLand(&Enemy());
  ASSERT_TRUE(StepUntil([] { return SceneObject::Find("Capture2/Banner") != nullptr; }, 10));
  StepSeconds(0.5f);
  for (const char* banner : {"Capture1/Banner", "Capture2/Banner"}) ExpectWhole(banner);
  ExpectApart({"Capture1/Banner", "Capture2/Banner", "Header/Bar/Minimap", "Header/Bar/Allies",
               "Header/Bar/LandCount", "Header/Bar/Buttons"});
}

// The setting that lowers the top bar for the phone's banners lowers the banners under it as far.
TEST_P(HudLayoutTest, CaptureBannersFollowTheLoweredTopBar) {
  AcConfigParam::SetBannerNotificationOffset(1);
  struct Restore {
    ~Restore() { AcConfigParam::SetBannerNotificationOffset(0); }
  } restore;
  StepFrames();
  const auto& lands = AcBattleController::GetAllLandPoint();
  lands.at(0)->CaptureLand(&Own());
  lands.at(1)->CaptureLand(&Enemy());
  ASSERT_TRUE(StepUntil([] { return SceneObject::Find("Capture2/Banner") != nullptr; }, 10));
  StepSeconds(0.5f);
  for (const char* banner : {"Capture1/Banner", "Capture2/Banner"}) ExpectWhole(banner);
  ExpectApart({"Capture1/Banner", "Capture2/Banner", "Header/Bar/Minimap", "Header/Bar/Allies",
               "Header/Bar/LandCount", "Header/Bar/Buttons"});
}

// The labels of the world, the lands' markers with their warnings and the heroes' names, stay off
// the bars' map, team mates, counters and buttons, wherever the hero stands and the camera looks:
// from every point of a grid over the stage, and on the edge of an enemy's land that the hero is
// taking, which says "Under attack" close by.
TEST_P(HudLayoutTest, TheWorldsLabelsStayOffTheBars) {
  // Two lands each, so that the battle goes on.
  const auto& lands = AcBattleController::GetAllLandPoint();
  for (size_t i = 0; i < 4; ++i) lands.at(i)->CaptureLand(i < 2 ? &Own() : &Enemy());
  ASSERT_TRUE(StepUntil(
      [&] { return lands[1]->CompleteGroupId() == 1 && lands[3]->CompleteGroupId() == 2; }, 20));
  const std::vector<std::string> bars = {
      "Header/Bar/Minimap", "Header/Bar/Allies/Ally1", "Counters/Blue",
      "Counters/Red",       "Header/Bar/TimeLimit",    "Header/Bar/Challenge/Plate",
      "Buttons/Menu",       "Buttons/Overhead",        "Buttons/AutoPlay",
      "Buttons/Turn",       "Footer/Bar/Plate",        "Chat/Left/Tabs",
      "Chat/Right/Tabs"};
  std::set<std::string> meetings;
  int markers = 0;
  int warnings = 0;
  const auto lookAround = [&] {
    for (int turn = 0; turn < 4; ++turn) {
      Aim("Buttons/Turn/Right", {0, 0});
      InputFeed::Release(0);
      StepSeconds(0.6f);
      for (UiGraphic* label : At("UIRoot/PlayerNameRoot").GetComponentsInChildren<UiGraphic>()) {
        const std::string& name = label->Object().Name();
        if (!dynamic_cast<UiText*>(label) && name != "Letter") continue;
        markers += name == "Letter";
        warnings += name == "Warning";
        for (const std::string& bar : bars) {
          if (!SceneObject::Find(bar) || !At(bar).IsActive()) continue;
          if (Meet(UiRect::Of(label->Object()).ScreenRect(), Box(bar)))
            meetings.insert(label->Object().Parent()->Parent()->Name() + "/" + name + " on " + bar);
        }
      }
    }
  };
  Place(Enemy(), lands[0]->Position() + Vec3(0, 0, -8));
  Place(Ally(), lands[2]->Position() + Vec3(0, 0, 8));
  constexpr float kStep = 6;
  constexpr float kBeyond = 8;
  const Vec3 low = lands[0]->Position() - Vec3(kBeyond, 0, kBeyond + 10);
  const Vec3 high = lands[4]->Position() + Vec3(kBeyond, 0, kBeyond + 10);
  for (float x = low.x; x <= high.x; x += kStep) {
    for (float z = low.z; z <= high.z; z += kStep) {
      Place(Own(), Vec3(x, 0, z));
      lookAround();
    }
  }
  for (const size_t enemys : {2, 3}) {
    for (const float away : {3.0f, 5.0f}) {
      for (int side = 0; side < 6; ++side) {
        lands[enemys]->CaptureLand(&Enemy());
        ASSERT_TRUE(StepUntil([&] { return lands[enemys]->CompleteGroupId() == 2; }, 10));
        const float angle = glm::radians(60.0f * side);
        Place(Own(), lands[enemys]->Position() + Vec3(std::sin(angle), 0, std::cos(angle)) * away);
        lookAround();
      }
    }
  }
  EXPECT_GT(markers, 0);
  EXPECT_GT(warnings, 0);
  EXPECT_THAT(meetings, testing::IsEmpty());
}

// A land's warning says all of its words on the screen wherever the land stands in the view: by
// the window's edge it stops, whole, 8 of the HUD's units inside, where the marker goes on with
// the land. The own hero stands ever farther aside of the land while the enemy takes it from the
// own team, near it and far off, where the plate is shrunk to half and the warning stood 2 pixels
// off the edge of a window 540 wide, its last letter cut. Once the letter has gone beyond the edge
// the warning goes with it, as alone it names no land.
TEST_P(HudLayoutTest, ALandsWarningStaysWholeOnTheScreen) {
  AcStageLand& land = *AcBattleController::GetAllLandPoint().at(0);
  const SceneObject& eye = AcBattleController::GetPlayerCamera()->Object();
  const Vec3 ahead = glm::normalize(eye.Forward() * Vec3(1, 0, 1));
  const Vec3 right = glm::normalize(eye.Right() * Vec3(1, 0, 1));
  const std::string path = fmt::format("BaseName(Clone){}/BaseNameRoot", land.Id());
  const Vec2 screen = Screen::Size();
  int byAnEdge = 0;
  int beyond = 0;
  std::vector<std::string> cut;
  // A warning beside no letter names no land.
  std::vector<std::string> alone;
  const auto* canvas = UiCanvas::Root(At("UIRoot/PlayerNameRoot"));
  const float margin = 8 * (canvas ? canvas->ScaleFactor() : 1) - 0.01f;
  for (int step = 0; step < 50; ++step) {
    const float away = step < 25 ? 8 : 24;
    const float aside = (step % 25 - 12) * 0.75f * away / 8;
    Place(Own(), land.Position() - ahead * away - right * aside);
    Place(Enemy(), land.Position() - ahead * 20.0f);
    land.CaptureLand(&Own());
    ASSERT_TRUE(StepUntil([&] { return land.CompleteGroupId() == 1; }, 10));
    StepSeconds(1);
    Place(Enemy(), land.Position());
    ASSERT_TRUE(StepUntil([&] { return land.IsCapturingArea(); }, 2));
    StepFrames(2);
    if (const char* folder = std::getenv("VARNEX_SHOTS"); folder && step % 25 == 20)
      drive::Execute(fmt::format("shot {}/warning_by_the_edge_{}_{}.png", folder, screen.x, away));
    SceneObject& root = *Ref(At("UIRoot/PlayerNameRoot").FindChild(path));
    UiText& warning = Ref(root.FindDescendant("Warning"))->RequireComponent<UiText>();
    const float letter = UiRect::Of(*Ref(root.FindDescendant("Letter"))).ScreenRect().Center().x;
    const bool isLetterOff = letter < 0 || letter > screen.x;
    beyond += isLetterOff && root.IsActive();
    if (!warning.Object().IsActive()) continue;
    if (isLetterOff)
      alone.push_back(fmt::format("{} away {} aside: letter at {:.0f}", away, aside, letter));
    const Rect line = UiRect::Of(warning.Object()).ScreenRect();
    const float width =
        warning.PreferredWidth() * line.width / UiRect::Of(warning.Object()).LocalRect().width;
    byAnEdge += letter < width / 2 || letter > screen.x - width / 2;
    const float left = line.Center().x - width / 2;
    if (left < margin || left + width > screen.x - margin || line.y < 0 ||
        line.y + line.height > screen.y)
      cut.push_back(fmt::format("{} away {} aside: {:.1f}..{:.1f} of {:.0f}", away, aside, left,
                                left + width, screen.x));
  }
  EXPECT_GT(byAnEdge, 1) << "the land never stood by an edge";
  EXPECT_GT(beyond, 1) << "the letter never went beyond an edge";
  EXPECT_THAT(cut, testing::IsEmpty());
  EXPECT_THAT(alone, testing::IsEmpty());
}

// A land's marker that comes to the red score box is kept off it, as off the other bars, and shows
// again once clear: the box is stood where the marker of the land ahead is.
TEST_P(HudLayoutTest, ALandsMarkerOnTheRedScoreIsKeptOff) {
  const auto& lands = AcBattleController::GetAllLandPoint();
  const Camera& camera = *AcBattleController::GetPlayerCamera();
  const Vec3 ahead = glm::normalize(camera.Object().Forward() * Vec3(1, 0, 1));
  Place(Own(), lands.at(4)->Position() - ahead);
  StepSeconds(1);
  const AcBattleGuiStageLandName* nearest = nullptr;
  for (const AcBattleGuiStageLandName* land :
       At("UIRoot/PlayerNameRoot").GetComponentsInChildren<AcBattleGuiStageLandName>()) {
    const bool isShown = land->ContentsRect().Object().IsActive();
    if (isShown && (!nearest || land->GetSortPosZ() < nearest->GetSortPosZ())) nearest = land;
  }
  ASSERT_NE(nearest, nullptr) << "no land's marker shows";
  UiRect& red = UiRect::Of(At("Counters/Red"));
  const Vec2 home = red.AnchoredPosition();
  const Vec2 onMarker =
      nearest->ContentsRect().ScreenRect().Center() - Box("Counters/Red").Center();
  const float scale = Screen::Size().y / Screen::kDeviceHeight;
  red.SetAnchoredPosition(home + onMarker / scale);
  StepFrames(2);
  ASSERT_TRUE(Meet(Box("Counters/Red"), nearest->ContentsRect().ScreenRect()));
  EXPECT_FALSE(nearest->ContentsRect().Object().IsActive());
  red.SetAnchoredPosition(home);
  StepFrames(2);
  EXPECT_TRUE(nearest->ContentsRect().Object().IsActive());
}

// Heroes that stand in a huddle before the camera, as they do round a land at the end, keep each
// name readable: no plate's name or life bar lies on another's.
TEST_P(HudLayoutTest, ThePlatesOfAHuddleLeaveEachNameInSight) {
  const Camera& camera = *AcBattleController::GetPlayerCamera();
  const Vec3 ahead = glm::normalize(camera.Object().Forward() * Vec3(1, 0, 1));
  const Vec3 side = glm::cross(ahead, kUp);
  const Vec3 own = Own().Hero()->Position();
  for (const auto& [ally, enemy] : {std::pair{3.0f, 4.0f}, std::pair{2.0f, 2.5f}}) {
    Place(Ally(), own + ahead * ally + side * 0.3f);
    Place(Enemy(), own + ahead * enemy - side * 0.3f);
    StepSeconds(0.5f);
    std::vector<std::pair<std::string, std::vector<Rect>>> plates;
    for (AcBattleGuiPlayerName* plate :
         At("UIRoot/PlayerNameRoot").GetComponentsInChildren<AcBattleGuiPlayerName>()) {
      const SceneObject* layout = plate->Object().FindChild("PlayerNameRoot00");
      ASSERT_TRUE(layout && layout->IsActive()) << plate->Object().Name() << " shows no plate";
      std::vector<Rect> parts;
      for (const char* part : {"NameBase", "imgHpWindow"})
        parts.push_back(UiRect::Of(*Ref(layout->FindChild(part))).ScreenRect());
      plates.emplace_back(plate->BattlePlayerLink()->GetName(), parts);
    }
    ASSERT_EQ(plates.size(), 3u);
    std::set<std::string> meetings;
    for (size_t a = 0; a < plates.size(); ++a) {
      for (size_t b = a + 1; b < plates.size(); ++b) {
        for (const Rect& one : plates[a].second) {
          for (const Rect& other : plates[b].second) {
            if (Meet(one, other)) meetings.insert(plates[a].first + " and " + plates[b].first);
          }
        }
      }
    }
    EXPECT_THAT(meetings, testing::IsEmpty()) << "ally " << ally << " m ahead, enemy " << enemy;
    if (const char* folder = std::getenv("VARNEX_SHOTS")) {
      drive::Execute(
          fmt::format("shot {}/huddle_{}x{}_{}.png", folder, GetParam().x, GetParam().y, ally));
    }
  }
}

// The card that a hero of a huddle has just used rises over it clear of every name and life bar;
// one that would rise onto the HUD's bars is not shown.
TEST_P(HudLayoutTest, ACardUsedInAHuddleRisesClearOfItsNames) {
  const Camera& camera = *AcBattleController::GetPlayerCamera();
  const Vec3 ahead = glm::normalize(camera.Object().Forward() * Vec3(1, 0, 1));
  const Vec3 side = glm::cross(ahead, kUp);
  const Vec3 own = Own().Hero()->Position();
  for (const auto& [ally, enemy] : {std::pair{3.0f, 4.0f}, std::pair{2.0f, 2.5f}}) {
    Place(Ally(), own + ahead * ally + side * 0.3f);
    Place(Enemy(), own + ahead * enemy - side * 0.3f);
    StepSeconds(0.5f);
    for (AcBattleHeroControl* hero : {&Own(), &Ally(), &Enemy()})
      hero->Effect()->PlaySkill(PlayerOf(*hero).GetCardReal(0));
    std::set<std::string> meetings;
    int cards = 0;
    for (int step = 0; step < 10; ++step) {
      StepSeconds(0.1f);
      std::vector<std::pair<std::string, Rect>> names;
      for (AcBattleGuiPlayerName* plate :
           At("UIRoot/PlayerNameRoot").GetComponentsInChildren<AcBattleGuiPlayerName>()) {
        const SceneObject* layout = plate->Object().FindChild("PlayerNameRoot00");
        if (!layout || !layout->IsActive()) continue;
        for (const char* part : {"NameBase", "imgHpWindow"}) {
          names.emplace_back(plate->BattlePlayerLink()->GetName(),
                             UiRect::Of(*Ref(layout->FindChild(part))).ScreenRect());
        }
      }
      for (const AcFxHeroSkill* display : FindComponents<AcFxHeroSkill>()) {
        if (!display->IsShown()) continue;
        const Rect card =
            UiRect::Of(*Ref(display->Object().FindChild("Facing/Canvas/Base"))).ScreenRect();
        ++cards;
        for (const auto& [name, rect] : names) {
          if (Meet(card, rect)) meetings.insert(name);
        }
        if (AcBattleGuiKeepClear::Meets(card)) meetings.insert("the HUD");
      }
      if (const char* folder = std::getenv("VARNEX_SHOTS"); folder && step == 4) {
        drive::Execute(fmt::format("shot {}/card_in_huddle_{}x{}_{}.png", folder, GetParam().x,
                                   GetParam().y, ally));
      }
    }
    EXPECT_GT(cards, 0);
    EXPECT_THAT(meetings, testing::IsEmpty()) << "ally " << ally << " m ahead, enemy " << enemy;
  }
}

// The card that a hero at either side of the view has just used stays whole on the screen, where
// the screen's edge cut it.
TEST_P(HudLayoutTest, ACardUsedAtTheViewsSideStaysOnTheScreen) {
  const Camera& camera = *AcBattleController::GetPlayerCamera();
  const Vec3 ahead = glm::normalize(camera.Object().Forward() * Vec3(1, 0, 1));
  const Vec3 side = glm::cross(ahead, kUp);
  const Vec3 own = Own().Hero()->Position();
  for (const float toward : {1.0f, -1.0f}) {
    SCOPED_TRACE(toward);
    // The farthest to that side where the ally's feet are still some way inside the screen.
    constexpr float kInside = 24;
    Vec3 at = own + ahead * 4.0f;
    for (Vec3 next = at;; next += side * (toward * 0.1f)) {
      const float x = camera.WorldToScreenPoint(next).x;
      if (x < kInside || x > Screen::Size().x - kInside) break;
      at = next;
    }
    Place(Ally(), at);
    StepSeconds(0.5f);
    Ally().Effect()->PlaySkill(PlayerOf(Ally()).GetCardReal(0));
    int shown = 0;
    for (int step = 0; step < 8; ++step) {
      StepSeconds(0.1f);
      for (const AcFxHeroSkill* display : FindComponents<AcFxHeroSkill>()) {
        if (!display->IsShown()) continue;
        ++shown;
        const Rect card =
            UiRect::Of(*Ref(display->Object().FindChild("Facing/Canvas/Base"))).ScreenRect();
        EXPECT_GE(card.x, 0) << "step " << step;
        EXPECT_LE(card.Max().x, Screen::Size().x) << "step " << step;
      }
      if (const char* folder = std::getenv("VARNEX_SHOTS"); folder && step == 3) {
        drive::Execute(fmt::format("shot {}/card_at_side_{}x{}_{}.png", folder, GetParam().x,
                                   GetParam().y, toward));
      }
    }
    EXPECT_GT(shown, 0);
    // Until the card has gone.
    StepSeconds(2);
  }
}

// A card lifted over the plates onto one of the HUD's bars is not shown while it lies there: the
// red score box is stood where the card goes.
TEST_P(HudLayoutTest, ACardLiftedOntoTheHudIsHidden) {
  const Camera& camera = *AcBattleController::GetPlayerCamera();
  const Vec3 ahead = glm::normalize(camera.Object().Forward() * Vec3(1, 0, 1));
  const Vec3 own = Own().Hero()->Position();
  Place(Ally(), own + ahead * 2.0f);
  StepSeconds(0.5f);
  Ally().Effect()->PlaySkill(PlayerOf(Ally()).GetCardReal(0));
  StepSeconds(0.3f);
  const std::vector<AcFxHeroSkill*> cards = FindComponents<AcFxHeroSkill>();
  ASSERT_EQ(cards.size(), 1u);
  const AcFxHeroSkill& card = *cards.front();
  ASSERT_TRUE(card.IsShown());
  UiRect& red = UiRect::Of(At("Counters/Red"));
  const Vec2 home = red.AnchoredPosition();
  const float scale = Screen::Size().y / Screen::kDeviceHeight;
  red.SetAnchoredPosition(home +
                          (card.ScreenRect().Center() - Box("Counters/Red").Center()) / scale);
  StepFrames(2);
  ASSERT_TRUE(Meet(Box("Counters/Red"), card.ScreenRect()));
  EXPECT_FALSE(card.IsShown());
  red.SetAnchoredPosition(home);
  StepFrames(2);
  EXPECT_TRUE(card.IsShown());
}

// The points that the own score gains fly out of its box above the bar, on none of the HUD's
// boxes, however far each flight's start lies from the last, and the box counts them up after.
TEST_P(HudLayoutTest, AScoresGainFliesAboveTheBars) {
  AcBattlePlayerScore& score = *PlayerOf(Own()).BattlePlayerScore();
  std::set<std::string> meetings;
  int flying = 0;
  for (int gain = 0; gain < 8; ++gain) {
    score.AddCaptureCount(1);
    for (int frame = 0; frame < 45; ++frame) {
      StepFrames();
      for (UiText* label : At("Footer/Bar/Score").GetComponentsInChildren<UiText>()) {
        if (label->Object().Parent() == &At("Footer/Bar/Score")) continue;
        ++flying;
        if (AcBattleGuiKeepClear::Meets(UiRect::Of(label->Object()).ScreenRect()))
          meetings.insert(fmt::format("\"{}\" of gain {}", label->Text(), gain));
      }
      if (const char* folder = std::getenv("VARNEX_SHOTS"); folder && gain == 0 && frame == 15) {
        drive::Execute(
            fmt::format("shot {}/score_gain_{}x{}.png", folder, GetParam().x, GetParam().y));
      }
    }
  }
  EXPECT_GT(flying, 0);
  EXPECT_THAT(meetings, testing::IsEmpty());
  EXPECT_EQ(At("Footer/Bar/Score/Points").GetComponent<UiText>()->Text(),
            fmt::format("{:06}", score.BattleScore()));
}

// A level of two digits says both on the star by the name, with no digit on the life bar.
TEST_P(HudLayoutTest, TheStarByTheNameSaysATwoDigitLevel) {
  AcBattlePlayer& own = PlayerOf(Own());
  while (own.GetHeroLevel() < 10 && own.BattleHeroReal()->AddHeroLevel(1)) {
  }
  ASSERT_EQ(own.GetHeroLevel(), 10);
  StepSeconds(1);
  UiText* level = nullptr;
  for (UiText* label : At("UIRoot/PlayerNameRoot").GetComponentsInChildren<UiText>()) {
    if (label->Object().Name() == "TextLevel01" && label->Text() == "10") level = label;
  }
  ASSERT_NE(level, nullptr) << "the own plate says the level";
  EXPECT_FALSE(level->IsCutOff());
  const SceneObject& badge = *level->Object().Parent();
  const auto box = [&badge](std::string_view part) {
    return UiRect::Of(*Ref(badge.FindChild(part))).ScreenRect();
  };
  const Rect words = box("TextLevel01");
  EXPECT_EQ(words.Intersection(box("Star")), words) << "the words leave the star";
  EXPECT_FALSE(Meet(words, box("Life"))) << "a digit lies on the life bar";
}

// A buff's text over a hero by the view's side, the most of its words beyond the edge, starts as
// far in as the edge would cut it, and says all of its words as it rises: it was moved in no
// farther than its give-way reaches, 120 units, and the words beyond that were cut. Over a hero
// wholly beyond the edge it stays with its hero, off the screen.
TEST_P(HudLayoutTest, ABuffsTextByTheScreensEdgeSaysAllOfItsWords) {
  const Camera& camera = *AcBattleController::GetPlayerCamera();
  const Vec3 ahead = glm::normalize(camera.Object().Forward() * Vec3(1, 0, 1));
  const Vec3 right = glm::normalize(camera.Object().Right() * Vec3(1, 0, 1));
  const Vec3 own = Own().Hero()->Position();
  const float width = Screen::Size().x;
  // Where the enemy's text is drawn across the screen, 0.8 m over its feet, once it stands so far
  // aside of the view's middle.
  const auto placeAside = [&](float aside) {
    Place(Enemy(), own + ahead * 8.0f + right * aside);
    StepFrames();
    return camera.WorldToScreenPoint(Enemy().Hero()->Position() + kUp * 0.8f).x;
  };
  // The words of the enemy's text in each frame of its life, while it is at half strength or more.
  const auto wordsOfText = [&] {
    AcBattleGuiBuffDebuffPopupManager::Emit(Enemy().UserId(), &Enemy().Object(),
                                            MASTER_CARD_ID::SKILL_DOWN_SPEED);
    std::vector<Rect> frames;
    for (int frame = 0; frame < 45; ++frame) {
      StepFrames();
      for (const auto* popup : FindComponents<AcBattleGuiBuffDebuffPopup>()) {
        UiText& text = *popup->GetComponentInChildren<UiText>();
        const auto* fade = text.Object().GetComponent<AlphaTween>();
        if (!popup->IsShown() || (fade && fade->Value() < 0.5f)) continue;
        const Rect line = UiRect::Of(text.Object()).ScreenRect();
        const float words =
            text.PreferredWidth() * line.width / UiRect::Of(text.Object()).LocalRect().width;
        frames.push_back({line.Center().x - words / 2, line.y, words, line.height});
      }
    }
    return frames;
  };
  for (const float side : {-1.0f, 1.0f}) {
    // A twentieth of the screen past the edge the words would stand half beyond it.
    for (const float past : {0.05f, 0.3f}) {
      // The edge's side of the view, and how far past the edge the hero is drawn.
      const float edge = side > 0 ? width : 0;
      const float goal = edge + side * past * width;
      float low = 0;
      float high = 20;
      for (int step = 0; step < 20; ++step) {
        const float mid = (low + high) / 2;
        ((placeAside(side * mid) - goal) * side < 0 ? low : high) = mid;
      }
      placeAside(side * low);
      StepSeconds(1);
      const std::vector<Rect> frames = wordsOfText();
      ASSERT_GT(frames.size(), 20u) << side << " " << past;
      for (const Rect& words : frames) {
        if (past < 0.1f) {
          EXPECT_GE(words.x, 0) << "on the left, " << past;
          EXPECT_LE(words.Max().x, width) << "on the right, " << past;
        } else {
          EXPECT_TRUE(side > 0 ? words.x >= width : words.Max().x <= 0)
              << "dragged onto the screen";
        }
      }
      StepSeconds(1);
    }
  }
}

// A buff's text and a number over a hero that walks across the view's side after they start, out
// of the view or into it, say all of their words in every frame that shows part of them: they
// slide in as far as the edge would cut them, as at their start. They moved no farther than their
// give-way reaches, 120 units, and the words beyond were cut.
TEST_P(HudLayoutTest, ABuffsTextAndANumberOverAHeroWalkingPastTheScreensEdgeSayAllTheirWords) {
  const Camera& camera = *AcBattleController::GetPlayerCamera();
  const Vec3 ahead = glm::normalize(camera.Object().Forward() * Vec3(1, 0, 1));
  const Vec3 right = glm::normalize(camera.Object().Right() * Vec3(1, 0, 1));
  const Vec3 own = Own().Hero()->Position() + ahead * 8.0f;
  const float width = Screen::Size().x;
  const auto drawnAt = [&] {
    return camera.WorldToScreenPoint(Enemy().Hero()->Position() + kUp * 0.8f).x;
  };
  // How far aside of the view's middle the enemy is drawn at `goal` across the screen.
  const auto asideFor = [&](float goal, float side) {
    float low = 0;
    float high = 20;
    for (int step = 0; step < 20; ++step) {
      const float mid = (low + high) / 2;
      Place(Enemy(), own + right * side * mid);
      StepFrames();
      ((drawnAt() - goal) * side < 0 ? low : high) = mid;
    }
    return low;
  };
  // The screen boxes of every word of a text or a number, at half strength or more.
  const auto shownWords = [] {
    std::vector<Rect> words;
    for (const auto* popup : FindComponents<AcBattleGuiBuffDebuffPopup>()) {
      UiText& text = *popup->GetComponentInChildren<UiText>();
      const auto* fade = text.Object().GetComponent<AlphaTween>();
      if (!popup->IsShown() || (fade && fade->Value() < 0.5f)) continue;
      const Rect line = UiRect::Of(text.Object()).ScreenRect();
      const float across =
          text.PreferredWidth() * line.width / UiRect::Of(text.Object()).LocalRect().width;
      words.push_back({line.Center().x - across / 2, line.y, across, line.height});
    }
    for (const auto* number : FindComponents<AcBattleGuiPlayerDamage>()) {
      const auto* fade = number->Object().GetComponentInChildren<AlphaTween>();
      if (!number->IsShown() || (fade && fade->Value() < 0.5f)) continue;
      for (const UiText* text : number->Object().GetComponentsInChildren<UiText>()) {
        if (!text->Text().empty()) words.push_back(UiRect::Of(text->Object()).ScreenRect());
      }
    }
    return words;
  };
  struct Walk {
    std::string name;
    // Where the hero is drawn as its labels start and once it has walked, in screen widths past
    // the edge, and which side.
    float from = 0;
    float to = 0;
    float side = 1;
  };
  for (const Walk& walk :
       {Walk{"out on the right", -0.1f, 0.3f, 1}, Walk{"out on the left", -0.1f, 0.3f, -1},
        Walk{"in on the right", 0.3f, -0.1f, 1}, Walk{"in on the left", 0.3f, -0.1f, -1}}) {
    SCOPED_TRACE(walk.name);
    const float edge = walk.side > 0 ? width : 0;
    const float from = asideFor(edge + walk.side * walk.from * width, walk.side);
    const float to = asideFor(edge + walk.side * walk.to * width, walk.side);
    Place(Enemy(), own + right * walk.side * from);
    StepSeconds(1);
    AcBattleGuiBuffDebuffPopupManager::Emit(Enemy().UserId(), &Enemy().Object(),
                                            MASTER_CARD_ID::SKILL_DOWN_SPEED);
    ASSERT_TRUE(AcBattleGuiPlayerDamageManager::EmitDamage(&Enemy().Object(), 250, 1, 1, true,
                                                           false, true, false, false, kZero));
    int cut = 0;
    int partly = 0;
    // A walk's pace takes it there in a second.
    for (int frame = 1; frame <= 45; ++frame) {
      const float walked = std::min(1.0f, static_cast<float>(frame) / 30);
      Place(Enemy(), own + right * walk.side * (from + (to - from) * walked));
      StepFrames();
      for (const Rect& words : shownWords()) {
        if (words.Max().x <= 0 || words.x >= width) continue;
        ++partly;
        cut += words.x < 0 || words.Max().x > width;
      }
      if (const char* folder = std::getenv("VARNEX_SHOTS"); folder && frame % 15 == 0)
        drive::Execute(fmt::format("shot {}/walking_past_the_edge_{}_{}_{}.png", folder,
                                   walk.to > 0 ? "out" : "in", walk.side > 0 ? "right" : "left",
                                   frame));
    }
    EXPECT_GT(partly, 30);
    EXPECT_EQ(cut, 0) << "words cut by the edge, of those partly on the screen";
    StepSeconds(2);
  }
}

// The first window's size and the device's own.
const auto kWindows = testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920));
const auto kWindowName = [](const testing::TestParamInfo<glm::ivec2>& size) {
  return std::to_string(size.param.x) + "x" + std::to_string(size.param.y);
};

// The player and the bots on either side have names as long as a name may be, of wide letters.
class KillFeedTest : public HudLayoutTest {
 protected:
  static constexpr std::string_view kLongName = "WWWWWWWWWWWW";

  void BeforeBattle() override {
    Main::CacheData::ObservableUserData::SetUser(MakePtr<structure::User>(
        structure::User{.userId = 1000, .name = std::string(kLongName), .level = 1}));
    for (const char* bot : {"TX_SINGLE_BOT_PIP", "TX_SINGLE_BOT_NIB"})
      AddText(TEXT_ID_SINGLE(bot), kLongName);
  }

  // The words of each entry of the feed that show in this frame and do not lie wholly on the
  // screen, or are cut off.
  static std::vector<std::string> CutWords(int frame) {
    const Rect screen = Rect::FromMinMax(Vec2(0), Screen::Size());
    std::vector<std::string> cut;
    for (const char* path : {"Capture1/Banner", "Capture2/Banner", "Death1/Banner", "Death2/Banner",
                             "Skill1/Banner", "Skill2/Banner"}) {
      SceneObject* banner = SceneObject::Find(path);
      if (!banner || !banner->IsActive() || banner->RequireComponent<UiGroup>().Alpha() <= 0)
        continue;
      for (UiText* label : banner->GetComponentsInChildren<UiText>()) {
        if (label->Text().empty()) continue;
        const Rect rect = UiRect::Of(label->Object()).ScreenRect();
        if (label->IsCutOff() || rect.x < screen.x || rect.Max().x > screen.Max().x)
          cut.push_back(fmt::format("frame {} {} \"{}\" at {:.0f}..{:.0f}", frame, path,
                                    label->Text(), rect.x, rect.Max().x));
      }
    }
    return cut;
  }
};

// The kill feed's entries come in and go at the screen's edges, each side's three at once: a land
// taken and lost, a hero down on each side and each side's hero skill. In every frame in which an
// entry shows, its words stand whole on the screen, from its first faint frame to its last.
TEST_P(KillFeedTest, EveryEntrySaysItsWordsOnTheScreenInEveryFrame) {
  ASSERT_EQ(PlayerOf(Own()).GetName(), kLongName);
  ASSERT_EQ(PlayerOf(Enemy()).GetName(), kLongName);
  // Out of the bases, where a hero cannot be hurt.
  PlaceFacing(Enemy(), Ally(), 6);
  PlaceFacing(Own(), Enemy(), 8);
  const auto& lands = AcBattleController::GetAllLandPoint();
  lands.at(0)->CaptureLand(&Own());
  lands.at(1)->CaptureLand(&Enemy());
  ASSERT_TRUE(StepUntil(
      [&] { return lands[0]->CompleteGroupId() == 1 && lands[1]->CompleteGroupId() == 2; }, 10));
  const auto strike = [](AcBattleHeroControl& by, AcBattleHeroControl& victim) {
    victim.Hero()->SendAttack({.owner = by.Hero(),
                               .sender = by.Hero(),
                               .power = 1'000'000,
                               .attr = battle::ATK_ATTR::NORMAL});
  };
  // A hero skill stops the banner of any other, so the two sides' come one after the other.
  AcBattleController::BeginSpecialAttack(&Ally());
  strike(Enemy(), Own());
  std::set<std::string> shown;
  std::vector<std::string> cut;
  for (int frame = 0; frame < 160; ++frame) {
    if (frame == 40) {
      AcBattleController::BeginSpecialAttack(&Enemy());
      strike(Ally(), Enemy());
    }
    StepFrames();
    for (const char* cutIn : {"Capture1", "Capture2", "Death1", "Death2", "Skill1", "Skill2"}) {
      if (At(cutIn).FindChild("Banner")->IsActive()) shown.insert(cutIn);
    }
    std::ranges::move(CutWords(frame), std::back_inserter(cut));
    if (const char* folder = std::getenv("VARNEX_SHOTS"); folder && frame % 40 < 6) {
      drive::Execute(
          fmt::format("shot {}/kill_feed_{}x{}_{}.png", folder, GetParam().x, GetParam().y, frame));
    }
  }
  EXPECT_EQ(shown.size(), 6u) << fmt::format("{}", fmt::join(shown, ", "));
  EXPECT_THAT(cut, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Windows, KillFeedTest, kWindows, kWindowName);

INSTANTIATE_TEST_SUITE_P(Windows, HudLayoutTest, kWindows, kWindowName);

}  // namespace
}  // namespace varnex

namespace varnex {
namespace {

// Every hero and costume, by its id and costume number.
constexpr std::pair<int, int> kEveryCostume[] = {
    {40, 0},  {40, 1},  {40, 2},  {40, 3},  {40, 4},  {40, 5},  {50, 0},  {70, 0},
    {90, 0},  {100, 0}, {150, 0}, {400, 0}, {380, 0}, {430, 0}, {480, 0}, {190, 0},
    {240, 0}, {330, 0}, {340, 0}, {420, 0}, {470, 0}, {120, 0}, {170, 0}, {370, 0},
    {200, 0}, {60, 0},  {80, 0},  {110, 0}, {130, 0}, {160, 0}, {180, 0}, {210, 0},
    {220, 0}, {270, 0}, {280, 0}, {290, 0}, {300, 0}, {310, 0}, {350, 0}, {360, 0},
    {390, 0}, {410, 0}, {450, 0}, {460, 0}, {440, 0}, {490, 0}, {140, 0}};

class HeroPlateHeightTest : public BattleTest,
                            public testing::WithParamInterface<std::pair<int, int>> {};

// A hero's name plate stands just over the top of its hair or hat, whatever its size and hat, so
// that neither pokes through the plate nor does the plate float onto the hero beyond: its lowest
// edge a few centimetres over the model's top on the screen.
// The list above holds every model of the tables' costumes, so that a new one is measured too.
// Some heroes share one.
TEST_F(BattleTest, EveryCostumesPlateIsMeasured) {
  const auto model = [](int heroId, int costume) {
    const auto hero = AcMasterDataHero::GetById(heroId);
    return std::pair(hero ? hero->file : "", costume);
  };
  std::set<std::pair<std::string, int>> listed;
  for (const auto& costume : AcMasterDataHeroVariation::GetList())
    listed.insert(model(costume->hero_id, costume->costume_id));
  for (const auto& [heroId, costume] : kEveryCostume) listed.erase(model(heroId, costume));
  EXPECT_THAT(listed, testing::IsEmpty()) << "not measured";
}

TEST_P(HeroPlateHeightTest, ThePlateStandsJustOverTheHerosTop) {
  const auto [heroId, costume] = GetParam();
  StartBattle({.own = {.heroId = heroId, .costumeNo = costume}});
  StepSeconds(1);
  const AcBattleHero& hero = *Own().Hero();
  constexpr float kLeast = 0.02f;
  constexpr float kMost = 0.12f;
  const float gap = Own().HeroParam()->m_guiNamePosOffset.y - TopOfModel(hero);
  EXPECT_GT(gap, kLeast);
  EXPECT_LT(gap, kMost);

  const Camera& camera = *AcBattleController::GetPlayerCamera();
  const float top = camera.WorldToScreenPoint(hero.Position() + kUp * TopOfModel(hero)).y;
  for (AcBattleGuiPlayerName* plate :
       At("UIRoot/PlayerNameRoot").GetComponentsInChildren<AcBattleGuiPlayerName>()) {
    if (!plate->IsOwner()) continue;
    const Rect drawn = UiRect::Of(*Ref(plate->Object().FindChild("PlayerNameRoot00"))).ScreenRect();
    EXPECT_GT(drawn.Min().y, top);
  }
}

INSTANTIATE_TEST_SUITE_P(Costumes, HeroPlateHeightTest, testing::ValuesIn(kEveryCostume),
                         [](const auto& row) {
                           return fmt::format("Hero{}Costume{}", row.param.first, row.param.second);
                         });

}  // namespace
}  // namespace varnex

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/hud/markers/battle_gui_player_damage.h"
#include "battle/hud/markers/battle_gui_player_damage_manager.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_skill_gauge.h"
#include "battle/presentation/battle_fx_hero_death_voxel.h"
#include "battle/presentation/camera/camera_manager.h"
#include "battle/presentation/camera/close_shot_clearance.h"
#include "battle/presentation/hero_outline.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/camera/player_camera.h"
#include "core/app.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/left_out_of_view.h"
#include "engine/render/renderers/renderer.h"
#include "masterdata/hero/hero_camera_table.h"
#include "support/battle/battle_fixture.h"
#include "support/engine/frames.h"

namespace varnex {
namespace {

constexpr int kJotun = 50;
constexpr int kFlint = 130;
constexpr int kKaze = 40;
// Heroes with something of their own beside them.
constexpr int kEagle = 340;
constexpr int kCompanion = 370;
constexpr int kTrunks = 460;
// Heroes whose skill or action puts something in the world.
constexpr int kChanneller = 90;
constexpr int kPlacer = 70;
constexpr int kBomber = 140;
constexpr int kCoiler = 170;
constexpr int kWaver = 240;
constexpr int kGunner = 330;
constexpr int kPusher = 360;
constexpr int kGrower = 400;
constexpr int kExploder = 420;
constexpr int kFreezer = 430;
constexpr int kDropper = 470;
constexpr int kTracker = 480;

// The player camera plays a clip, as the hero skill's close shot does.
bool IsInClipShot() {
  const AcPlayerCamera* camera = AcBattleController::CameraManager()->PlayerCamera().Get();
  return camera && camera->GetCameraParam() &&
         AcPlayerCameraBase::ConvertCameraResetToMode(camera->GetCameraParam()->reset) ==
             AcPlayerCameraBase::Mode::Animation;
}

float DepthOf(const Camera& view, const SceneObject& hero) {
  return Dot(hero.Position() + kUp * 0.8f - view.Object().Position(), view.Object().Forward());
}

// Whether a pixel differs between two pictures by more than their smoothing does.
bool Differs(const uint8_t* a, const uint8_t* b) {
  return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 24;
}

// The pixels of the main view that `objects` draw now, found by drawing it again without them. The
// first drawing of a frame is put aside, as it can differ from the next with nothing changed.
int PixelsDrawnBy(const std::vector<Ref<SceneObject>>& objects) {
  Camera& view = *App::MainCamera();
  (void)Graphics::Screenshot();
  const Bitmap shown = Graphics::Screenshot();
  const std::vector<Ref<SceneObject>> kept = LeftOutOfView::Of(view)
                                                 ? LeftOutOfView::Of(view)->Objects()
                                                 : std::vector<Ref<SceneObject>>{};
  std::vector<Ref<SceneObject>> fewer = kept;
  std::ranges::copy(objects, std::back_inserter(fewer));
  LeftOutOfView::Set(view, fewer);
  const Bitmap without = Graphics::Screenshot();
  LeftOutOfView::Set(view, kept);
  int changed = 0;
  for (int y = 0; y < shown.height; ++y) {
    for (int x = 0; x < shown.width; ++x) changed += Differs(shown.At(x, y), without.At(x, y));
  }
  return changed;
}

// What the heroes nearer the camera than the own hero draw in a frame: the share of the own hero's
// outline, and of the picture, whose pixels they change. The picture is drawn again without them.
struct Cover {
  float ofOwn = 0;
  float ofView = 0;
};

class CloseShotTest : public BattleTest {
 protected:
  void StartInACrowd() {
    StartBattle({.own = {.heroId = kJotun},
                 .allies = {{.heroId = kJotun}, {.heroId = 40}},
                 .enemies = {{.heroId = kFlint}, {.heroId = 40}, {.heroId = kJotun}}});
  }

  static std::vector<AcBattleHeroControl*> Others() {
    return {&Ally(0), &Ally(1), &Enemy(0), &Enemy(1), &Enemy(2)};
  }

  static Cover CoverOfTheNearer() {
    Camera& view = *App::MainCamera();
    std::vector<Ref<SceneObject>> nearer;
    const float own = DepthOf(view, Own().Object());
    for (AcBattleHeroControl* other : Others()) {
      if (DepthOf(view, other->Object()) < own) nearer.emplace_back(&other->Object());
    }
    const Bitmap shown = Graphics::Screenshot();
    const std::vector<Ref<SceneObject>> kept = LeftOutOfView::Of(view)
                                                   ? LeftOutOfView::Of(view)->Objects()
                                                   : std::vector<Ref<SceneObject>>{};
    std::ranges::copy(kept, std::back_inserter(nearer));
    LeftOutOfView::Set(view, nearer);
    const Bitmap without = Graphics::Screenshot();
    LeftOutOfView::Set(view, kept);
    const float scale = static_cast<float>(shown.width) / static_cast<float>(view.PixelWidth());
    const Rect outline = HeroOutlineOnScreen(view, Own().Object()).value_or(Rect{});
    int inOwn = 0;
    int inView = 0;
    int ownArea = 0;
    for (int y = 0; y < shown.height; ++y) {
      for (int x = 0; x < shown.width; ++x) {
        const uint8_t* a = shown.At(x, y);
        const uint8_t* b = without.At(x, y);
        const bool changed = Differs(a, b);
        const bool isOwn =
            outline.Contains(Vec2(static_cast<float>(x), static_cast<float>(y)) / scale);
        inView += changed;
        inOwn += changed && isOwn;
        ownArea += isOwn;
      }
    }
    return {.ofOwn = ownArea > 0 ? static_cast<float>(inOwn) / static_cast<float>(ownArea) : 0,
            .ofView = static_cast<float>(inView) / static_cast<float>(shown.width * shown.height)};
  }

  // Kaze beside Kaze, as a team of the starting hero stands, or beside another mate.
  void StartWithAMate(int mate = kKaze) {
    StartBattle({.own = {.heroId = kKaze}, .allies = {{.heroId = mate}}, .enemies = {{}}});
    StepSeconds(1);
    Place(Enemy(0), Own().Position() + Own().Object().Forward() * 30.0f);
  }

  // `degrees` round from the own hero's front towards its right.
  static void PlaceRound(AcBattleHeroControl& hero, float degrees, float distance) {
    const float angle = glm::radians(degrees);
    const Vec3 ahead = Own().Object().Forward();
    const Vec3 right = Own().Object().Right();
    Place(hero, Own().Position() + (ahead * std::cos(angle) + right * std::sin(angle)) * distance);
    StepFrames(2);
  }

  static void FireTheMatesSkill() {
    PlayerOf(Ally(0)).AddSkillGauge(1000, 1000);
    const Vec3 foe = Enemy(0).Position();
    ASSERT_TRUE(StepUntil([&] { return Ally(0).Skills().SpecialAttack(0, foe, foe); }, 1));
  }

  static void HoldTheMatesAction() { Ally(0).SetIsHeroActionEnabled(true); }
  static void LetGoOfTheMatesAction() { Ally(0).SetIsHeroActionEnabled(false); }

  static void FireOwnSkill() {
    PlayerOf(Own()).AddSkillGauge(1000, 1000);
    ASSERT_TRUE(StepUntil([] { return Own().Skills().SpecialAttack(0, kZero, kZero); }, 5));
    ASSERT_TRUE(StepUntil([] { return Own().Hero()->IsSpecialAttaking(); }, 1));
  }
};

}  // namespace

// The own hero's skill brings the camera close among the heroes round it. Those that come before
// the camera over the hero, or over much of the picture, leave the picture until the shot is over;
// those beyond the hero stay, and none is drawn and then left out part-way (one was, for the shot's
// first 22 frames); the battle goes on as it would.
TEST_F(CloseShotTest, TheOwnHeroSkillsCloseShotLeavesOutTheHeroesBeforeTheCamera) {
  {
    StartInACrowd();
    StepSeconds(1);
    const Vec3 at = Own().Position();
    const Vec3 ahead = Own().Object().Forward();
    const Vec3 right = Own().Object().Right();
    const std::vector<AcBattleHeroControl*> others = Others();
    for (size_t i = 0; i < others.size(); ++i) {
      const float angle = 6.2831853f * static_cast<float>(i) / 5.0f + 0.4f;
      Place(*others[i], at + (ahead * std::cos(angle) + right * std::sin(angle)) * 1.6f);
    }
    // Long enough for the own hero to have settled among the heroes put round it, as among heroes
    // that walked there.
    StepFrames(15);
    FireOwnSkill();
    Camera& view = *App::MainCamera();
    int shotFrames = 0;
    std::vector<bool> wasNearer(others.size(), false);
    std::vector<int> outFrames(others.size(), 0);
    std::vector<int> drawnFrames(others.size(), 0);
    int popped = 0;
    size_t leftOut = 0;
    Cover most;
    while (Own().Hero()->IsSpecialAttaking() && shotFrames < 200) {
      StepFrames();
      if (!IsInClipShot()) continue;
      ++shotFrames;
      const Cover cover = CoverOfTheNearer();
      most.ofOwn = std::max(most.ofOwn, cover.ofOwn);
      most.ofView = std::max(most.ofView, cover.ofView);
      const float own = DepthOf(view, Own().Object());
      // The shot is foreseen from its first frame, and the own hero's own steps in its skill, a
      // few centimetres, are not: one that comes about level with it counts as coming before it.
      for (size_t i = 0; i < others.size(); ++i) {
        if (DepthOf(view, others[i]->Object()) < own + 0.2f) wasNearer[i] = true;
        const bool isOut = AcCloseShotClearance::IsLeftOut(others[i]->Object());
        outFrames[i] += isOut;
        popped += isOut && drawnFrames[i] > 0;
        drawnFrames[i] += !isOut;
      }
      leftOut += LeftOutOfView::Of(view) ? LeftOutOfView::Of(view)->Objects().size() : 0;
    }
    // Left out while it stood beyond the own hero through the whole shot.
    int leftOutBeyond = 0;
    for (size_t i = 0; i < others.size(); ++i) leftOutBeyond += wasNearer[i] ? 0 : outFrames[i];
    EXPECT_GT(shotFrames, 20);
    EXPECT_LT(most.ofOwn, 0.02f);
    EXPECT_LT(most.ofView, 1.0f / 3);
    EXPECT_EQ(leftOutBeyond, 0);
    EXPECT_EQ(popped, 0);
    EXPECT_GT(leftOut, 0u);
    ASSERT_TRUE(StepUntil([] { return !Own().Hero()->IsSpecialAttaking(); }, 5));
    StepFrames();
    EXPECT_EQ(LeftOutOfView::Of(view), nullptr);
  }
}

// A mate left out beside the own hero stays out to the shot's last frame: one that came back once
// it stood beyond the own hero walked into the picture at its edge, cut by it and as tall as the
// hero, for the shot's last half second.
TEST_F(CloseShotTest, AHeroLeftOutOfTheShotStaysOutToItsEnd) {
  StartWithAMate();
  PlaceRound(Ally(0), 120, 0.7f);
  FireOwnSkill();
  int shotFrames = 0;
  int outFrames = 0;
  int backFrames = 0;
  while (Own().Hero()->IsSpecialAttaking() && shotFrames < 200) {
    StepFrames();
    if (!IsInClipShot()) {
      if (shotFrames > 0) break;
      continue;
    }
    ++shotFrames;
    const bool isOut = AcCloseShotClearance::IsLeftOut(Ally(0).Object());
    outFrames += isOut;
    backFrames += outFrames > 0 && !isOut;
  }
  EXPECT_GT(shotFrames, 20);
  EXPECT_GT(outFrames, 0);
  EXPECT_EQ(backFrames, 0);
}

// No hero is drawn in the shot and then left out of it part-way: a mate beside and behind the own
// hero filled a third of the picture for the shot's first frames and vanished as the camera swung
// round to bring it before the hero. Whoever the shot's camera meets on its way is out from the
// first frame, standing or walking across.
TEST_F(CloseShotTest, NoHeroDrawnInTheShotIsLeftOutLaterInIt) {
  struct Case {
    float degrees;
    float distance;
    // The mate's walk through the shot, in metres a second to the own hero's right and ahead.
    float right = 0;
    float ahead = 0;
  };
  std::vector<Case> cases;
  for (int degrees = 0; degrees < 360; degrees += 30) {
    for (const float distance : {0.9f, 1.6f, 2.6f}) {
      cases.push_back({static_cast<float>(degrees), distance});
    }
  }
  cases.push_back({200, 1.6f, -1.5f, 0});
  cases.push_back({160, 1.6f, 1.5f, 0});
  cases.push_back({240, 2.6f, 0, 1.5f});
  int outFromTheStart = 0;
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message()
                 << test.degrees << " degrees, " << test.distance << " m, walking " << test.right
                 << " right, " << test.ahead << " ahead");
    StartWithAMate();
    PlaceRound(Ally(0), test.degrees, test.distance);
    const Vec3 walk = Own().Object().Right() * test.right + Own().Object().Forward() * test.ahead;
    FireOwnSkill();
    int shotFrames = 0;
    int drawnFrames = 0;
    int poppedHere = 0;
    while (shotFrames < 200) {
      if (walk != kZero) Ally(0).Hero()->SetVelocity(walk);
      StepFrames();
      if (!IsInClipShot()) {
        if (shotFrames > 0) break;
        continue;
      }
      const bool isOut = AcCloseShotClearance::IsLeftOut(Ally(0).Object());
      if (shotFrames++ == 0) outFromTheStart += isOut;
      poppedHere += isOut && drawnFrames > 0;
      drawnFrames += !isOut;
    }
    EXPECT_GT(shotFrames, 20);
    EXPECT_EQ(poppedHere, 0);
  }
  // The table does reach the rule: some placements are left out.
  EXPECT_GT(outFromTheStart, 0);
}

// A hero left out takes with it what lies on the ground under it: its shadow, its reach's ring and
// its arrow, which covered an eighth of the picture beside the own hero's feet.
TEST_F(CloseShotTest, AHeroLeftOutOfTheShotTakesItsShadowAndMarker) {
  const struct {
    const char* where;
    float degrees;
    float distance;
  } placements[] = {{"before the own hero", 0, 0.7f},
                    {"before it to the right", 30, 0.7f},
                    {"beside it", 90, 1.2f}};
  for (const auto& placement : placements) {
    SCOPED_TRACE(placement.where);
    StartWithAMate();
    PlaceRound(Ally(0), placement.degrees, placement.distance);
    FireOwnSkill();
    SceneObject& marker = Ally(0).TargetUI().As<Component>()->Object();
    int outFrames = 0;
    int most = 0;
    for (int frame = 0; frame < 60 && Own().Hero()->IsSpecialAttaking(); ++frame) {
      StepFrames();
      if (!IsInClipShot() || !AcCloseShotClearance::IsLeftOut(Ally(0).Object())) continue;
      // Every fifth such frame, as each look draws the picture twice.
      if (outFrames++ % 5 == 0) most = std::max(most, PixelsDrawnBy({&marker}));
    }
    EXPECT_GT(outFrames, 10);
    EXPECT_EQ(most, 0);
  }
}

// A mate where the shot's camera comes to stand, its body cut by the camera's near plane or partly
// behind it, has no outline on the screen, and leaves the picture from the shot's first frame.
TEST_F(CloseShotTest, AHeroPartlyBehindTheShotsCameraIsLeftOutFromItsFirstFrame) {
  // Where the camera stands in the shot's first frame, played once with the mate far off.
  StartWithAMate();
  PlaceRound(Ally(0), 180, 20);
  FireOwnSkill();
  ASSERT_TRUE(StepUntil(IsInClipShot, 1));
  const SceneObject& camera = App::MainCamera()->Object();
  const Vec3 lens = camera.Position();
  const Vec3 right = WithY(camera.Right(), 0);
  const Vec3 ahead = Normalize(WithY(camera.Forward(), 0));
  const struct {
    float across;
    float along;
  } offsets[] = {{0, 0}, {-0.4f, 0}, {0.4f, 0}, {0, -0.3f}, {0.3f, 0.3f}};
  for (const auto& offset : offsets) {
    SCOPED_TRACE(testing::Message() << offset.across << " across, " << offset.along << " along");
    StartWithAMate();
    Place(Ally(0), WithY(lens + right * offset.across + ahead * offset.along, Own().Position().y));
    StepFrames(2);
    FireOwnSkill();
    int shotFrames = 0;
    int drawnNearer = 0;
    while (shotFrames < 60) {
      StepFrames();
      if (!IsInClipShot()) {
        if (shotFrames > 0) break;
        continue;
      }
      ++shotFrames;
      const Camera& view = *App::MainCamera();
      drawnNearer += DepthOf(view, Ally(0).Object()) < DepthOf(view, Own().Object()) &&
                     !AcCloseShotClearance::IsLeftOut(Ally(0).Object());
    }
    EXPECT_GT(shotFrames, 20);
    EXPECT_EQ(drawnNearer, 0);
  }
}

// A mate left out draws nothing of what it makes in the world during the shot, nor of what it
// carries beside it, nor of what it put in the world before the shot: a card's flash, left where
// it struck, filled the picture before the camera in its orange, the cubes of a fall flew over it,
// the trunks that one hero carries, its companion and another's eagle stayed drawn, and so did what
// skills and actions put down or throw: a bomb, a thrown missile, a placed object, a growing area,
// a turret, a coil, a gun, a wave, a field's glow, an explosion's warning, a freezing area, a trap,
// a tracker, and a held action's glow fading where it was let go.
TEST_F(CloseShotTest, AHeroLeftOutOfTheShotTakesTheEffectsItMakes) {
  using Act = void (*)();
  const Act none = [] {};
  const struct {
    const char* what;
    int mate;
    // What the mate does `lead` frames before the own skill, and as the own skill begins.
    Act before;
    int lead;
    Act after;
    const char* effect;
  } cases[] = {
      {"a card's strike", kKaze, none, 0,
       [] { ASSERT_TRUE(Ally(0).Skills().SkillAttack(0, 0, true)); }, "fx_skill_ember_jab"},
      {"a fall", kKaze, none, 0, [] { AcBattleFxHeroDeathVoxel::Death(Ally(0).UserId()); },
       "fx_death_cube"},
      {"its trunks", kTrunks, none, 0, none, "fx_tm00_trunk"},
      {"its companion", kCompanion, none, 0, none, "fx_si00_reziri"},
      {"its eagle", kEagle, none, 0, none, "fx_eg00_eagle"},
      {"a thrown bomb", kBomber, HoldTheMatesAction, 25, LetGoOfTheMatesAction, "HeroActionBomb"},
      {"a placed object", kPlacer, HoldTheMatesAction, 25, LetGoOfTheMatesAction,
       "HeroActionObject"},
      {"a growing area", kGrower, HoldTheMatesAction, 25, LetGoOfTheMatesAction, "HeroAction"},
      {"a held action's glow let go", kChanneller, HoldTheMatesAction, 15, LetGoOfTheMatesAction,
       "fx_jn00_action_01"},
      {"a supply drop", kDropper, FireTheMatesSkill, 60, none, "HeroSkill"},
      {"a coil", kCoiler, FireTheMatesSkill, 60, none, "fx_gb00_special_01"},
      {"a gun", kGunner, FireTheMatesSkill, 60, none, "fx_gg00_special_01"},
      {"a wave", kWaver, FireTheMatesSkill, 58, none, "fx_ig00_special_02"},
      {"a field's glow", kPusher, FireTheMatesSkill, 60, none, "fx_ln00_special_02"},
      {"an explosion's warning", kExploder, FireTheMatesSkill, 48, none, "fx_km00_special_alert"},
      {"a freezing area", kFreezer, FireTheMatesSkill, 75, none, "FreezingArea"},
      {"a tracker", kTracker, FireTheMatesSkill, 60, none, "fx_la00_special_en"},
      {"a trap", kTracker, FireTheMatesSkill, 95, none, "SkillRange"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    StartWithAMate(test.mate);
    PlaceRound(Ally(0), 0, 0.9f);
    // Beyond the own hero, for what aims at an enemy.
    PlaceRound(Enemy(0), 180, 2.5f);
    test.before();
    StepFrames(test.lead);
    FireOwnSkill();
    test.after();
    int looks = 0;
    int most = 0;
    for (int frame = 0; frame < 30; ++frame) {
      StepFrames();
      ASSERT_TRUE(IsInClipShot());
      ASSERT_TRUE(AcCloseShotClearance::IsLeftOut(Ally(0).Object()));
      std::vector<Ref<SceneObject>> made;
      for (Renderer* part : FindComponents<Renderer>()) {
        for (SceneObject* above = &part->Object(); above; above = above->Parent()) {
          if (above->Name().starts_with(test.effect)) made.emplace_back(above);
        }
      }
      if (made.empty() || frame % 3 != 0) continue;
      ++looks;
      most = std::max(most, PixelsDrawnBy(made));
    }
    EXPECT_GT(looks, 3);
    EXPECT_EQ(most, 0);
  }
}

// A number over a hero that the shot leaves out goes with it.
TEST_F(CloseShotTest, ANumberOverAHeroLeftOutOfTheShotIsNotShown) {
  StartInACrowd();
  StepSeconds(1);
  PlaceFacing(Own(), Enemy(0), 1.2f);
  FireOwnSkill();
  ASSERT_TRUE(StepUntil([] { return AcCloseShotClearance::IsLeftOut(Enemy(0).Object()); }, 2));
  const auto hit = [] {
    ASSERT_TRUE(AcBattleGuiPlayerDamageManager::EmitDamage(&Enemy(0).Object(), 250, 1, 1, false,
                                                           false, true, false, false, kZero));
  };
  hit();
  int shown = 0;
  int frames = 0;
  while (AcCloseShotClearance::IsLeftOut(Enemy(0).Object()) && frames++ < 100) {
    StepFrames();
    for (const AcBattleGuiPlayerDamage* number : FindComponents<AcBattleGuiPlayerDamage>())
      shown += number->IsShownOn(Enemy(0).Object());
  }
  EXPECT_EQ(shown, 0);
  ASSERT_TRUE(StepUntil([] { return !Own().Hero()->IsSpecialAttaking(); }, 5));
  hit();
  StepFrames();
  EXPECT_TRUE(std::ranges::any_of(
      FindComponents<AcBattleGuiPlayerDamage>(),
      [](const AcBattleGuiPlayerDamage* number) { return number->IsShownOn(Enemy(0).Object()); }));
}

// Another hero's skill shows its banner, filmed by the banner's own camera, and the main view
// leaves nobody out of it.
TEST_F(CloseShotTest, AnotherHerosSkillLeavesNobodyOut) {
  for (const bool isAlly : {true, false}) {
    SCOPED_TRACE(isAlly ? "ally" : "enemy");
    StartInACrowd();
    StepSeconds(1);
    AcBattleHeroControl& caster = isAlly ? Ally(0) : Enemy(0);
    PlaceFacing(Own(), caster, 1.0f);
    PlayerOf(caster).AddSkillGauge(1000, 1000);
    ASSERT_TRUE(StepUntil([&] { return caster.Skills().SpecialAttack(0, kZero, kZero); }, 5));
    int leftOut = 0;
    for (int frame = 0; frame < 60; ++frame) {
      StepFrames();
      leftOut += LeftOutOfView::Of(*App::MainCamera()) != nullptr;
    }
    EXPECT_EQ(leftOut, 0);
  }
}

// The rule on the screen, at its edges: the share of the picture is the one set on the scene's
// clearance, a quarter.
TEST(CloseShotRule, AHeroNearerTheCameraIsInTheWayOverTheOwnHeroOrMuchOfThePicture) {
  const Rect picture{0, 0, 1080, 1920};
  const Rect own{700, 400, 300, 600};
  const float quarter = 0.25f * 1080 * 1920;
  const float tall = 1920;
  struct Case {
    const char* what;
    std::optional<Rect> other;
    bool isNearer;
    bool isInTheWay;
  };
  const Case cases[] = {
      {"over the own hero, beyond it", Rect{750, 450, 200, 400}, false, false},
      {"over the own hero, nearer", Rect{750, 450, 200, 400}, true, true},
      {"held reach touching the own hero's edge", Rect{550, 400, 100, 400}, true, false},
      {"held reach just over its edge", Rect{551, 400, 100, 400}, true, true},
      {"beside it, just under a quarter", Rect{0, 0, quarter / tall - 1, tall}, true, false},
      {"beside it, just over a quarter", Rect{0, 0, quarter / tall + 1, tall}, true, true},
      {"a quarter counted within the picture", Rect{-300, 0, quarter / tall + 1, tall}, true,
       false},
      {"partly behind the camera", std::nullopt, true, true},
      {"partly behind the camera, beyond", std::nullopt, false, false},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(AcCloseShotClearance::StandsInTheWay(own, test.other, test.isNearer, picture, 0.25f),
              test.isInTheWay)
        << test.what;
  }
}

}  // namespace varnex

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "app/config_param.h"
#include "app/config_quality_level_define.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/hud/battle_gui_controller.h"
#include "battle/hud/markers/battle_hero_target_ui.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/battle_player_skill_gauge.h"
#include "battle/presentation/battle_fx_hero_death_voxel.h"
#include "battle/presentation/battle_fx_hero_exec_skill_aura.h"
#include "battle/presentation/battle_fx_stage_base_color.h"
#include "battle/presentation/battle_hero_effect.h"
#include "battle/presentation/camera/camera_effect_manager.h"
#include "battle/presentation/camera/camera_manager.h"
#include "battle/presentation/camera/camera_shake.h"
#include "battle/presentation/camera/cutin_player_camera.h"
#include "battle/presentation/camera/jitter_motion.h"
#include "battle/presentation/hero/card_effects.h"
#include "battle/presentation/hero/hero_bound_effects.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/camera/player_camera.h"
#include "battle/stage/gimmicks/stage_titan.h"
#include "battle/stage/land/stage_land.h"
#include "battle/stage/stage.h"
#include "battle/stage/stage_live_area.h"
#include "engine/anim/animator.h"
#include "engine/base/time.h"
#include "engine/io/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/effects/image_effects.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/renderer.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/hero/hero_camera_table.h"
#include "support/battle/battle_fixture.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {

namespace {

// The share of a box of the picture, the whole by default, in the own hero's shape's blue,
// "#5a9bff". The box is held within the picture.
float ShapeShare(const Bitmap& picture, glm::ivec2 from = {0, 0}, glm::ivec2 size = {-1, -1}) {
  if (size.x < 0) size = {picture.width, picture.height};
  const glm::ivec2 low = glm::clamp(from, glm::ivec2(0), glm::ivec2(picture.width, picture.height));
  const glm::ivec2 high =
      glm::clamp(from + size, glm::ivec2(0), glm::ivec2(picture.width, picture.height));
  int count = 0;
  for (int y = low.y; y < high.y; ++y) {
    for (int x = low.x; x < high.x; ++x) {
      const uint8_t* color = picture.At(x, y);
      count += std::abs(color[0] - 0x5a) < 16 && std::abs(color[1] - 0x9b) < 16 && color[2] > 235;
    }
  }
  const int area = (high.x - low.x) * (high.y - low.y);
  return area > 0 ? static_cast<float>(count) / static_cast<float>(area) : 0;
}

using BattlePresentationTest = BattleTest;

TEST_F(BattlePresentationTest, TheCameraGlidesOverheadAndBack) {
  StartBattle({.enemies = {{.heroId = 40}}});
  StepSeconds(2);
  const AcCameraManager& director = *AcBattleController::CameraManager();
  const Vec3 behindHero = director.CameraPosition();
  AcBattleController::Instance()->OnPressOverheadCameraButton();
  StepFrames();
  const float afterOneFrame = director.CameraPosition().y;
  StepSeconds(1);
  EXPECT_GT(afterOneFrame, behindHero.y);
  EXPECT_GT(director.CameraPosition().y, afterOneFrame + 1);
  EXPECT_FALSE(director.PlayerOwner());

  AcBattleController::Instance()->OnReleaseOverheadCameraButton();
  StepFrames();
  EXPECT_GT(Distance(director.CameraPosition(), behindHero), 1);
  StepSeconds(4);
  EXPECT_LT(Distance(director.CameraPosition(), behindHero), 0.5f);
  EXPECT_EQ(director.PlayerOwner(), &Own().Object());
}

// A block between the camera and the own hero does not hide it: its shape shows through in the
// blue of the player's side, where the same block before an enemy hides the enemy. A camera that
// follows a hero of the red team, for a player on that team or one who watches it, shows that hero
// in red.
TEST_F(BattlePresentationTest, TheOwnHeroShowsThroughABlockBeforeTheCamera) {
  StartBattle({.enemies = {{.heroId = 40}}});
  StepSeconds(2);
  const Camera& view = *SceneObject::FindWithTag("MainCamera")->GetComponent<Camera>();
  const auto colorAt = [&](const AcBattleHeroControl& hero) {
    const Vec3 eye = view.Object().Position();
    const Vec3 chest = hero.Position() + kUp * 0.8f;
    SceneObject& block = Spawn(
        "{shape: box, material: {shader: Stage/Opaque, _Color: '#808080'}, scale: [1.5, 1.5, "
        "0.3]}");
    block.SetPosition(Lerp(eye, chest, 0.5f));
    block.SetRotation(LookRotation(chest - eye));
    StepFrames();
    const Vec3 point = view.WorldToScreenPoint(chest);
    const Bitmap picture = Graphics::Screenshot();
    DestroyNow(&block);
    const Vec2 pixel = Vec2(point) * Vec2(picture.width, picture.height) / Vec2(Screen::Size());
    // Both count rows from the bottom.
    const uint8_t* color = picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    return glm::ivec3(color[0], color[1], color[2]);
  };
  // How much bluer than red the middle of the hero looks.
  const auto blueness = [](glm::ivec3 color) { return color.b - color.r; };
  const int own = blueness(colorAt(Own()));
  Place(Enemy(),
        Own().Position() + Own().Object().Forward() * 4.0f + Own().Object().Right() * 2.0f);
  StepFrames();
  const int enemy = blueness(colorAt(Enemy()));
  EXPECT_GT(own, enemy + 60) << own << " " << enemy;

  AcBattleController::SetPlayerCamera(&Enemy());
  StepSeconds(2);
  const int followedEnemy = blueness(colorAt(Enemy()));
  EXPECT_LT(followedEnemy, enemy - 60) << followedEnemy << " " << enemy;
}

// A solid block that comes between the following camera and the own hero, as one does when the
// hero walks past its corner, would leave the picture one flat face with the hero's shape on it and
// every other hero gone: the camera goes on into the block, whose faces turn away inside, and shows
// the hero and the heroes about it through it.
TEST_F(BattlePresentationTest, TheFollowingCameraSeesTheHeroThroughASolidBlockBehindIt) {
  StartBattle({.enemies = {{}}});
  StepSeconds(2);
  const Camera& view = *SceneObject::FindWithTag("MainCamera")->GetComponent<Camera>();
  const Vec3 eye = view.Object().Position();
  const Vec3 chest = Own().Position() + kUp * 0.8f;
  const float behind = Distance(eye, chest);
  SceneObject& block = Spawn(
      "{shape: box, material: {shader: Stage/Opaque, _Color: '#808080'}, scale: [4, 4, 0.6],"
      " components: [{BoxCollider: {size: [1, 1, 1]}}]}");
  block.SetPosition(Lerp(eye, chest, 0.25f));
  block.SetRotation(LookRotation(chest - eye));
  // The shape's blue, "#5a9bff", a little dimmed under the stick's disc, at the hero's middle.
  int shapeFrames = 0;
  for (int frame = 0; frame < 10; ++frame) {
    StepFrames();
    const Bitmap picture = Graphics::Screenshot();
    const Vec3 middle = view.WorldToViewportPoint(Own().Position() + kUp * 0.8f);
    const uint8_t* color =
        picture.At(static_cast<int>(middle.x * static_cast<float>(picture.width)),
                   static_cast<int>(middle.y * static_cast<float>(picture.height)));
    shapeFrames += std::abs(color[0] - 0x5a) < 32 && std::abs(color[1] - 0x9b) < 32 &&
                   std::abs(color[2] - 0xff) < 32;
  }
  EXPECT_EQ(shapeFrames, 0);
  // No nearer than the block's far side.
  EXPECT_GT(Distance(view.Object().Position(), chest), behind * 0.75f - 0.3f - 0.05f);
  DestroyNow(&block);
  StepSeconds(3);
  EXPECT_NEAR(Distance(view.Object().Position(), Own().Position() + kUp * 0.8f), behind, 0.05f);
}

// A giant of Giants' Quarry is scenery, though toon-shaded as the heroes are: where its leg stands
// between the camera and the own hero, the hero shows through it as a shape.
TEST_F(BattlePresentationTest, TheOwnHeroShowsThroughTheLegOfAStagesGiant) {
  StartBattle({.stageId = 4, .enemies = {{}}});
  StepSeconds(2);
  const Camera& view = *SceneObject::FindWithTag("MainCamera")->GetComponent<Camera>();
  AcStageTitan& giant = *FindComponents<AcStageTitan>().at(0);
  giant.Object().RequireComponent<Animator>().SetSpeed(0);
  const SceneObject& leg = *giant.Object().FindDescendant("LeftLowerLeg");
  const Vec3 chest = Own().Position() + kUp * 0.8f;
  const Vec3 between = Lerp(view.Object().Position(), chest, 0.75f);
  // The middle of the shin, below the knee.
  const Vec3 shin = leg.TransformPoint(Vec3(0, -0.8f, 0));
  SceneObject& stand = *giant.Object().Parent();
  stand.SetPosition(stand.Position() + between - shin);
  StepFrames();
  const Vec3 point = view.WorldToScreenPoint(chest);
  const Bitmap picture = Graphics::Screenshot();
  const Vec2 pixel = Vec2(point) * Vec2(picture.width, picture.height) / Vec2(Screen::Size());
  const uint8_t* color = picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  // The shape's blue, "#5a9bff", a little dimmed under the stick's disc; the giant is grey.
  EXPECT_NEAR(color[0], 0x5a, 32);
  EXPECT_NEAR(color[1], 0x9b, 32);
  EXPECT_NEAR(color[2], 0xff, 32);
}

// A land's crystal that stands between the camera and the own hero, as it does while the hero holds
// the land from the pillar's far side, is left out of the picture, where it stood over the hero's
// head with the hero's shape under it; beside the hero it shows.
TEST_F(BattlePresentationTest, ALandsCrystalBeforeTheOwnHeroLeavesThePicture) {
  StartBattle({.enemies = {{}}});
  StepSeconds(1);
  const Camera& view = *SceneObject::FindWithTag("MainCamera")->GetComponent<Camera>();
  const AcStageLand& land = *AcBattleController::GetAllLandPoint().at(2);
  const SceneObject& flag = *land.Object().FindChild("flag");
  // The share of the picture that the crystal and its ring cover as the frame draws them.
  const auto crystalShare = [&] {
    const Bitmap drawn = Graphics::Screenshot();
    std::vector<std::pair<Renderer*, bool>> parts;
    for (Renderer* part : flag.GetComponentsInChildren<Renderer>()) {
      parts.emplace_back(part, part->IsEnabled());
      part->SetEnabled(false);
    }
    const Bitmap bare = Graphics::Screenshot();
    for (const auto& [part, wasEnabled] : parts) part->SetEnabled(wasEnabled);
    int differing = 0;
    for (int y = 0; y < drawn.height; ++y) {
      for (int x = 0; x < drawn.width; ++x) {
        differing += !std::equal(drawn.At(x, y), drawn.At(x, y) + 3, bare.At(x, y));
      }
    }
    return static_cast<float>(differing) / static_cast<float>(drawn.width * drawn.height);
  };
  // The camera settles behind the hero, which then goes to the pillar's far side facing the same
  // way, the pillar between them.
  const Vec3 middle = land.Object().Position();
  Place(Own(), middle + kRight * 1.4f);
  StepSeconds(1);
  const Vec3 behind = view.Object().Position() - Own().Position();
  const Vec3 away = -Normalize(Vec3(behind.x, 0, behind.z));
  const Vec3 aside = Cross(away, kUp);
  Place(Own(), middle + away * 1.4f);
  float most = 0;
  for (int frame = 0; frame < 60; ++frame) {
    StepFrames();
    if (frame >= 20) most = std::max(most, crystalShare());
  }
  EXPECT_LT(most, 0.001f);
  Place(Own(), middle + aside * 3.0f);
  StepSeconds(1);
  EXPECT_GT(crystalShare(), 0.01f);
}

// A land's crystal that comes within 2 m of the camera, beside the way to the hero, leaves the
// picture; 2.1 m off it stays.
TEST_F(BattlePresentationTest, ALandsCrystalLeavesThePictureWithinTwoMetresOfTheCamera) {
  StartBattle({.enemies = {{}}});
  StepSeconds(2);
  const Camera& view = *SceneObject::FindWithTag("MainCamera")->GetComponent<Camera>();
  SceneObject& land = AcBattleController::GetAllLandPoint().at(2)->Object();
  const SceneObject& flag = *land.FindChild("flag");
  const MeshRenderer& crystal = *flag.FindChild("Key")->GetComponent<MeshRenderer>();
  for (const float apart : {1.9f, 2.1f}) {
    // Beside the camera at its height, its box's near side so far from the eye: the land bears
    // its crystal 2.5 over its middle.
    land.SetPosition(view.Object().Position() + view.Object().Right() * (apart + 1) - kUp * 2.5f);
    float measured = 0;
    for (int frame = 0; frame < 3; ++frame) {
      const Vec3 eye = view.Object().Position();
      const Vec3 nearest = crystal.WorldBounds().ClosestPoint(eye);
      land.SetPosition(land.Position() + view.Object().Right() * (apart - Distance(nearest, eye)));
      StepFrames();
      measured = Distance(crystal.WorldBounds().ClosestPoint(view.Object().Position()),
                          view.Object().Position());
    }
    ASSERT_NEAR(measured, apart, 0.02f);
    EXPECT_EQ(crystal.IsEnabled(), apart > 2) << apart << " m from the camera";
  }
}

// The shot of the own hero's skill cuts to the start of its clip, which frames the hero: from its
// first frame on the hero stands in the picture, where a glide from the following camera
// into the clip showed the sky or the floor for a few frames.
TEST_F(BattlePresentationTest, TheHeroSkillsShotShowsTheHeroFromItsFirstFrame) {
  StartBattle({.enemies = {{}}});
  StepSeconds(1);
  PlayerOf(Own()).AddSkillGauge(1000, 1000);
  const Camera& view = *SceneObject::FindWithTag("MainCamera")->GetComponent<Camera>();
  ASSERT_TRUE(StepUntil([] { return Own().Skills().SpecialAttack(0, kZero, kZero); }, 5));
  // The clip lasts 1.4 s.
  for (int frame = 1; frame <= 80; ++frame) {
    StepFrames();
    const Vec3 seen = view.WorldToViewportPoint(Own().Position() + kUp * 0.8f);
    ASSERT_TRUE(seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1)
        << "frame " << frame << ": " << seen.x << ", " << seen.y << ", " << seen.z;
  }
}

// The shot of the own hero's skill comes close to it, among the heroes round it. Those that pass
// before the camera hide the hero as they would hide anything: its shape, which shows through the
// scenery alone, never fills the picture with the blue of the player's side.
TEST_F(BattlePresentationTest, TheHeroSkillsShotAmongOtherHeroesShowsNoShapeOfTheHero) {
  StartBattle({.allies = {{}, {}}, .enemies = {{}, {}, {}}});
  StepSeconds(1);
  const Vec3 at = Own().Position();
  const Vec3 ahead = Own().Object().Forward();
  const Vec3 right = Own().Object().Right();
  Place(Ally(0), at + ahead * 1.2f);
  Place(Ally(1), at - ahead + right * 0.6f);
  Place(Enemy(0), at + right + ahead * 0.5f);
  Place(Enemy(1), at - right + ahead * 0.8f);
  Place(Enemy(2), at + ahead * 2.0f - right * 0.4f);
  PlayerOf(Own()).AddSkillGauge(1000, 1000);
  ASSERT_TRUE(StepUntil([] { return Own().Skills().SpecialAttack(0, kZero, kZero); }, 5));
  float most = 0;
  for (int frame = 0; frame < 40; ++frame) {
    StepFrames(2);
    most = std::max(most, ShapeShare(Graphics::Screenshot()));
  }
  EXPECT_LT(most, 0.02f);
}

// A hero skill's shot whose camera stands behind a block beside the hero shows the hero as itself,
// where the whole shot was one flat shape.
TEST_F(BattlePresentationTest, TheHeroSkillsShotBehindABlockShowsTheHeroItself) {
  StartBattle({.enemies = {{}}});
  StepSeconds(1);
  PlayerOf(Own()).AddSkillGauge(1000, 1000);
  ASSERT_TRUE(StepUntil([] { return Own().Skills().SpecialAttack(0, kZero, kZero); }, 5));
  const Camera& view = *SceneObject::FindWithTag("MainCamera")->GetComponent<Camera>();
  SceneObject& block = Spawn(
      "{shape: box, material: {shader: Stage/Opaque, _Color: '#808080'}, scale: [6, 6, 0.3]}");
  float most = 0;
  for (int frame = 0; frame < 30; ++frame) {
    const Vec3 eye = view.Object().Position();
    const Vec3 chest = Own().Position() + kUp * 0.8f;
    block.SetPosition(Lerp(eye, chest, 0.3f));
    block.SetRotation(LookRotation(chest - eye));
    StepFrames();
    most = std::max(most, ShapeShare(Graphics::Screenshot()));
  }
  EXPECT_LT(most, 0.02f);
}

// After the hero skill's shot the camera swings back round the hero to its place behind it. A
// block that stands between the swinging camera and the hero, as a land's pillar beside it may,
// sends the camera to its place at once: the hero never shows as a flat shape on the way back.
TEST_F(BattlePresentationTest, TheCameraComingBackFromTheHeroSkillsShotKeepsTheHeroInSight) {
  StartBattle({.enemies = {{}}});
  StepSeconds(1);
  PlayerOf(Own()).AddSkillGauge(1000, 1000);
  ASSERT_TRUE(StepUntil([] { return Own().Skills().SpecialAttack(0, kZero, kZero); }, 5));
  const AcCameraManager& director = *AcBattleController::CameraManager();
  const auto clipFrames = [&] {
    const CameraRecordPtr& record = director.PlayerCamera()->GetCameraParam();
    return AcPlayerCameraBase::ConvertCameraResetToMode(record->reset) ==
           AcPlayerCameraBase::Mode::Animation;
  };
  ASSERT_TRUE(StepUntil(clipFrames, 5));
  ASSERT_TRUE(StepUntil([&] { return !clipFrames(); }, 5));
  StepFrames();
  const Camera& view = *SceneObject::FindWithTag("MainCamera")->GetComponent<Camera>();
  const Vec3 eye = view.Object().Position();
  const Vec3 chest = Own().Position() + kUp * 0.8f;
  ASSERT_GT(Distance(eye, chest), 2) << "the camera is on its way back";
  SceneObject& block = Spawn(
      "{shape: box, material: {shader: Stage/Opaque, _Color: '#808080'}, scale: [6, 6, 0.3],"
      " components: [{BoxCollider: {size: [1, 1, 1]}}]}");
  block.SetPosition(Lerp(eye, chest, 0.4f));
  block.SetRotation(LookRotation(chest - eye));
  // The hero's blue in a box round its middle on the screen, as a share of the box.
  float most = 0;
  for (int frame = 0; frame < 30; ++frame) {
    StepFrames();
    const Bitmap picture = Graphics::Screenshot();
    const Vec3 middle = view.WorldToViewportPoint(Own().Position() + kUp * 0.8f);
    const glm::ivec2 size(picture.width / 8, picture.height / 10);
    const glm::ivec2 at(middle.x * static_cast<float>(picture.width),
                        middle.y * static_cast<float>(picture.height));
    most = std::max(most, ShapeShare(picture, at - size / 2, size));
  }
  EXPECT_LT(most, 0.1f);
}

// The banner of another hero's skill films that hero alone: a hero that stands between its camera
// and the caster, as a head close before the face, is not in its picture, and the stage's view
// keeps both.
TEST_F(BattlePresentationTest, AHeroSkillsBannerFilmsItsHeroAlone) {
  StartBattle({.allies = {{}}, .enemies = {{}}});
  StepSeconds(1);
  PlayerOf(Enemy()).AddSkillGauge(1000, 1000);
  ASSERT_TRUE(StepUntil([] { return Enemy().Skills().SpecialAttack(0, kZero, kZero); }, 5));
  const AcCameraManager& director = *AcBattleController::CameraManager();
  ASSERT_TRUE(StepUntil([&] { return director.CutinOwner() == &Enemy().Hero()->Object(); }, 2));
  const Camera& banner = *director.CutinCamera()->cam();
  const Camera& view = *SceneObject::FindWithTag("MainCamera")->GetComponent<Camera>();
  const auto drawnBy = [](const Camera& camera, const AcBattleHeroControl& hero) {
    int seen = 0;
    for (const Renderer* part : hero.Object().GetComponentsInChildren<Renderer>()) {
      if (part->IsEnabled() && camera.Sees(part->Object().Layer())) ++seen;
    }
    return seen;
  };
  for (int frame = 0; frame < 20; ++frame) {
    Place(Ally(), banner.Object().Position() + banner.Object().Forward() * 1.0f);
    StepFrames();
    EXPECT_GT(drawnBy(banner, Enemy()), 0) << frame;
    EXPECT_EQ(drawnBy(banner, Ally()), 0) << frame;
    EXPECT_EQ(drawnBy(banner, Own()), 0) << frame;
    EXPECT_GT(drawnBy(view, Enemy()), 0) << frame;
    EXPECT_GT(drawnBy(view, Ally()), 0) << frame;
  }
  ASSERT_TRUE(StepUntil([&] { return !director.CutinOwner(); }, 5));
  StepFrames();
  EXPECT_GT(drawnBy(view, Enemy()), 0);
}

// The banner's picture holds its hero while it shows, at a height that reads in the strip:
// Deva Morrow's skill takes its camera 9 away with a wide lens, where the hero stood in the
// banner as a speck of a tenth of its height.
TEST_F(BattlePresentationTest, AHeroSkillsBannerKeepsItsHeroFramed) {
  StartBattle({.enemies = {{.heroId = 190}}});
  StepSeconds(1);
  Place(Enemy(), Own().Position() + Own().Object().Forward() * 4.0f);
  PlayerOf(Enemy()).AddSkillGauge(1000, 1000);
  ASSERT_TRUE(StepUntil([] { return Enemy().Skills().SpecialAttack(0, kZero, kZero); }, 5));
  const AcCameraManager& director = *AcBattleController::CameraManager();
  ASSERT_TRUE(StepUntil([&] { return director.CutinOwner() == &Enemy().Hero()->Object(); }, 2));
  const Camera& banner = *director.CutinCamera()->cam();
  float least = 1;
  int frames = 0;
  for (; frames < 150 && director.CutinOwner(); ++frames) {
    StepFrames();
    const Vec3 feet = banner.WorldToViewportPoint(Enemy().Position());
    const Vec3 head = banner.WorldToViewportPoint(Enemy().Position() + kUp * 1.6f);
    ASSERT_GT(feet.z, 0) << frames;
    for (const Vec3& end : {feet, head}) {
      EXPECT_TRUE(end.x > 0.2f && end.x < 0.8f && end.y > -0.05f && end.y < 1.05f)
          << "frame " << frames << ": " << end.x << ", " << end.y;
    }
    least = std::min(least, head.y - feet.y);
  }
  EXPECT_GT(frames, 60);
  EXPECT_GT(least, 0.5f);
}

// The outline glows and stirs while the hero skill is ready, and the figure flashes when it fires.
TEST_F(BattlePresentationTest, TheHeroSkillAuraFollowsTheGaugeAndTheSkillFlashes) {
  StartBattle({.enemies = {{}}});
  auto& aura = *Ref(Own().Hero()->Object().GetComponentInChildren<AcBattleFxHeroExecSkillAura>());
  Ptr<Material> skin;
  for (Renderer* renderer : aura.GetComponentsInChildren<Renderer>()) {
    for (const Ptr<Material>& material : renderer->OwnMaterials()) {
      if (material->HasProperty("_AuraNoiseMag") && material->HasProperty("_AddColor"))
        skin = material;
    }
  }
  ASSERT_TRUE(skin);
  StepFrames();
  const Color outline = skin->GetColor("_OutlineColor");
  const Color tint = skin->GetColor("_AddColor");
  EXPECT_EQ(skin->GetFloat("_AuraNoiseMag"), 0);

  const auto& gauge = PlayerOf(Own()).BattlePlayerSkillGauge();
  gauge->SetCurrentValue(gauge->GaugeMax());
  StepFrames(2);
  EXPECT_GT(skin->GetFloat("_AuraNoiseMag"), 0);
  EXPECT_NE(skin->GetColor("_OutlineColor"), outline);
  gauge->SetCurrentValue(0);
  StepFrames(2);
  EXPECT_EQ(skin->GetFloat("_AuraNoiseMag"), 0);
  EXPECT_EQ(skin->GetColor("_OutlineColor"), outline);

  ASSERT_TRUE(aura.ExecHeroSkill());
  StepSeconds(0.6f);
  EXPECT_NE(skin->GetColor("_AddColor"), tint);
  EXPECT_TRUE(StepUntil([&] { return skin->GetColor("_AddColor") == tint; }, 4));
}

// A hero's blob shadow lies under it at full size, falls to the ground and shrinks while it is in
// the air, and goes while it is dead.
TEST_F(BattlePresentationTest, AShadowShrinksWithHeightAndGoesWithDeath) {
  StartBattle({.enemies = {{}}});
  StepSeconds(1);
  SceneObject& shadow = *Ref(Own().TargetUI().As<Component>()->Object().FindDescendant("Shadow"));
  const UiImage& image = shadow.RequireComponent<UiImage>();
  ASSERT_TRUE(image.IsEnabled());
  EXPECT_NEAR(shadow.LocalPosition().z, 0, 0.01f);
  const float fullSize = shadow.LocalScale().x;

  Own().Hero()->Object().SetPosition(Own().Position() + kUp * 4.0f);
  StepFrames();
  const float drop = shadow.LocalPosition().z;
  EXPECT_NEAR(drop, 4, 0.3f);
  EXPECT_NEAR(shadow.LocalScale().x, Lerp(fullSize, 0.1f, drop / 8), 0.01f);

  Own().Hero()->SetHp(0);
  ASSERT_TRUE(StepUntil([] { return Own().IsDead(); }, 2));
  StepFrames();
  EXPECT_FALSE(image.IsEnabled());
  ASSERT_TRUE(StepUntil([] { return !Own().IsDead(); }, 20));
  StepSeconds(1);
  EXPECT_TRUE(image.IsEnabled());
  EXPECT_NEAR(shadow.LocalScale().x, fullSize, 0.01f);
}

// A respawn is a cut. In its first frame the hero, back at its base, plays its respawn and the
// camera stands behind it at the pitch that it keeps, whether the view stayed on the fallen hero
// or was led off it in the death: nothing of the fallen pose, of the death's camera, which looked
// down on where the hero fell, or of where the view was lags into it.
TEST_F(BattlePresentationTest, TheRespawnsFirstFrameShowsTheHeroRisingBehindTheCamerasView) {
  StartBattle({.enemies = {{.heroId = 40}}});
  const Camera& view = *SceneObject::FindWithTag("MainCamera")->GetComponent<Camera>();
  const auto pitch = [&] { return view.Object().EulerAngles().x; };
  AcBattleHero& body = *Own().Hero();
  for (const bool isViewLedOff : {false, true}) {
    SCOPED_TRACE(isViewLedOff);
    StepSeconds(1);
    PlaceFacing(Own(), Enemy(), 6);
    StepSeconds(1);
    body.SendAttack({.owner = Enemy().Hero(),
                     .sender = Enemy().Hero(),
                     .power = 1'000'000,
                     .attr = battle::ATK_ATTR::NORMAL});
    ASSERT_TRUE(StepUntil([] { return Own().IsDead(); }, 2));
    if (isViewLedOff) {
      AcBattleController::OverrideCameraTarget(&Own(), &Enemy().Hero()->Object(), nullptr);
      AcBattleController::CameraManager()->EnablePositionInterpolation(0.3f);
    }
    ASSERT_TRUE(StepUntil([] { return !Own().IsDead(); }, 20));

    EXPECT_TRUE(body.IsRespawning());
    EXPECT_EQ(body.GetCurrentClipName(), "respawn");
    const float firstPitch = pitch();
    const Vec3 seen = view.WorldToViewportPoint(Own().Position() + kUp * 0.8f);
    EXPECT_TRUE(seen.z > 0 && seen.x > 0.4f && seen.x < 0.6f && seen.y > 0.2f && seen.y < 0.8f)
        << seen.x << ", " << seen.y << ", " << seen.z;
    StepSeconds(0.5f);
    EXPECT_NEAR(firstPitch, pitch(), 1);
    ASSERT_TRUE(StepUntil([&] { return body.IsIdle(); }, 5));
  }
}

// The share of the picture's world, between the HUD's top and its cards, in its one most common
// colour, by steps of 16 in each channel.
float FlattestShare(const Bitmap& picture) {
  std::vector<int> counts(16 * 16 * 16, 0);
  const int low = picture.height / 4;
  const int high = picture.height * 3 / 4;
  for (int y = low; y < high; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const uint8_t* color = picture.At(x, y);
      ++counts[(color[0] / 16 * 16 + color[1] / 16) * 16 + color[2] / 16];
    }
  }
  const int area = picture.width * (high - low);
  return static_cast<float>(std::ranges::max(counts)) / static_cast<float>(area);
}

// A hero that falls through the foundry's opened floor sinks to the stage's fall-death height far
// below, over the glowing melt: a camera that went down with it showed the melt alone, one flat
// colour from the fall to the respawn. It stays up by the hole, where the stage shows about it.
TEST_F(BattlePresentationTest, TheCameraStaysByTheHoleThatTheHeroFellThrough) {
  StartBattle({.stageId = 3, .enemies = {{}}});
  StepFrames(2);
  const float floorLeft = Own().Hero()->LastGroundPosition().y;
  // On the blue side's falling floor, which opens 20 s into the battle.
  Place(Own(), {-14, 0, 8});
  ASSERT_TRUE(StepUntil([] { return Own().IsDead(); }));
  const Camera& view = *SceneObject::FindWithTag("MainCamera")->GetComponent<Camera>();
  float flattest = 0;
  float lowest = view.Object().Position().y;
  for (int second = 0; second < 4; ++second) {
    StepSeconds(0.8f);
    ASSERT_TRUE(Own().IsDead());
    flattest = std::max(flattest, FlattestShare(Graphics::Screenshot()));
    lowest = std::min(lowest, view.Object().Position().y);
  }
  EXPECT_LT(flattest, 0.5f);
  EXPECT_GT(lowest, floorLeft);
}

// Every hero's respawn is a cut, not only that of the hero in view: an ally and an enemy, whichever
// way their death went, rise in the first frame that they are alive again, with nothing of their
// fallen pose lying at their base.
TEST_F(BattlePresentationTest, EveryHeroRisesInTheFirstFrameOfItsRespawn) {
  StartBattle({.allies = {{.heroId = 40}}, .enemies = {{.heroId = 40}}});
  for (AcBattleHeroControl* hero : {&Ally(), &Enemy()}) {
    AcBattleHero& body = *hero->Hero();
    SCOPED_TRACE(body.Object().Name());
    StepSeconds(1);
    AcBattleHeroControl& foe = hero == &Enemy() ? Own() : Enemy();
    PlaceFacing(*hero, foe, 6);
    StepSeconds(1);
    body.SendAttack({.owner = foe.Hero(),
                     .sender = foe.Hero(),
                     .power = 1'000'000,
                     .attr = battle::ATK_ATTR::NORMAL});
    ASSERT_TRUE(StepUntil([&] { return hero->IsDead(); }, 2));
    ASSERT_TRUE(StepUntil([&] { return !hero->IsDead(); }, 20));
    EXPECT_TRUE(body.IsRespawning());
    EXPECT_EQ(body.GetCurrentClipName(), "respawn");
    ASSERT_TRUE(StepUntil([&] { return body.IsIdle(); }, 5));
  }
}

// The overhead scenery, out of the heroes' reach above `floor`, that lies in view within that
// distance of the camera, or none. What surrounds the camera, as the skyline does, is no piece in
// the way.
const MeshRenderer* SceneryInTheWay(const Camera& view, float floor, float distance) {
  constexpr float kReach = 3;
  const Vec3 eye = view.Object().Position();
  const AcStage& stage = *FindComponent<AcStage>();
  for (const MeshRenderer* piece : stage.Object().GetComponentsInChildren<MeshRenderer>()) {
    const Bounds bounds = piece->WorldBounds();
    if (bounds.Contains(eye) || bounds.Min().y < floor + kReach) continue;
    if (Distance(eye, glm::clamp(eye, bounds.Min(), bounds.Max())) >= distance) continue;
    const Vec3 seen = view.WorldToViewportPoint(bounds.center);
    if (seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1) return piece;
  }
  return nullptr;
}

// A hero skill fired at the respawn point has its own shot, from which the camera swings back over
// the base behind the hero: nothing of the stage may sweep through the picture on the way.
class BattleStageViewTest : public BattleTest, public ::testing::WithParamInterface<int> {};

TEST_P(BattleStageViewTest, TheCameraComesBackFromAHeroSkillWithNoSceneryAcrossItsView) {
  constexpr float kTooNear = 4;
  constexpr float kWatchedSeconds = 8;
  StartBattle({.stageId = GetParam(), .enemies = {{}}});
  PlayerOf(Own()).AddSkillGauge(1000, 1000);
  ASSERT_TRUE(StepUntil([] { return Own().Skills().SpecialAttack(0, kZero, kZero); }, 5));
  const Camera& view = *SceneObject::FindWithTag("MainCamera")->GetComponent<Camera>();
  const float floor = Own().Position().y;
  for (float seconds = 0; seconds < kWatchedSeconds; seconds += Time::kFrameSeconds) {
    StepFrames();
    const MeshRenderer* inTheWay = SceneryInTheWay(view, floor, kTooNear);
    ASSERT_FALSE(inTheWay) << inTheWay->Object().Name() << " after " << seconds << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, BattleStageViewTest, ::testing::Values(1, 2, 3, 4));

TEST_F(BattlePresentationTest, TheLiveCameraTurnsTheShortWayAndWithinItsLimit) {
  StartBattle({.enemies = {{.heroId = 40}}});
  SceneObject& placement = Spawn("components: [AcStageLiveCameraSetting]");
  placement.SetPosition(Own().Position() - FromEuler(0, 10, 0) * Vec3(0, 0, 13));
  for (const auto& [rest, expected] : {std::pair{350.0f, 10.0f}, {170.0f, 100.0f}}) {
    placement.SetEulerAngles({0, rest, 0});
    AcBattleController::CameraManager()->SetLiveCamera(
        Own().Hero(), placement.GetComponent<AcStageLiveCameraSetting>(), kZero, false);
    EXPECT_NEAR(AcBattleController::GetPlayerCamera()->Object().EulerAngles().y, expected, 2);
  }
}

// A skill's effect plays at its hero's own speed, takes it once more as it goes and then lets
// the hero go, so that the effect kept for reuse keeps the last speed.
TEST_F(BattlePresentationTest, ASkillEffectRunsAtItsHerosSpeedUntilItGoes) {
  StartBattle({});
  StepFrames(2);
  SceneObject& effect = Spawn(R"(
components: [AcBattleFxHeroSyncedEffect]
children: [{name: Sparks, components: [ParticleSystem]}]
)");
  auto& synced = effect.RequireComponent<AcBattleFxHeroSyncedEffect>();
  const auto speed = [&] {
    return effect.GetComponentInChildren<ParticleSystem>()->Settings().simulationSpeed;
  };
  // The hero's buffs set its speed each frame, so these steps take none.
  AcBattleHero& hero = *Own().Hero();
  hero.SetLocalTimeScale(0.5f);
  synced.Initialize(Own());
  EXPECT_EQ(speed(), 0.5f);
  hero.SetLocalTimeScale(0.75f);
  effect.SetActive(false);
  EXPECT_EQ(speed(), 0.75f) << "taken once more as it goes";
  effect.SetActive(true);
  StepFrames();
  ASSERT_EQ(hero.localTimeScale(), 1);
  EXPECT_EQ(speed(), 0.75f) << "its hero forgotten";
}

TEST_F(BattlePresentationTest, ADeadHeroBurstsAndComesBackWhole) {
  StartBattle({.enemies = {{.heroId = 40}}});
  StepFrames(2);
  const auto isPresent = [] {
    return std::pair{Enemy().GetComponentInChildren<ModelRenderer>()->IsEnabled(),
                     Enemy().GetComponent<Collider>()->IsEnabled()};
  };
  AcBattleFxHeroDeathVoxel::Death(Enemy().UserId());
  StepFrames(2);
  EXPECT_EQ(isPresent(), std::pair(false, false));
  EXPECT_TRUE(SceneObject::Find("Cubes"));
  AcBattleFxHeroDeathVoxel::EndBattle();
  EXPECT_EQ(isPresent(), std::pair(true, true));
}

TEST_F(BattlePresentationTest, AHeroFallsWithoutABurstWhileTheHudSkipsIt) {
  StartBattle({.enemies = {{.heroId = 40}}});
  AcBattleGuiController::IsSkipDeathVoxel(true);
  AcBattleFxHeroDeathVoxel::Death(Enemy().UserId());
  StepFrames(2);
  EXPECT_FALSE(SceneObject::Find("Cubes"));
}

// A hero skill darkens the fog over half a second, holds a second and gives it back over half a
// second; a rematch or the end of the battle in between changes none of it.
TEST_F(BattlePresentationTest, AHeroSkillDarkensTheFogAndGivesItBack) {
  EXPECT_FALSE(AcBattleFxStageBaseColor::Rematch());
  EXPECT_FALSE(AcBattleFxStageBaseColor::EndBattle());
  StartBattle({.enemies = {{.heroId = 40}}});
  StepFrames(2);
  const Color fog = Atmosphere::Current().fogColor;
  const auto fogIs = [](const Color& expected) {
    const Color now = Atmosphere::Current().fogColor;
    return std::abs(now.r - expected.r) + std::abs(now.g - expected.g) +
               std::abs(now.b - expected.b) <
           1e-4f;
  };
  ASSERT_TRUE(AcBattleFxStageBaseColor::ExecHeroSkill());
  EXPECT_TRUE(AcBattleFxStageBaseColor::Rematch());
  EXPECT_TRUE(AcBattleFxStageBaseColor::EndBattle());
  StepSeconds(1);
  EXPECT_TRUE(fogIs(*ParseColor("#2a2c48")));
  StepSeconds(1.2f);
  EXPECT_TRUE(fogIs(fog));
}

// A shake waits out its delay, writes its power into the camera's jitter every frame of its
// duration, lets the last jolt die away over its fade-out, and then gives the jitter its own
// intensity back and goes.
TEST_F(BattlePresentationTest, ACameraShakeRunsItsDelayDurationAndFadeOut) {
  StartBattle({.enemies = {{.heroId = 40}}});
  const Ref<JitterMotion> jitter = AcBattleController::GetPlayerCameraJitterMotion();
  ASSERT_TRUE(jitter);
  const float ownIntensity = jitter->coefShakeIntensity;
  ASSERT_NE(ownIntensity, 0.3f);
  AcBattleController::PlayCameraShake(0.5f, 1, 1, 0.3f, true);
  StepSeconds(0.4f);
  EXPECT_EQ(jitter->coefShakeIntensity, ownIntensity);
  StepSeconds(0.2f);
  EXPECT_EQ(jitter->coefShakeIntensity, 0.3f);
  StepSeconds(1.3f);
  EXPECT_EQ(jitter->coefShakeIntensity, 0.3f) << "the fade-out leaves the power until its end";
  EXPECT_EQ(FindComponents<AcCameraShake>().size(), 1u);
  StepSeconds(0.7f);
  EXPECT_EQ(jitter->coefShakeIntensity, ownIntensity);
  EXPECT_TRUE(FindComponents<AcCameraShake>().empty());
}

// Below the colour filter's quality level the grading and the camera's HDR go at once, and come
// back with the level.
TEST_F(BattlePresentationTest, TheColourGradingFollowsTheQualityLevel) {
  StartBattle({.enemies = {{.heroId = 40}}});
  const ColorGradingEffect* grading = AcCameraEffectManager::ColorFilter();
  ASSERT_NE(grading, nullptr);
  const Camera& camera = grading->Object().RequireComponent<Camera>();
  AcConfigParam::SetQualityLevel(AcConfigQualityLevelDefine::ENABLE_COLORFILTER);
  EXPECT_TRUE(grading->IsEnabled());
  EXPECT_TRUE(camera.AllowsHdr());
  EXPECT_FALSE(AcCameraEffectManager::Bloom()->IsEnabled());
  AcConfigParam::SetQualityLevel(AcConfigQualityLevelDefine::ENABLE_COLORFILTER - 1);
  EXPECT_FALSE(grading->IsEnabled());
  EXPECT_FALSE(camera.AllowsHdr());
  AcConfigParam::SetQualityLevel(AcConfigQualityLevelDefine::ENABLE_BLOOM);
  EXPECT_TRUE(grading->IsEnabled());
  EXPECT_TRUE(AcCameraEffectManager::Bloom()->IsEnabled());
  EXPECT_FALSE(AcCameraEffectManager::Glitch()->IsEnabled());
}

TEST_F(BattlePresentationTest, MarkersShowUpToThreeWaitingCards) {
  StartBattle({.enemies = {{.heroId = 40}}});
  const auto markers = [] {
    StepSeconds(0.6f);
    return Own().GetComponentsInChildren<AcBattleFxCardStock>().size();
  };
  AcBattleHeroEffect& effect = *Own().Effect();
  EXPECT_EQ(markers(), 0u);
  for (int card = 0; card < 4; ++card) effect.PushCardStock();
  for (const size_t expected : {3, 3, 2, 1, 0}) {
    EXPECT_EQ(markers(), expected);
    effect.PopCardStock();
  }
}

}  // namespace

}  // namespace varnex

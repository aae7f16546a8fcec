/*
 * Checks that a land's colours follow its owner and the quality level, and that the breaking of
 * its key keeps to its timings. A colour control is first tried by itself. The quality suite then
 * starts a trial battle on either side of the bloom threshold, takes land 11 and reads the colours
 * back from the renderers' materials. The key break tests write the timings into the effect
 * manager and send the cue by hand, so that frames count from a known start.
 */
#include "app/config_param.h"
#include "assets/effects/render_helpers.h"
#include "battle/rules/battle_controller.h"
#include "battle/stage/land/land_colors.h"
#include "battle/stage/land/stage_land.h"
#include "battle/stage/land/stage_land_event_receiver.h"
#include "battle/stage/land/stage_land_fx_barrier.h"
#include "battle/stage/land/stage_land_fx_manager.h"
#include "battle/stage/stage_manager.h"
#include "engine/anim/animator.h"
#include "engine/base/data_node.h"
#include "engine/render/camera.h"
#include "engine/render/effects/image_effects.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/type_info.h"
#include "support/battle/battle_fixture.h"

namespace varnex {
namespace {

constexpr int kBlue = 1;
constexpr int kRed = 2;
// The group of a land that nobody owns. The 11 passed to GetLandPoint below is a land's id and has
// nothing to do with it.
constexpr int kFree = 11;

Color Hex(std::string_view text) { return ParseColor(text).value(); }

AcStageLandFxKeyColorParam Colors(Color blue, float scale) {
  return {.MainColorBlue = blue, .ColorScale = scale, .AddColorBlue = kBlack};
}

TEST(MaterialColorControlBloomNonBloom, PicksItsRecordByQualityAndTellsItsOwner) {
  AcMaterialColorControlBloomNonBloom control;
  EXPECT_EQ(control.GetMainColor(kBlue), kWhite);
  EXPECT_EQ(control.GetAddColorScale(kBlue), 0);

  std::vector<int> heard;
  // The first record serves the levels with bloom and the second those without: level 2 yields
  // white at 1, level 3 black at 2.
  control.SetupParam(Colors(kBlack, 2), Colors(kWhite, 1),
                     [&](int level) { heard.push_back(level); });
  for (const auto& [level, blue, scale] :
       {std::tuple{1, kWhite, 1.0f}, {2, kWhite, 1.0f}, {3, kBlack, 2.0f}, {5, kBlack, 2.0f}}) {
    control.OnQualityLevelChanged(level);
    EXPECT_EQ(control.GetMainColor(kBlue), blue) << level;
    EXPECT_EQ(control.GetMainColorScale(kBlue), scale) << level;
    EXPECT_EQ(control.GetMainColor(kFree), kWhite) << "a free land has the initial colour";
  }
  // The callback runs on each notification, also from 1 to 2 and from 3 to 5, where the record
  // stays the same; SetupParam itself does not call it.
  EXPECT_EQ(heard, (std::vector{1, 2, 3, 5}));

  auto material = Material::Create("Unlit/Alpha");
  control.Tint(*material, kBlue, 0.5f);
  EXPECT_EQ(material->GetColor("_Color"), kBlack.WithAlpha(0.5f));
  EXPECT_EQ(material->GetFloat("_ColorScale"), 2);

  control.Dispose();
  EXPECT_EQ(control.CurrentColorParam(), nullptr);
  EXPECT_EQ(control.GetMainColor(kBlue), kWhite);
}

// The sample stage tints its lands deep and pushed past white with bloom, and lighter without.
class StageLandFxTest : public BattleTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // The level has to be in place before the battle starts, so that the stage comes up in it; a
    // switch during the battle has its own test.
    AcConfigParam::SetQualityLevel(GetParam());
    StartBattle({.isTrial = true});
  }

  static bool IsBloom() { return GetParam() >= AcConfigQualityLevelDefine::ENABLE_BLOOM; }
  static AcStageLand& Land() { return *AcBattleController::GetLandPoint(11); }
  // Callers keep this reference across captures, so the checks rely on the land recolouring the
  // renderer's own material rather than replacing it.
  static const Material& MaterialOf(std::string_view name) {
    return *Land().Object().FindDescendant(name)->RequireComponent<Renderer>().OwnMaterial();
  }
  // The area's rim shows its warning first and its growth second.
  static Color GrowthRim() {
    // Hidden rims are included, since the position in the list decides which one is read. The
    // alpha is set to 1 because the growth rim blinks, which would spoil a comparison of colours.
    const auto rims = Land().AreaTransform()->GetComponentsInChildren<Renderer>(Inactive::Include);
    return rims.at(1)->OwnMaterial()->GetColor("_Color").WithAlpha(1);
  }
  // CaptureLand changes the owner at once, but the effects follow CompleteGroupId, hence the wait
  // and two more frames for the colours to be written. A failed ASSERT leaves this helper only;
  // the calling test goes on.
  static void Take(int groupId) {
    Land().CaptureLand(groupId);
    ASSERT_TRUE(StepUntil([=] { return Land().CompleteGroupId() == groupId; }, 4));
    StepFrames(2);
  }
};

TEST_P(StageLandFxTest, LandsTakeTheTeamColoursOfTheirQuality) {
  const Material& dots = MaterialOf("Dots");
  EXPECT_FALSE(Land().Object().FindDescendant("Dots")->IsActive()) << "a free land shows no dots";
  Take(kBlue);
  const Color blue = dots.GetColor("_Color");
  EXPECT_EQ(blue, IsBloom() ? Hex("#2f86ff") : Hex("#74bcff"));
  EXPECT_EQ(dots.GetFloat("_ColorScale"), IsBloom() ? 1.35f : 1);
  EXPECT_EQ(GrowthRim(), blue) << "the rim follows the owner";

  // The key changes by being given another material, so its colour is read through SharedMaterial
  // anew each time.
  const Renderer& key = Land().Object().FindDescendant("Key")->RequireComponent<Renderer>();
  const Color keyBlue = key.SharedMaterial()->GetColor("_Color");
  EXPECT_EQ(keyBlue, IsBloom() ? Hex("#2f7df0") : Hex("#6aa8ff"));

  // Red holds the land at once, but its effects stay blue until the land has played its change.
  Land().CaptureLand(kRed);
  StepFrames(2);
  EXPECT_EQ(Land().GroupId(), kRed);
  EXPECT_EQ(dots.GetColor("_Color"), blue);
  ASSERT_TRUE(StepUntil([] { return Land().CompleteGroupId() == kRed; }, 4));
  StepFrames();
  EXPECT_NE(dots.GetColor("_Color"), blue);
  EXPECT_EQ(GrowthRim(), dots.GetColor("_Color"));
  EXPECT_NE(key.SharedMaterial()->GetColor("_Color"), keyBlue);
}

TEST_P(StageLandFxTest, TheKeyAndTheBarrierFollowAChangeOfQuality) {
  Take(kBlue);
  const Renderer& key = Land().Object().FindDescendant("Key")->RequireComponent<Renderer>();
  const Renderer& shell = Land().Object().FindDescendant("Shell")->RequireComponent<Renderer>();
  const Ptr<Material> keyBefore = key.SharedMaterial();
  const Color shellBefore = shell.SharedMaterial()->GetColor();
  // Crosses the bloom threshold in either direction: a run at 4 drops to 2, and a run at 2 rises
  // to 4.
  AcConfigParam::SetQualityLevel(IsBloom() ? 2 : 4);
  StepFrames();
  EXPECT_NE(key.SharedMaterial(), keyBefore);
  EXPECT_NE(shell.SharedMaterial()->GetColor(), shellBefore);
}

// The key bursts into cubes of the old owner's colour and the new one's, and comes back.
TEST_P(StageLandFxTest, AKeyBreaksInTheColoursOfBothOwners) {
  const auto part = [](std::string_view name) -> Renderer* {
    for (Renderer* renderer : FindComponents<Renderer>()) {
      if (renderer->Object().Name() == name) return renderer;
    }
    return nullptr;
  };
  Land().CaptureLand(kBlue);
  // The flag vanishes when the key breaks, so the pieces are looked for two frames later, while it
  // is still away.
  ASSERT_TRUE(StepUntil([&] { return !Land().Object().FindDescendant("flag")->IsActive(); }, 6));
  StepFrames(2);
  ASSERT_TRUE(part("pt_voxel_after"));
  EXPECT_FALSE(Land().Object().FindDescendant("flag")->IsActive());
  const auto colorOf = [&](std::string_view name) { return part(name)->OwnMaterial()->GetColor(); };
  EXPECT_EQ(colorOf("pt_voxel_before"), IsBloom() ? Hex("#fff2c8") : kWhite) << "it was free";
  EXPECT_EQ(colorOf("pt_voxel_after"), IsBloom() ? Hex("#2f86ff") : Hex("#74bcff"));
  EXPECT_TRUE(part("pt_voxel_after")->GetComponent<AutoDestroyMaterials>());
  EXPECT_TRUE(StepUntil([] { return Land().Object().FindDescendant("flag")->IsActive(); }, 1));
}

TEST_P(StageLandFxTest, TheStageCameraGlowsOnlyWithBloom) {
  const auto* camera =
      AcBattleController::StageManager()->GetComponentInChildren<Camera>(Inactive::Include);
  ASSERT_TRUE(camera);
  EXPECT_EQ(camera->Object().RequireComponent<BloomEffect>().IsEnabled(), IsBloom());
}

INSTANTIATE_TEST_SUITE_P(Quality, StageLandFxTest, ::testing::Values(2, 4));

// The key break's timings, as the stage sets them, and a break started by hand.
class KeyBreakTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartBattle({.isTrial = true});
  }

  // Written through the manager's schema, as the stage's layout writes them.
  static void Time(float delay, float pause) {
    // A field's offset counts bytes from the start of the manager, hence the char pointer. Both
    // names must be fields of the schema, as the lookup's result is dereferenced at once.
    auto* manager = reinterpret_cast<char*>(&*AcStageLandFxManager::Instance());
    for (const auto& [name, value] :
         {std::pair{"m_keyBreakInvisibleDelay", delay}, {"m_keyBreakInvisibleDuration", pause}}) {
      const FieldInfo& field = *TypeOf<AcStageLandFxManager>().FindField(name);
      field.codec->read(manager + field.offset, DataNode::Parse(fmt::format("{}", value)), {});
    }
  }
  static void Break(AcStageLandEventReceiver& receiver) {
    receiver.SendEffect(HeroEffectCue{.name = "fx_key_break"});
  }
  static AcStageLand& Land() { return *AcBattleController::GetLandPoint(11); }
  static bool Paused() { return !Land().AnimatorLink()->IsEnabled(); }
  static bool FlagShown(const SceneObject& model) {
    return model.FindDescendant("flag")->IsActive();
  }
};

TEST_F(KeyBreakTest, TheLandStandsStillForThePauseAndWithoutOneTheKeyStaysAway) {
  auto& receiver = Land().Object().RequireComponent<AcStageLandEventReceiver>();
  Time(0, 1);
  Break(receiver);
  EXPECT_FALSE(FlagShown(Land().Object())) << "no delay hides the key at once";
  StepFrames(2);
  EXPECT_TRUE(Paused());
  // A second is about 30 frames here: the pause of 1 still holds at frame 29 and is over by frame
  // 32.
  StepFrames(27);
  EXPECT_TRUE(Paused());
  EXPECT_FALSE(FlagShown(Land().Object()));
  StepFrames(3);
  EXPECT_FALSE(Paused());
  EXPECT_TRUE(FlagShown(Land().Object()));

  // A pause of 0 is a case of its own. The key is still there after 14 frames, short of the half
  // second of delay, then goes and stays away, while the animator runs through all 60 frames.
  Time(0.5f, 0);
  Break(receiver);
  StepFrames(14);
  EXPECT_TRUE(FlagShown(Land().Object()));
  for (int frame = 0; frame < 60; ++frame) {
    StepFrames();
    EXPECT_FALSE(Paused()) << frame;
  }
  EXPECT_FALSE(FlagShown(Land().Object()));
}

// A model without a land still breaks its key and brings it back.
TEST_F(KeyBreakTest, AModelWithoutALandBreaksItsKeyUncoloured) {
  // The receiver gets a bare object with a flag, and one frame to start before the cue. The
  // timings still come from the manager.
  SceneObject& model = SceneObject::Create("Model");
  SceneObject::Create("flag", &model);
  auto& receiver = model.AddComponent<AcStageLandEventReceiver>();
  StepFrames();
  Time(0, 0.5f);
  Break(receiver);
  EXPECT_FALSE(FlagShown(model));
  EXPECT_TRUE(StepUntil([&] { return FlagShown(model); }, 1));
}

}  // namespace
}  // namespace varnex

/*
 * Scenes are spawned from short text descriptions, the effect components in them are driven by
 * direct calls and by stepping frames, and the results are read back from transforms, materials,
 * layers and active flags. The cases built on the fixture run real components in a scene with a
 * game timer. The two plain HeroFaceTest cases instead build a face object straight on a material
 * and move it on with Update. Expected times and positions follow from the speeds and durations
 * written in each description. The quality level is state shared through AcConfigParam: several
 * cases read their bloom values first and then set level 2 for the plain ones, so they need a
 * starting level with bloom.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "app/audio/audio_manager.h"
#include "app/audio/audio_player.h"
#include "app/config_param.h"
#include "app/entry_point.h"
#include "battle/presentation/battle_fx_attribute_color_setting_property.h"
#include "battle/presentation/battle_fx_in_out_effect.h"
#include "battle/presentation/battle_fx_move_to_target.h"
#include "battle/presentation/battle_fx_unique_hero_effect.h"
#include "battle/presentation/camera/jitter_motion.h"
#include "battle/presentation/effects/particle_utilities.h"
#include "battle/presentation/effects/spline_movers.h"
#include "battle/presentation/effects/team_materials.h"
#include "battle/presentation/effects/toggles.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/presentation/hero/spring_bone.h"
#include "battle/presentation/hero/target_face_info.h"
#include "battle/presentation/hero_face_texture_controller.h"
#include "battle/presentation/lc_link_model_variants.h"
#include "battle/rules/object/battle_object.h"
#include "battle/rules/queries/game_queries.h"
#include "core/game_enums.h"
#include "core/layer_id.h"
#include "core/scene/layer_control.h"
#include "core/time/game_timer.h"
#include "engine/anim/animator.h"
#include "engine/base/color.h"
#include "engine/base/time.h"
#include "engine/io/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/renderer.h"
#include "masterdata/records/rows/sound_rows.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {

namespace {

class EffectComponentsTest : public ::testing::Test {
  // Runs before a case's own Spawn calls, so the timer object already exists when the components
  // under test come to life.
  void SetUp() override { Spawn("components: [AcGameTimer]"); }
};

// The description's From and To are factors on the object's own scale of 2. Halfway through the
// one-second entry the factor is 0.5, so the scale reads 0.5 * 2 = 1. Leaving from there takes
// just the second half of the 0.4-second exit, 0.2 seconds, which is why 0.3 seconds later the
// effect is already inactive. An exit played from its beginning would still be running.
TEST_F(EffectComponentsTest, AnEffectTurnsRoundHalfwayInAndIsKeptForTheCache) {
  const Ref<SceneObject> object = Spawn(R"(
scale: 2
components:
  - AcBattleFxInOutEffect:
      PlayInWhenEnabled: true
      InEffect: {Duration: 1, Scale: {IsEnabled: true, From: 0, To: 1}}
      OutEffects: {Duration: 0.4, Scale: {IsEnabled: true, From: 1, To: 0}}
)");
  auto& effect = object->RequireComponent<AcBattleFxInOutEffect>();
  // With the cache on, the end of the exit deactivates the object and keeps it, so the same effect
  // can be reset and used below.
  effect.SetIsCacheEnabled(true);
  StepSeconds(0.5f);
  effect.PlayOut(false, 7, false);
  EXPECT_NEAR(object->LocalScale().x, 1, 0.1f);
  StepSeconds(0.3f);
  EXPECT_FALSE(effect.IsActive());

  // Second round, now without the cache and with a timed exit. At 1.1 seconds the entry is
  // complete and the timer has not fired, so the scale is the full 2. The exit starts at 1.2 and
  // ends at 1.6, and at 1.8 the object itself is gone, which the Ref reports as false.
  effect.Reset();
  effect.SetIsCacheEnabled(false);
  effect.OutTimer = {.IsEnabled = true, .Time = 1.2f};
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(object->LocalScale().x, 2);
  StepSeconds(0.7f);
  EXPECT_FALSE(object);
}

// With the wobble weighed to nothing, only the two reactions move the camera's rig.
TEST_F(EffectComponentsTest, AHitPushesTheCameraAndADamageShakeJoltsItAndBothDieAway) {
  SceneObject& rig = Spawn(R"(
position: [1, 2, 3]
components:
  - JitterMotion: {positionComponents: [0, 0, 0], rotationComponents: [0, 0, 0]}
)");
  auto& jitter = rig.RequireComponent<JitterMotion>();
  const Vec3 rest(1, 2, 3);
  StepFrames();
  EXPECT_TRUE(Approximately(rig.LocalPosition(), rest));

  // The flag is raised once, and the next frame shows the whole push of one unit forward.
  jitter.hitZoom = true;
  StepFrames();
  EXPECT_NEAR(Distance(rig.LocalPosition(), rest + kForward), 0, 1e-4f);
  // Decay at rate 2 leaves exp(-2t) of the push, which is one half at t = ln 2 / 2, about 0.35
  // seconds. The tolerance leaves room for time advancing in whole frames.
  StepSeconds(std::log(2.0f) / 2);
  EXPECT_NEAR(rig.LocalPosition().z - rest.z, 0.5f, 0.05f) << "it shrinks at rate 2";

  // Five seconds shrink the push to exp(-10), about 0.00005, so the jolt below is measured from
  // what is practically the rest position.
  StepSeconds(5);
  jitter.damageShake = true;
  StepFrames();
  // The jolt has no fixed expected size, just an upper bound, so its measured length becomes the
  // yardstick for the decay check that follows.
  const float jolt = Distance(rig.LocalPosition(), rest);
  EXPECT_LE(jolt, jitter.coefShakeIntensity + 1e-3f);
  EXPECT_GT(jolt, 0);
  // At rate 1 the half-life is ln 2, about 0.69 seconds, twice that of the hit push.
  StepSeconds(std::log(2.0f));
  EXPECT_NEAR(Distance(rig.LocalPosition(), rest), jolt / 2, jolt * 0.1f) << "and that at rate 1";
}

// A hero's lasting effect that hides on the unseen layer shares each renderer's layer with its
// other owners: shown again, it stays hidden while its hero is hidden too.
TEST_F(EffectComponentsTest, ALastingEffectOnTheUnseenLayerStaysHiddenWithItsHero) {
  SceneObject& glow = Spawn("active: false\ncomponents: [MeshRenderer]");
  glow.SetName("glow");
  SceneObject& hero = Spawn(R"(
components:
  - Animator:
      graph:
        clips: {wait: 1, spin: 1}
        states: {Wait: wait, Spin: spin}
  - AcHeroAnimatorHolder
  - AcBattleFxUniqueHeroEffect:
      Effects: [{EffectName: glow, UpdateBackground: true, AnimationNames: [Spin]}]
)");
  // Initialize gives the hero its own renderer for the glow, found below among the children. The
  // search must include inactive objects, since the template was spawned inactive.
  hero.GetComponent<AcBattleFxUniqueHeroEffect>()->Initialize({{&glow}}, 0);
  Renderer* const found = hero.GetComponentInChildren<Renderer>(Inactive::Include);
  ASSERT_TRUE(found);
  Renderer& renderer = *found;
  // The template's layer is the one the effect's renderer should return to when nobody hides it
  // any more.
  const int ownLayer = glow.Layer();
  ASSERT_EQ(renderer.Object().Layer(), LayerId::HideArea);

  // Its address is what counts: it serves as the key of a second owner in the layer control, and
  // the same address must be passed again to withdraw that owner.
  const int heroHiding = 0;
  auto& control = renderer.Object().GetOrAddComponent<LayerControl>();
  control.Register(&heroHiding, false);
  // Spin is in AnimationNames, so the effect now wants to be seen and gives up its own hold on the
  // layer. The other owner's hold remains and decides the result.
  hero.GetComponent<Animator>()->Play("Spin");
  StepFrames(2);
  EXPECT_EQ(renderer.Object().Layer(), LayerId::HideArea) << "its hero is still hidden";
  // Dropping the last hold restores the layer within the call itself, which is why no frame is
  // stepped before the check.
  control.UnregisterAll(&heroHiding);
  EXPECT_EQ(renderer.Object().Layer(), ownLayer);
  // Wait is not among the listed animations, so the effect takes its hold again and the renderer
  // returns to the unseen layer.
  hero.GetComponent<Animator>()->Play("Wait");
  StepFrames(2);
  EXPECT_EQ(renderer.Object().Layer(), LayerId::HideArea);
}

// The first two points coincide, so the first edge has no length and must be passed over without
// taking time. The remaining 4 units at speed 2 take 2 seconds, so at 2.1 the mover has arrived
// and switched itself off.
TEST_F(EffectComponentsTest, ASplineCrossesEmptyEdgesAndRefusesAnEmptyLoop) {
  SceneObject& object =
      Spawn("components: [AcBattleFxHermiteSplineMoveThis: {Speed: 2, IsAutoTangent: true}]");
  auto& mover = object.RequireComponent<AcBattleFxHermiteSplineMoveThis>();
  mover.Positions = {kZero, kZero, {2, 0, 0}, {4, 0, 0}};
  mover.Restart();
  EXPECT_EQ(object.Position(), kZero);
  StepSeconds(2.1f);
  EXPECT_TRUE(Approximately(object.Position(), Vec3(4, 0, 0)));
  EXPECT_FALSE(mover.IsEnabled());

  // A loop whose points all coincide has no length to travel and no end to reach. Restart leaves
  // the object at (4, 0, 0), where the first path ended, and does not even jump to the point (1,
  // 1, 1).
  mover.Positions = {kOne, kOne};
  mover.IsLoop = true;
  mover.Restart();
  StepFrames(2);
  EXPECT_TRUE(Approximately(object.Position(), Vec3(4, 0, 0)));
}

// At 100 units a second and thirty frames a second, one frame covers about 3.3 units, so the
// second frame would carry the object to 6.7, past its goal at 5. The exact comparison shows that
// the last step is cut to land on the goal.
TEST_F(EffectComponentsTest, AFlyerStopsAtItsGoal) {
  SceneObject& object = Spawn("components: [AcBattleFxMoveToTarget: {Speed: 100}]");
  object.RequireComponent<AcBattleFxMoveToTarget>().SetTarget(Vec3(0, 0, 5));
  StepFrames(4);
  EXPECT_EQ(object.Position(), Vec3(0, 0, 5));
}

TEST_F(EffectComponentsTest, AttributeColoursFollowTheQualityAndFallBack) {
  SceneObject& object = Spawn(R"(
shape: box
material: {shader: Unlit/Alpha}
components:
  - AcBattleFxAttributeColorSettingProperty:
      m_settingList:
        Target: .
        ColorValueList: {PropertyName: _Color, Values: {Fire: [0, 0, 0], FireBloom: [1, 1, 0]}}
)");
  // The material is fetched again after the adaptation, so the check sees the one the renderer
  // holds at that moment.
  const auto colorFor = [&](EAttributeType attribute) {
    object.RequireComponent<AcBattleFxAttributeColorSettingProperty>().AdaptProperty(attribute);
    return object.RequireComponent<Renderer>().SharedMaterial()->GetColor();
  };
  // With bloom the FireBloom entry wins over the plain Fire entry, giving yellow. Water has no
  // entry at all and takes its attribute's own blue.
  EXPECT_EQ(colorFor(EAttributeType::Fire), (Color{1, 1, 0}));
  EXPECT_EQ(colorFor(EAttributeType::Water), kPureBlue);
  // Without bloom there is no matching special entry for Fire, so the lookup goes on to the plain
  // Fire value, black.
  AcConfigParam::SetQualityLevel(2);
  EXPECT_EQ(colorFor(EAttributeType::Fire), kBlack);
}

// The team colouring has no fallback colours: what an entry leaves out is written as nothing.
TEST_F(EffectComponentsTest, TeamColoursWriteWhatIsSetAndNothingElse) {
  SceneObject& object = Spawn(R"(
shape: box
material: {shader: Unlit/Alpha}
components:
  - AcBattleFxTeamColorSettingProperty:
      m_settingList:
        Target: .
        FloatValueList: {PropertyName: _ColorScale, Values: {BlueBloom: 3, BlueNonBloom: 2}}
        ColorValueList:
          - {PropertyName: _Color, Values: {BlueBloom: [0, 0, 1], Default: [1, 1, 1]}}
          - {PropertyName: _Missing, Values: {Red: [1, 0, 0]}}
)");
  auto& colouring = object.RequireComponent<AcBattleFxTeamColorSettingProperty>();
  const auto material = [&] { return object.RequireComponent<Renderer>().SharedMaterial(); };
  // Both values have a BlueBloom entry, so the colour is blue and the scale 3.
  colouring.SetTeamColor(EGroupId::Blue);
  EXPECT_EQ(material()->GetColor(), kPureBlue);
  EXPECT_EQ(material()->GetFloat("_ColorScale"), 3);
  // Red has no entry for either value. The Default white is not used in its place: the colour is
  // written as clear and the scale as 0, replacing what blue left behind.
  colouring.SetTeamColor(EGroupId::Red);
  EXPECT_EQ(material()->GetColor(), kClear);
  EXPECT_EQ(material()->GetFloat("_ColorScale"), 0);
  // The shader has no such property, and a setting that names one must not add it to the material.
  EXPECT_FALSE(material()->HasProperty("_Missing"));
  // Without bloom the scale comes from BlueNonBloom, 2. The colour has a BlueBloom entry but no
  // plain one, so it becomes clear and does not borrow the bloom colour.
  AcConfigParam::SetQualityLevel(2);
  colouring.SetTeamColor(EGroupId::Blue);
  EXPECT_EQ(material()->GetColor(), kClear);
  EXPECT_EQ(material()->GetFloat("_ColorScale"), 2);
  // A group that is no team is the case that reads the Default entry.
  colouring.SetTeamColor(EGroupId::None);
  EXPECT_EQ(material()->GetColor(), kWhite);
}

// An attribute colour left clear falls back on the attribute's own colour, but a clear Default is
// written as it stands; an attribute float left out is 1. Only materials whose names hold the
// filter take the values, and an empty filter takes every one. Bloom starts at quality 3.
TEST_F(EffectComponentsTest, AttributeColoursFallBackOnlyForAnAttributeAndOnlyOnFilteredMaterials) {
  SceneObject& effect = Spawn(R"(
children:
  - {name: Glow, shape: box, material: {shader: Unlit/Alpha, name: fx_glow, _Color: [1, 1, 0]}}
  - {name: Body, shape: box, material: {shader: Unlit/Alpha, name: fx_body, _Color: [1, 1, 0]}}
components:
  - AcBattleFxAttributeColorSettingProperty:
      m_settingList:
        - Target: .
          TargetMaterialNameInclude: glow
          FloatValueList: {PropertyName: _ColorScale, Values: {FireBloom: 3, FireNonBloom: 2}}
          ColorValueList: {PropertyName: _Color, Values: {Default: [0, 0, 0, 0], Water: [0, 0, 0, 0]}}
        - Target: Body
          FloatValueList: {PropertyName: _ColorScale, Values: {Default: 5}}
)");
  auto& colouring = effect.RequireComponent<AcBattleFxAttributeColorSettingProperty>();
  const auto material = [&](const char* name) {
    return effect.FindChild(name)->RequireComponent<Renderer>().SharedMaterial();
  };
  // Glow takes blue because its Water entry is clear, and scale 1 because no Water float is given.
  // Body fails the first setting's name filter and keeps its yellow, while the second setting,
  // which has no filter, still writes its scale.
  colouring.AdaptProperty(EAttributeType::Water);
  EXPECT_EQ(material("Glow")->GetColor(), kPureBlue);
  EXPECT_EQ(material("Glow")->GetFloat("_ColorScale"), 1);
  EXPECT_EQ(material("Body")->GetColor(), (Color{1, 1, 0}));
  EXPECT_EQ(material("Body")->GetFloat("_ColorScale"), 1);
  // With no attribute the Default entries are read: a clear colour for Glow and 5 for Body's
  // scale.
  colouring.AdaptProperty(EAttributeType::None);
  EXPECT_EQ(material("Glow")->GetColor(), kClear);
  EXPECT_EQ(material("Body")->GetFloat("_ColorScale"), 5);
  // Level 3 picks FireBloom and level 2 FireNonBloom for the scale. The colour has no Fire entry
  // of any kind, so it is the attribute's red at both levels.
  for (const auto [quality, scale] : {std::pair(3, 3.0f), {2, 2.0f}}) {
    AcConfigParam::SetQualityLevel(quality);
    colouring.AdaptProperty(EAttributeType::Fire);
    EXPECT_EQ(material("Glow")->GetFloat("_ColorScale"), scale) << quality;
    EXPECT_EQ(material("Glow")->GetColor(), kPureRed) << quality;
  }
}

// A particle system's custom colours: a team's colour left out is its team's, one set clear stays
// clear; a gradient left clear becomes the team's or the attribute's solid colour, and stays clear
// for a group or an attribute that is none.
TEST_F(EffectComponentsTest, CustomParticleColoursTakeTheirKeysColourWhereLeftOut) {
  SceneObject& effect = Spawn(R"(
components:
  - ParticleSystem
  - AcBattleFxTeamColorSettingProperty:
      m_settingList:
        Target: .
        CustomDataColorList: {CustomData: 0, Values: {Red: [0, 0, 0, 0]}}
        CustomDataGradientList: {CustomData: 1}
  - AcBattleFxAttributeColorSettingProperty:
      m_settingList:
        Target: .
        CustomDataColorList: {CustomData: 0, Values: {Tree: [0, 0, 0, 0]}}
        CustomDataGradientList: {CustomData: 1}
)");
  // Held by reference, so every later check reads what the most recent colouring call wrote into
  // the system.
  const auto& streams = effect.RequireComponent<ParticleSystem>().Settings().customColors;
  // Samples the gradient at both ends. A pair of equal colours stands for a solid gradient.
  const auto solid = [](const Gradient& gradient) {
    return std::pair(gradient.Evaluate(0), gradient.Evaluate(1));
  };
  auto& team = effect.RequireComponent<AcBattleFxTeamColorSettingProperty>();
  // Neither stream has an entry for blue, so both are filled with the team's own colour.
  team.SetTeamColor(EGroupId::Blue);
  EXPECT_EQ(solid(streams[0]), std::pair(kPureBlue, kPureBlue));
  EXPECT_EQ(solid(streams[1]), std::pair(kPureBlue, kPureBlue));
  // Stream 0 has a red entry that is deliberately clear and is written that way. Stream 1 has no
  // entry and becomes solid red.
  team.SetTeamColor(EGroupId::Red);
  EXPECT_EQ(solid(streams[0]), std::pair(kClear, kClear));
  EXPECT_EQ(solid(streams[1]), std::pair(kPureRed, kPureRed));
  // With no team the colour stream turns white, whereas the gradient is left without any keys, so
  // its keys are checked and not its sampled colours.
  team.SetTeamColor(EGroupId::None);
  EXPECT_EQ(solid(streams[0]), std::pair(kWhite, kWhite));
  EXPECT_TRUE(streams[1].Keys().empty());
  auto& attribute = effect.RequireComponent<AcBattleFxAttributeColorSettingProperty>();
  // Tree is set clear in the same way as red was above, yet it becomes green: for an attribute a
  // clear colour counts as left out, for a team it does not.
  attribute.AdaptProperty(EAttributeType::Tree);
  EXPECT_EQ(solid(streams[0]), std::pair(kPureGreen, kPureGreen));
  EXPECT_EQ(solid(streams[1]), std::pair(kPureGreen, kPureGreen));
  attribute.AdaptProperty(EAttributeType::None);
  EXPECT_EQ(solid(streams[0]), std::pair(kWhite, kWhite));
  EXPECT_TRUE(streams[1].Keys().empty());
}

// A shake of speed 2 and size 0.1 along x runs two full cycles a second about where the object
// stood, and Stop puts it back exactly and ends the shake.
TEST_F(EffectComponentsTest, AVibrationRunsItsCyclesAndStopsWhereItStarted) {
  SceneObject& object = Spawn(R"(
position: [1, 2, 3]
components: [{AcBattleFxVibration: {Start: [1.25, 0, 0], Size: [0.1, 0, 0], Speed: [2, 0, 0]}}]
)");
  auto& shake = object.RequireComponent<AcBattleFxVibration>();
  shake.Play();
  // Adds up the real frame times, so the expected curve follows the clock and not an assumed frame
  // length.
  double elapsed = 0;
  for (int frame = 1; frame <= 30; ++frame) {
    StepFrames();
    elapsed += Time::Delta();
    // Start is a phase counted in cycles. At 1.25 cycles the sine is 1, so the shake begins at its
    // peak, and after one second at speed 2 the phase is 3.25, a peak again: x = 1 + 0.1 = 1.1.
    const double phase = 1.25 + 2 * elapsed;
    EXPECT_NEAR(object.LocalPosition().x, 1 + 0.1 * std::sin(2 * kPi * phase), 1e-4) << frame;
    EXPECT_EQ(object.LocalPosition().y, 2);
  }
  EXPECT_NEAR(elapsed, 1, 1e-4);
  EXPECT_NEAR(object.LocalPosition().x, 1.1f, 1e-4);
  shake.Stop();
  EXPECT_EQ(object.LocalPosition(), Vec3(1, 2, 3));
  // More frames after Stop show that the shake has really ended, since a running one would move
  // the object off again.
  StepFrames(3);
  EXPECT_EQ(object.LocalPosition(), Vec3(1, 2, 3));
}

// A material swap keeps what it has for a group that is no team.
TEST_F(EffectComponentsTest, TeamMaterialsSwapByQualityOnlyForTheTwoTeams) {
  SceneObject& object = Spawn(R"(
shape: box
material: {shader: Unlit/Alpha, _Color: [1, 1, 0]}
components:
  - AcBattleFxTeamColorSetting:
      m_Settings:
        m_TargetRenderer: .
        m_Bloom: {m_Blue: {shader: Unlit/Alpha, _Color: [0, 0, 1]}, m_Red: {shader: Unlit/Alpha, _Color: [1, 0, 0]}}
        m_NonBloom: {m_Blue: {shader: Unlit/Alpha, _Color: [0, 1, 1]}, m_Red: {shader: Unlit/Alpha, _Color: [1, 0, 1]}}
)");
  auto& swap = object.RequireComponent<AcBattleFxTeamColorSetting>();
  // The five materials in the description have five different colours, so the colour alone tells
  // which one the renderer holds.
  const auto color = [&] {
    return object.RequireComponent<Renderer>().SharedMaterial()->GetColor();
  };
  // Asked first, while the renderer still has its original yellow, so any swap for a group without
  // a team would show.
  swap.SetTeamColor(EGroupId::None);
  EXPECT_EQ(color(), (Color{1, 1, 0}));
  swap.SetTeamColor(EGroupId::Red);
  EXPECT_EQ(color(), kPureRed);
  // Below the bloom level the swap reads m_NonBloom, whose blue entry is cyan.
  AcConfigParam::SetQualityLevel(2);
  swap.SetTeamColor(EGroupId::Blue);
  EXPECT_EQ(color(), (Color{0, 1, 1}));
}

TEST_F(EffectComponentsTest, ASpringBoneSagsWithoutStretchingAndRestsOnACollider) {
  SceneObject& model = Spawn(R"(
components: [SpringManager: {springBones: Bone}]
children:
  - {name: Ball, position: [1, -1, 0], components: [SpringCollider: {radius: 0.6}]}
  - name: Bone
    components:
      - SpringBone: {child: Tip, boneAxis: [1, 0, 0], stiffnessForce: 0.01, radius: 0.1, colliders: Ball}
    children: [{name: Tip, position: [1, 0, 0]}]
)");
  model.RequireComponent<SpringManager>().Stabilize(60);
  StepFrames();
  const Vec3 tip = model.FindDescendant("Tip")->Position();
  EXPECT_NEAR(Length(tip), 1, 1e-3f);
  EXPECT_LT(tip.y, -0.1f);
  EXPECT_NEAR(Distance(tip, Vec3(1, -1, 0)), 0.7f, 0.05f);
}

// Both links read one source. The second pass, from 40 to 52, matters most: if the change were
// noted once on the source and cleared by the first link to see it, the second camera would stay
// at 40.
TEST_F(EffectComponentsTest, TwoLinksOnOneCameraEachFollowItsChanges) {
  const Ref<SceneObject> rig = Spawn(R"(
components:
  - {LinkCamera: {srcCam: Source, dstCam: First}}
  - {LinkCamera: {srcCam: Source, dstCam: Second}}
children:
  - {name: Source, components: [{Camera: {fieldOfView: 40}}]}
  - {name: First, components: [Camera]}
  - {name: Second, components: [Camera]}
)");
  Camera& source = rig->FindChild("Source")->RequireComponent<Camera>();
  for (const float fov : {40.0f, 52.0f}) {
    source.SetFieldOfView(fov);
    StepFrames();
    for (const char* linked : {"First", "Second"}) {
      EXPECT_FLOAT_EQ(rig->FindChild(linked)->RequireComponent<Camera>().FieldOfView(), fov)
          << linked;
    }
  }
}

// A hero's line is heard where it is spoken and moves the face's mouth; a line without a file is
// not spoken at all.
TEST_F(EffectComponentsTest, AHeroLineIsSpokenWithItsMouth) {
  EntryPoint::StartOffline();
  AcAudioManager::LoadCommon();
  // The common sounds load over several frames, and the voice checks below need them, so the case
  // stops here if they do not arrive.
  ASSERT_TRUE(StepUntil(AcAudioManager::IsLoadCommonComplete));
  SceneObject& model = Spawn(R"(
components:
  - ModelRenderer: {material: {shader: Toon}}
  - AcHeroFaceTextureController:
      m_settingList:
        BlinkElementList: [{FaceId: 1, DurationMin: 9, DurationMax: 9}]
        BattleBlinkElementList: [{FaceId: 1, DurationMin: 9, DurationMax: 9}]
        DamageFaceList: []
        LipSettingList: [{Text: a, FaceId: 5}]
)");
  auto& face = model.RequireComponent<AcHeroFaceTextureController>();
  const Ptr<Material> material = model.RequireComponent<ModelRenderer>().SharedMaterial();
  StepFrames();
  const Vec2 resting = material->TextureOffset();
  // Guards the later check: if the resting face were already the one for the mouth shape, a moving
  // mouth could not be told from a still one. Blinks of 9 seconds keep the resting face from
  // changing on its own.
  ASSERT_NE(resting, AcTargetFaceInfo::SheetOffset(5));

  const auto line = [](std::string file) {
    return Ptr<const SoundVoiceRow>(
        MakePtr<SoundVoiceRow>(SoundVoiceRow{.file = std::move(file), .facial = "aaaa"}));
  };
  AcGameUtility::PlayHeroVoiceRipSync(nullptr, kZero, &face);
  AcGameUtility::PlayHeroVoiceRipSync(line(""), kZero, &face);
  StepFrames();
  EXPECT_FALSE(AcAudioManager::IsPlayVoice(0, 0));
  EXPECT_EQ(material->TextureOffset(), resting);

  // The mouth moves within the call, but the voice is looked for after a frame. The player must
  // also stand at the position given.
  AcGameUtility::PlayHeroVoiceRipSync(line("vo_sys_battle_time_1min"), kUp, &face);
  EXPECT_EQ(material->TextureOffset(), AcTargetFaceInfo::SheetOffset(5));
  StepFrames();
  ASSERT_TRUE(AcAudioManager::IsPlayVoice(0, 0));
  EXPECT_EQ(AcAudioManager::Instance()->AudioVoicePlayers()[0]->Object().Position(), kUp);
  // Without a face the line is still heard. It takes a second player while the first line goes on,
  // hence the count of 2.
  AcGameUtility::PlayHeroVoiceRipSync(line("vo_sys_battle_time_1min"), kZero, nullptr);
  StepFrames();
  EXPECT_EQ(std::ranges::count_if(AcAudioManager::Instance()->AudioVoicePlayers(),
                                  &AcAudioPlayer::IsPlaying),
            2);
}

// A model made in code takes a hero's face settings and blinks and winces with them.
TEST_F(EffectComponentsTest, ACopiedFaceSettingBlinksTheOtherModel) {
  auto& settings = Spawn(R"(
active: false
components:
  - AcHeroFaceTextureController:
      m_settingList:
        BlinkElementList: [{FaceId: 1, DurationMin: 1, DurationMax: 1}, {FaceId: 2, DurationMin: 1, DurationMax: 1}]
        BattleBlinkElementList: [{FaceId: 3, DurationMin: 1, DurationMax: 1}]
        DamageFaceList: [{FaceId: 4, Duration: 5, Ratio: 1}]
)")
                       .RequireComponent<AcHeroFaceTextureController>();
  SceneObject& model = Spawn("components: [{ModelRenderer: {material: {shader: Toon}}}]");
  auto& face = model.AddComponent<AcHeroFaceTextureController>();
  settings.CopyParam(face);
  // The source is destroyed before the copy is used, so the copied settings must not depend on it.
  Destroy(&settings.Object());
  // The component was added with no settings, so it has to be set up again after they are copied
  // in.
  face.ReInitialize();
  const Ptr<Material> material = model.RequireComponent<ModelRenderer>().SharedMaterial();
  // Each blink element lasts exactly 1 second, so at 1.1 seconds the second one, face 2, is
  // showing.
  StepSeconds(1.1f);
  EXPECT_EQ(material->TextureOffset(), AcTargetFaceInfo::SheetOffset(2));
  face.EmitDamage(0);
  EXPECT_EQ(material->TextureOffset(), AcTargetFaceInfo::SheetOffset(4));
  face.EnableBattle();
  // The damage face would last 5 seconds, but a reset ends it at once, and battle mode makes the
  // first battle blink, face 3, the default.
  face.ResetFacial(0);
  EXPECT_EQ(material->TextureOffset(), AcTargetFaceInfo::SheetOffset(3));
}

// An Update of 1.01 seconds outlasts any one-second element, so each step moves on by one. From
// face 1 the blink runs 2, 3, 2, 1: it turns back at the end of the list and does not jump to the
// start.
TEST(HeroFaceTest, BlinksSpeaksAndHolds) {
  const Ptr<Material> material = Material::Create("Toon");
  const std::vector<AcHeroFaceTextureBlinkElement> blink{{1, 1, 1}, {2, 1, 1}, {3, 1, 1}};
  AcTargetFaceInfo face({{{4, 1, 1}}, blink, blink, {{"a", 5}, {"o", 17}}}, material);
  const auto expectFaces = [&](std::initializer_list<int> faces) {
    for (const int id : faces) {
      face.Update(1.01f);
      EXPECT_EQ(material->TextureOffset(), AcTargetFaceInfo::SheetOffset(id)) << id;
    }
  };
  expectFaces({2, 3, 2, 1});
  // The question mark has no lip setting and takes no share of the time. The two known shapes get
  // 1 second each, so 1.01 seconds in, the face is 17 for the o. Split three ways, that moment
  // would still belong to the question mark.
  face.PlayLipSync({.facial = "a?o"}, 2);
  // Written as numbers, so the sheet position of a face is checked by itself and not against the
  // same function.
  EXPECT_EQ(material->TextureOffset(), Vec2(0.25f, 0));
  expectFaces({17, 1});
  // A held face outlasts both the blinks and a line spoken over it.
  face.Hold(9);
  face.PlayLipSync({.facial = "a"}, 1);
  expectFaces({9, 9});
  EXPECT_EQ(material->TextureOffset(), Vec2(0, -0.5f));
  // A hit breaks the hold. The damage face lasts 1 second, and after it comes the default face 1,
  // not the held 9.
  face.EmitDamage();
  expectFaces({1});
}

// A one-shot default serves one reset only, and a face that may not be shown still takes a new
// default, which the first reset after it may be shown again brings.
TEST_F(EffectComponentsTest, AOneShotDefaultServesOneResetAndAnIgnoredFaceStillTakesDefaults) {
  SceneObject& model = Spawn(R"(
components:
  - ModelRenderer: {material: {shader: Toon}}
  - AcHeroFaceTextureController:
      m_settingList:
        BlinkElementList: [{FaceId: 1, DurationMin: 9, DurationMax: 9}]
        BattleBlinkElementList: [{FaceId: 2, DurationMin: 9, DurationMax: 9}]
        DamageFaceList: [{FaceId: 4, Duration: 1, Ratio: 1}]
)");
  auto& face = model.RequireComponent<AcHeroFaceTextureController>();
  const Ptr<Material> material = model.RequireComponent<ModelRenderer>().SharedMaterial();
  // The first reset uses up the 7, so the second finds the ordinary default, the first blink face.
  face.SendFacialDefaultOnce(7, 0);
  face.ResetFacial(0);
  EXPECT_EQ(material->TextureOffset(), AcTargetFaceInfo::SheetOffset(7));
  face.ResetFacial(0);
  EXPECT_EQ(material->TextureOffset(), AcTargetFaceInfo::SheetOffset(1));

  // While faces are ignored, the new default is stored, but none of the four calls touches the
  // material, which still shows face 1.
  face.IsIgnoreFace = true;
  face.SendFacialDefault(9, 0);
  face.SetId(5, 0);
  face.EmitDamage(0);
  face.ResetFacial(0);
  EXPECT_EQ(material->TextureOffset(), AcTargetFaceInfo::SheetOffset(1));
  face.IsIgnoreFace = false;
  face.ResetFacial(0);
  EXPECT_EQ(material->TextureOffset(), AcTargetFaceInfo::SheetOffset(9));
}

// Hits pick their faces by weight, and a damage face runs out to the default after its time.
TEST(HeroFaceTest, DamageFacesGoByTheirWeightsAndRunOut) {
  const Ptr<Material> material = Material::Create("Toon");
  const std::vector<AcHeroFaceTextureBlinkElement> blink{{1, 9, 9}};
  AcTargetFaceInfo face({{{4, 0.5f, 1}, {5, 0.5f, 3}}, blink, blink, {}}, material);
  int first = 0;
  int second = 0;
  // The weights are 1 and 3, so about 1000 hits should show face 4 and 3000 face 5. The count of
  // the first varies by about 27, which keeps the allowed 0.4 on the ratio more than three
  // standard deviations wide.
  for (int i = 0; i < 4000; ++i) {
    face.EmitDamage();
    first += material->TextureOffset() == AcTargetFaceInfo::SheetOffset(4) ? 1 : 0;
    second += material->TextureOffset() == AcTargetFaceInfo::SheetOffset(5) ? 1 : 0;
  }
  EXPECT_EQ(first + second, 4000);
  EXPECT_NEAR(static_cast<float>(second) / static_cast<float>(first), 3, 0.4f);
  // The half second counts from the last hit: at 0.4 a damage face still shows, and at 0.6 the
  // default is back.
  face.Update(0.4f);
  EXPECT_NE(material->TextureOffset(), AcTargetFaceInfo::SheetOffset(1));
  face.Update(0.2f);
  EXPECT_EQ(material->TextureOffset(), AcTargetFaceInfo::SheetOffset(1));
}

// With its default steps the animated face visits 8, 8, 4 and 4 rows of its four columns, a cell
// a second, and starts over after 24 cells.
TEST_F(EffectComponentsTest, AnAnimatedFaceWalksItsGridACellASecond) {
  SceneObject& model = Spawn(R"(
components:
  - ModelRenderer: {material: {shader: Toon, name: face_anim}}
  - AcHeroFaceTextureAnimation
)");
  StepFrames(2);
  const Ptr<Material> material = model.RequireComponent<ModelRenderer>().SharedMaterial();
  // The renderer works on its own copy of the material, as the suffix shows, so walking the grid
  // leaves the original alone.
  ASSERT_EQ(material->Name(), "face_anim (Instance)");
  // The face before any step is entry 0, so entry n is the face after n seconds and the list ends
  // up with 25 entries.
  std::vector<Vec2> cells{material->TextureOffset()};
  for (int second = 1; second <= 24; ++second) {
    StepSeconds(1);
    cells.push_back(material->TextureOffset());
  }
  EXPECT_EQ(cells[0], Vec2(0, 0));
  // A row is a quarter of the sheet, so the eighth cell of the first column lies at -7 * 0.25 =
  // -1.75. The columns start at cells 0, 8, 16 and 20, and the shorter two end at -0.75.
  EXPECT_EQ(cells[7], Vec2(0, -1.75f));
  EXPECT_EQ(cells[8], Vec2(0.25f, 0));
  EXPECT_EQ(cells[16], Vec2(0.5f, 0));
  EXPECT_EQ(cells[19], Vec2(0.5f, -0.75f));
  EXPECT_EQ(cells[20], Vec2(0.75f, 0));
  EXPECT_EQ(cells[23], Vec2(0.75f, -0.75f));
  EXPECT_EQ(cells[24], Vec2(0, 0));
}

// An effect that appears standing still shows for its first frame only; one that moves through
// its first moments stays, and keeps showing once it stops.
TEST_F(EffectComponentsTest, AnEffectThatAppearsAtRestHidesOnItsSecondFrame) {
  SceneObject& still = Spawn("components: [AcBattleFxMovingShowEffect]");
  SceneObject& moving = Spawn("components: [AcBattleFxMovingShowEffect]");
  StepFrames();
  EXPECT_TRUE(still.IsActiveSelf());
  // The position changes before each step, so every one of these six frames, 0.2 seconds in all,
  // sees movement.
  for (int frame = 1; frame <= 6; ++frame) {
    moving.SetPosition(Vec3(0, 0, 0.1f * static_cast<float>(frame)));
    StepFrames();
  }
  EXPECT_FALSE(still.IsActiveSelf());
  EXPECT_TRUE(moving.IsActiveSelf());
  StepSeconds(0.5f);
  EXPECT_TRUE(moving.IsActiveSelf()) << "after its first moments it keeps what it shows";
}

// The duration takes the skill's time, and the start lifetime the area's life less the delay.
TEST_F(EffectComponentsTest, ParticleLivesStretchToTheSkill) {
  SceneObject& effect = Spawn(R"(
components:
  - ParticleSystem
  - AcBattleFxParticleLifeTime: {m_durationTimes: [.], m_startlifeTimes: [{particle: ., delay: 0.5}]}
)");
  // The duration becomes the first argument, 2. The start lifetime becomes 3 - 0.5 = 2.5.
  effect.RequireComponent<AcBattleFxParticleLifeTime>().SetParticleLife(2, 3);
  ParticleSystem& system = effect.RequireComponent<ParticleSystem>();
  EXPECT_EQ(system.Settings().duration, 2);
  EXPECT_EQ(system.Settings().startLifetime, 2.5f);
}

// Four arcs fan out by asin(width / length); with fewer arcs or no length they stay as they are.
TEST_F(EffectComponentsTest, TeslaArcsFanOutOnlyWithFourArcsAndALength) {
  // Builds a coil with the given number of arcs, lets one frame run and returns their headings.
  // Every arc starts at heading 33, so a result of 33 means it was left alone. The length text
  // goes in front of another field and must bring its own comma.
  const auto headings = [](const std::string& length, int arcs) {
    std::string names;
    std::string children;
    for (int i = 0; i < arcs; ++i) {
      names += (i > 0 ? ", A" : "A") + std::to_string(i);
      children += "  - {name: A" + std::to_string(i) + ", rotation: [10, 33, 20]}\n";
    }
    SceneObject& coil = Spawn("components: [AcBattleFxTeslaCoilParticleSystemRotation: {" + length +
                              "ChildTransforms: [" + names + "]}]\nchildren:\n" + children);
    StepFrames();
    std::vector<float> result;
    for (int i = 0; i < arcs; ++i)
      result.push_back(coil.FindChild("A" + std::to_string(i))->LocalEulerAngles().y);
    return result;
  };
  const std::vector<float> fanned = headings("", 4);
  ASSERT_EQ(fanned.size(), 4u);
  // The component's default width and length are 0.05 and 0.5, which gives asin(0.1), about 5.74
  // degrees. The four headings are then 5.74, 185.74, -5.74 and 174.26.
  const float a = std::asin(0.05f / 0.5f) * kRadToDeg;
  EXPECT_NEAR(a, 5.739f, 0.001f);
  const std::array expected{a, a + 180, -a, 180 - a};
  // Compared as angle differences, because a heading of -5.74 may be read back as 354.26.
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(DeltaAngle(fanned[i], expected[i]), 0, 0.01f) << i;
  for (const float heading : headings("", 3)) EXPECT_NEAR(DeltaAngle(heading, 33), 0, 0.01f);
  for (const float heading : headings("Length: 0, ", 4))
    EXPECT_NEAR(DeltaAngle(heading, 33), 0, 0.01f);
}

// A path that reaches its end with DestroyWhenEnd is gone after its delay, and not before.
TEST_F(EffectComponentsTest, APathThatEndsDestroysItsEffectAfterTheDelay) {
  SceneObject& object = Spawn(
      "components: [AcBattleFxHermiteSplineMoveThis: {Speed: 2, IsAutoTangent: true, "
      "DestroyWhenEnd: true, DestroyDelay: 1}]");
  // Watches the object without keeping it alive. The plain reference must not be used once the
  // object is destroyed, so the checks go through this one.
  const Ref<SceneObject> effect(object);
  auto& mover = object.RequireComponent<AcBattleFxHermiteSplineMoveThis>();
  mover.Positions = {kZero, {1, 0, 0}, {2, 0, 0}};
  mover.Restart();
  // Two units at speed 2 end the path at 1 second, and the delay of 1 puts the destruction at
  // about 2. The checks fall at 0.9, on the way; 1.1, arrived; 1.9, still there; and 2.3, gone.
  StepSeconds(0.9f);
  ASSERT_TRUE(effect);
  EXPECT_LT(effect->Position().x, 2);
  StepSeconds(0.2f);
  ASSERT_TRUE(effect);
  EXPECT_TRUE(Approximately(effect->Position(), Vec3(2, 0, 0)));
  EXPECT_FALSE(mover.IsEnabled());
  StepSeconds(0.8f);
  EXPECT_TRUE(effect);
  StepSeconds(0.4f);
  EXPECT_FALSE(effect);
}

// Enabled again, a flyer keeps its goal point but forgets a goal object; a goal within reach is
// reached in the same frame.
TEST_F(EffectComponentsTest, AFlyerKeepsAPointButNotAnObjectOverAReenable) {
  SceneObject& object = Spawn("components: [AcBattleFxMoveToTarget: {Speed: 1}]");
  auto& flyer = object.RequireComponent<AcBattleFxMoveToTarget>();
  // The squared distance is 0.0009, just under the limit of 0.001, so the flyer lands exactly on
  // the goal in this frame.
  flyer.SetTarget(Vec3(0, 0, 0.03f));
  StepFrames();
  EXPECT_EQ(object.Position(), Vec3(0, 0, 0.03f)) << "within the square root of 0.001";

  // The point survives the switch off and on: in 1 second at speed 1 the flyer covers about a unit
  // towards it.
  flyer.SetTarget(Vec3(0, 0, 5));
  object.SetActive(false);
  object.SetActive(true);
  StepSeconds(1);
  EXPECT_GT(object.Position().z, 0.5f);

  SceneObject& goal = Spawn("components: [AcBattleObject]");
  goal.SetPosition(Vec3(0, 0, -5));
  // The goal object lies behind the flyer, so had it been remembered, the flyer would turn back.
  // The earlier point at z = 5 is not taken up again either.
  flyer.SetTarget(&goal.RequireComponent<AcBattleObject>());
  object.SetActive(false);
  object.SetActive(true);
  const Vec3 before = object.Position();
  StepSeconds(1);
  EXPECT_EQ(object.Position(), before) << "without a goal it drifts at its fallback, zero";
}

// The wheel brings the pivot camera no nearer than 4 and takes it no farther than 10 along its
// view; an orbit tips it no further than straight down.
TEST_F(EffectComponentsTest, ThePivotCameraZoomsAndTipsWithinItsLimits) {
  SceneObject& pivot = Spawn(R"(
components: [LcPivotCamera]
children: [{name: Lens, components: [Camera]}]
)");
  // The camera looks along z at a centre 0.5 ahead of the origin, so the limits of 10 and 4
  // correspond to z = -9.5 and z = -3.5.
  const auto distance = [&] { return 0.5f - pivot.Position().z; };
  InputFeed::Scroll(Vec2(0, -20));
  StepSeconds(3);
  EXPECT_NEAR(distance(), 10, 0.01f);
  InputFeed::Scroll(Vec2(0, 20));
  StepSeconds(3);
  EXPECT_NEAR(distance(), 4, 0.01f);
  EXPECT_NEAR(pivot.Position().y, 1.5f, 0.01f);

  // Dragging with Control held is what orbits. The drag of 1500 is long enough to run into the
  // limit, and touch and key are let go afterwards so that neither stays down.
  InputFeed::KeyDown(Key::Control);
  InputFeed::Press(Input::kMouseTouchId, Vec2(500, 1500));
  StepFrames();
  InputFeed::Move(Input::kMouseTouchId, Vec2(500, 0));
  StepFrames();
  InputFeed::Release(Input::kMouseTouchId);
  InputFeed::KeyUp(Key::Control);
  StepFrames();
  EXPECT_NEAR(pivot.Forward().y, -1, 0.001f);
}

// A cached particle goes back to its cache when its life is over, and comes out again whole.
TEST_F(EffectComponentsTest, ACachedParticleSleepsAfterItsLifeAndPlaysAgainOnResume) {
  SceneObject& spark =
      Spawn("components: [{LcLinkModelParticle: {m_lifeTime: 2, m_stopParticleEmitterTime: 0.5}}]");
  auto& particle = *spark.GetComponent<LcLinkModelParticle>();
  // Makes the end of life a deactivation, so the object is still there to be checked and resumed.
  particle.SetIsCacheEnabled(true);
  particle.Play();
  EXPECT_FALSE(particle.InstancedSceneObject()) << "without a template it makes nothing";
  // The emitter's stop time of 0.5 has long passed by now, yet the object stays active: its sleep
  // is decided by the life of 2 seconds.
  StepSeconds(1.9f);
  EXPECT_TRUE(spark.IsActiveSelf());
  StepSeconds(0.2f);
  EXPECT_FALSE(spark.IsActiveSelf());
  // Resuming starts a fresh life, so the object is awake at once and asleep again 2.1 seconds
  // later.
  particle.Resume();
  EXPECT_TRUE(spark.IsActiveSelf());
  StepSeconds(2.1f);
  EXPECT_FALSE(spark.IsActiveSelf());
}

// A cached effect handed out again is the hero's that made what spawns it this time: one that a
// hero's bomb spawned before and an object of no hero's spawns now is no hero's, and does not leave
// a close shot with that hero; spawned by the bomb again, it is the hero's again.
TEST_F(EffectComponentsTest, ACachedEffectTakesTheMakerOfWhatSpawnsItEachTime) {
  SceneObject& hero = Spawn("name: Hero");
  SceneObject& bomb = Spawn("name: Bomb");
  AcEffectMaker::Mark(&bomb, hero);
  SceneObject& stageObject = Spawn("name: StageObject");
  SceneObject& effect = Spawn("name: Effect");
  // The effect takes over whatever maker the bomb is marked with, here the hero, and not the bomb
  // itself.
  AcEffectMaker::MarkAs(&effect, bomb);
  // Must hold before going on, as the null result below means something only if there was a maker
  // to forget.
  ASSERT_EQ(AcEffectMaker::MakerOf(effect), &hero);
  // The stage object has no maker, and this has to clear the old mark, not leave it in place.
  AcEffectMaker::MarkAs(&effect, stageObject);
  EXPECT_EQ(AcEffectMaker::MakerOf(effect), nullptr);
  AcEffectMaker::MarkAs(&effect, bomb);
  EXPECT_EQ(AcEffectMaker::MakerOf(effect), &hero);
  // A spawn that yielded no effect may be passed on as null, and the call simply has to return.
  AcEffectMaker::MarkAs(nullptr, bomb);
}

}  // namespace

}  // namespace varnex

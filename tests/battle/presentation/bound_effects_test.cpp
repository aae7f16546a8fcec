/*
 * Drives battle effects through their public calls and stepped frames, then reads the scene back
 * to see what they left. The contact, screen and camera tests run inside a started battle, where
 * heroes, teams and cameras come from the fixture. The team colour test needs neither battle nor
 * timer, and the lens flare and aura tests start from a spawned game timer alone. Effects are
 * spawned from YAML text or added in code, and their results are read from child objects, enabled
 * flags, object lifetimes and material values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/config_param.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/presentation/battle_fx_camera_2d.h"
#include "battle/presentation/battle_fx_hero_exec_skill_aura.h"
#include "battle/presentation/effects/contact_effects.h"
#include "battle/presentation/team_color_effect_handler.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/presentation/effect_utility.h"
#include "core/time/game_timer.h"
#include "engine/base/color.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "support/battle/battle_fixture.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

using Contact = AcBattleFxCollisionEnter;

// The helpers build an area from text, push heroes in and out of it by hand and count what hangs
// on them. The effect name in Setting and the prefix in Marks have to agree, or the counts stay at
// zero.
class BoundEffectsTest : public BattleTest {
 protected:
  // An area that spawns a common hit on whoever it lets in. Each setting is a YAML map.
  static Contact& Area(const std::string& settings, AcBattleHeroControl* owner) {
    // The settings text goes inside a YAML list, so several maps joined by ", " give one area
    // several settings. The owner is set before a caller can send anyone in, and may be null.
    Contact& area =
        Spawn("components: [{AcBattleFxCollisionEnter: {m_EffectSettings: [" + settings + "]}}]")
            .RequireComponent<Contact>();
    area.SetOwner(owner);
    return area;
  }
  // The fields must be bare "key: value" text without braces, since they are pasted into a map
  // that is already open.
  static std::string Setting(const std::string& fields) {
    return "{m_EffectName: fx_base_hit00, m_EffectParent: EntryPlayer, " + fields + "}";
  }
  // Calls the trigger handler directly, so heroes need not be moved into the area and no frame has
  // to pass. The hero's object must carry a Collider.
  static void Enter(Contact& area, AcBattleHeroControl& hero) {
    area.OnTriggerEnter(hero.Object().RequireComponent<Collider>());
  }
  static void Leave(Contact& area, AcBattleHeroControl& hero) {
    area.OnTriggerExit(hero.Object().RequireComponent<Collider>());
  }
  // The hits that hang on the hero and show.
  static int Marks(const AcBattleHeroControl& hero) {
    // Looks at direct children only, and at each child's own active flag, so a hit that is
    // switched off stops counting even while its object still exists.
    int count = 0;
    for (const SceneObject* child : hero.Object().Children())
      count += child->IsActiveSelf() && child->Name().starts_with("fx_base_hit00");
    return count;
  }
};

// The owner and the ally are blue, the enemy red; the local player is the owner.
TEST_F(BoundEffectsTest, AnAreaMarksTheHeroesItsFilterLetsIn) {
  StartBattle({.allies = {{}}, .enemies = {{}}});
  struct Case {
    const char* fields;
    bool hasOwner;
    std::array<int, 3> marked;  // own, ally, enemy
  };
  // The rows without an owner matter most: OwnerEnemyTeam and ExtentOwner then let nobody in,
  // while None and ManualPlayer work without one. ExtentOwner lets in both the ally and the enemy,
  // leaving out just the owner.
  const Case cases[] = {
      {"m_DetectFilter: None", false, {1, 1, 1}},
      {"m_DetectFilter: OwnerEnemyTeam", true, {0, 0, 1}},
      {"m_DetectFilter: OwnerTeam", true, {1, 1, 0}},
      {"m_DetectFilter: ExtentOwner", true, {0, 1, 1}},
      {"m_DetectFilter: OwnerEnemyTeam", false, {0, 0, 0}},
      {"m_DetectFilter: ExtentOwner", false, {0, 0, 0}},
      {"m_DetectTerget: ManualPlayer", false, {1, 0, 0}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.fields);
    Contact& area = Area(Setting(test.fields), test.hasOwner ? &Own() : nullptr);
    for (AcBattleHeroControl* hero : {&Own(), &Ally(), &Enemy()}) Enter(area, *hero);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((std::array{Marks(Own()), Marks(Ally()), Marks(Enemy())}), test.marked);
    // Switching the area off must clear its hits at once, because the next row counts on the same
    // heroes. The three marks of the first row would otherwise turn up in the second.
    area.SetEnabled(false);
    EXPECT_EQ(Marks(Own()) + Marks(Ally()) + Marks(Enemy()), 0);
  }
}

// Only the leaver's marks of a setting that ends on leaving go; the area's end takes the rest.
TEST_F(BoundEffectsTest, LeavingTakesOnlyTheLeaversOwnMarksThatEndOnExit) {
  StartBattle({.allies = {{}}, .enemies = {{}}});
  // The second setting names a bone that does not exist. Its hit still appears, and directly under
  // the hero, or Marks would not see it.
  Contact& area = Area(
      Setting("m_ExitType: DestroyEffect") + ", " + Setting("m_EffectBone: NoSuchBone"), &Own());
  Enter(area, Own());
  Enter(area, Ally());
  // Entering twice without leaving is not merged: two settings times two entries give the ally 4
  // marks, against 2 for the owner.
  Enter(area, Ally());
  EXPECT_EQ(Marks(Own()), 2);
  EXPECT_EQ(Marks(Ally()), 4);
  // One exit ends the DestroyEffect marks of both entries, so 4 drops to 2. What stays on the ally
  // comes from the setting without an exit type.
  Leave(area, Ally());
  EXPECT_EQ(Marks(Own()), 2);
  EXPECT_EQ(Marks(Ally()), 2);
  area.SetEnabled(false);
  EXPECT_EQ(Marks(Own()) + Marks(Ally()), 0);
}

// A screen effect of 1.5 s shows only while the camera follows one of its owners, ends on the
// first frame after its time and leaves its exit effect for five seconds more.
TEST_F(BoundEffectsTest, AScreenEffectShowsToItsOwnersCameraAndEndsOnTime) {
  StartBattle({.enemies = {{}}});
  SceneObject& effect = Spawn("canvas: 0");
  SceneObject& other = Spawn("canvas: 0");
  SceneObject& body = Spawn("position: [1, 2, 3]");
  SceneObject& exit = Spawn("active: false");
  auto& screen = effect.AddComponent<AcBattleFxCamera2D>();
  auto& unseen = other.AddComponent<AcBattleFxCamera2D>();
  const UiCanvas& canvas = effect.RequireComponent<UiCanvas>();
  const UiCanvas& otherCanvas = other.RequireComponent<UiCanvas>();
  // The exit object starts inactive at its own place. When the effect ends it must be switched on
  // at the body's position, which is why the body is spawned at (1, 2, 3).
  screen.SetUp({Own().Hero().Get()}, &effect.RequireComponent<UiCanvas>(), false, 1.5f, &body,
               &exit, nullptr);
  // Nine seconds outlasts the checks on this canvas, so it is hidden because its owner is the
  // enemy and not because its time ran out.
  unseen.SetUp({Enemy().Hero().Get()}, &other.RequireComponent<UiCanvas>(), false, 9, &other,
               nullptr, nullptr);
  const float start = AcGameTimer::Game().time();
  // These refs turn false once their objects are destroyed, which is how the test sees the end of
  // each.
  const Ref<SceneObject> kept = &effect;
  const Ref<SceneObject> bodyKept = &body;
  const Ref<SceneObject> exitKept = &exit;
  StepFrames();
  EXPECT_TRUE(canvas.IsEnabled());
  EXPECT_FALSE(otherCanvas.IsEnabled());
  // The overhead camera is given the same hero, yet the canvas hides: following an owner counts
  // only through the player camera. The hidden frame still uses up life, as the time bounds below
  // run from the setup.
  AcBattleController::SetOverheadCamera(Ref<AcBattleHeroControl>(&Own()));
  StepFrames();
  EXPECT_FALSE(canvas.IsEnabled());
  AcBattleController::SetPlayerCamera(Ref<AcBattleHeroControl>(&Own()));
  StepFrames();
  EXPECT_TRUE(canvas.IsEnabled());
  EXPECT_FALSE(otherCanvas.IsEnabled());

  ASSERT_TRUE(StepUntil([&] { return !static_cast<bool>(kept); }, 3));
  const float lived = AcGameTimer::Game().time() - start;
  EXPECT_GT(lived, 1.5f);
  // Allows one frame of 1/30 s past the life, plus a little for rounding, so the effect must be
  // gone by about 1.533 s.
  EXPECT_LE(lived, 1.5f + 1.0f / 30 + 1e-4f);
  EXPECT_FALSE(bodyKept);
  ASSERT_TRUE(exitKept);
  EXPECT_TRUE(exitKept->IsActive());
  EXPECT_EQ(exitKept->Position(), Vec3(1, 2, 3));
  // 4.8 s and then 5.2 s bracket the five seconds, leaving 0.2 s on each side for whole frames.
  StepSeconds(4.8f);
  EXPECT_TRUE(exitKept);
  StepSeconds(0.4f);
  EXPECT_FALSE(exitKept);
}

// The effect ends in the first frame whose game time has passed its life, not in the one that
// reaches it.
TEST_F(BoundEffectsTest, AScreenEffectOutlivesTheFrameThatReachesItsTime) {
  StartBattle({.enemies = {{}}});
  const float frame = AcGameTimer::Game().deltaTime();
  ASSERT_GT(frame, 0);
  float life = 0;
  // Summing the frame time step by step rounds as a running total from zero does; 3 * frame could
  // differ in the last bit and blur the exact tie under test.
  for (int i = 0; i < 3; ++i) life += frame;
  SceneObject& effect = Spawn("canvas: 0");
  effect.AddComponent<AcBattleFxCamera2D>().SetUp({Own().Hero().Get()},
                                                  &effect.RequireComponent<UiCanvas>(), false, life,
                                                  nullptr, nullptr, nullptr);
  const Ref<SceneObject> kept = &effect;
  StepFrames(3);
  // If the frame time had changed, three frames would no longer add up to the life and the next
  // check would prove nothing.
  ASSERT_EQ(AcGameTimer::Game().deltaTime(), frame);
  EXPECT_TRUE(kept);
  StepFrames();
  EXPECT_FALSE(kept);
}

// The effect sits where the player camera is and faces its way, and stops for good once the camera
// is switched off.
TEST_F(BoundEffectsTest, ATrackingEffectKeepsThePlayerCamerasPoseWhileItIsOn) {
  StartBattle({.enemies = {{}}});
  const Ref<Camera> camera = AcBattleController::GetPlayerCamera();
  ASSERT_TRUE(camera);
  SceneObject& effect = Spawn("components: [AcBattleFxPlayerCameraTracking]");
  // The component is reached through its base type as the last one on the object, so it has to
  // stay last in the spawn text.
  const Component& tracking = *effect.GetComponents<Component>().back();
  StepFrames();
  EXPECT_EQ(effect.Position(), camera->Object().Position());
  EXPECT_EQ(effect.Rotation(), camera->Object().Rotation());
  EXPECT_TRUE(tracking.IsEnabled());

  camera->SetEnabled(false);
  StepFrames();
  EXPECT_FALSE(tracking.IsEnabled());
  camera->SetEnabled(true);
  // Moves the camera away, since an effect that had stopped would otherwise still share its
  // position and look as if it were tracking.
  camera->Object().SetPosition(camera->Object().Position() + Vec3(0, 5, 0));
  StepFrames();
  EXPECT_FALSE(tracking.IsEnabled());
  EXPECT_NE(effect.Position(), camera->Object().Position());
}

// Records the team colours that it is given.
struct TeamColorProbe final : Component, TeamColorReceiver {
  // Keeps each call in order, so a repeated or unwanted colour shows up as well as a missing one.
  void SetTeamColor(EGroupId group) override { groups.push_back(group); }
  std::vector<EGroupId> groups;
};
VARNEX_COMPONENT(TeamColorProbe);

// Only the blue and the red team have colours; they reach the parts that are switched off too.
TEST(EffectDispatchTest, TeamColoursReachEveryPartAndOnlyForTheTwoTeams) {
  // The second probe sits on an active object below an inactive one, so it is off through its
  // parent and not by its own flag.
  SceneObject& effect = Spawn(
      "components: [TeamColorProbe]\nchildren: [{name: Off, active: false, children: [{components: "
      "[TeamColorProbe]}]}]");
  const auto parts = effect.GetComponentsInChildren<TeamColorProbe>(Inactive::Include);
  // Guards the loops below, which would pass without checking anything if no probe were found.
  ASSERT_EQ(parts.size(), 2u);
  for (const EGroupId group : {EGroupId::None, EGroupId::Free})
    AcBattleUtility::AdaptTeamColor(&effect, group);
  // A number that is neither team and a null effect are both accepted and send nothing.
  AcBattleUtility::AdaptTeamColor(&effect, 7);
  AcBattleUtility::AdaptTeamColor(nullptr, EGroupId::Blue);
  for (const TeamColorProbe* part : parts) EXPECT_TRUE(part->groups.empty());
  AcBattleUtility::AdaptTeamColor(&effect, EGroupId::Blue);
  AcBattleUtility::AdaptTeamColor(&effect, EGroupId::Red);
  for (const TeamColorProbe* part : parts)
    EXPECT_THAT(part->groups, testing::ElementsAre(EGroupId::Blue, EGroupId::Red));
}

class LooksTest : public testing::Test {
  void SetUp() override { Spawn("components: [AcGameTimer]"); }
};

TEST_F(LooksTest, ALensFlareFollowsTheQualityOrGoesWithItsComponent) {
  AcConfigParam::SetQualityLevel(4);
  SceneObject& flare = Spawn("components: [LensFlare, AcBattleFxLensFlare]");
  SceneObject& unwanted =
      Spawn("components: [LensFlare, {AcBattleFxLensFlare: {m_isEnableLensFlare: false}}]");
  SceneObject& bare = Spawn("components: [AcBattleFxLensFlare]");
  // Lets the components start, and the unwanted ones remove themselves, before anything is read.
  StepFrames(2);
  const LensFlare& lens = flare.RequireComponent<LensFlare>();
  EXPECT_TRUE(lens.IsEnabled());
  // The lens reacts inside the call, with no frame in between. Level 2 switches it off and level 3
  // is the lowest tested that has it on.
  AcConfigParam::SetQualityLevel(2);
  EXPECT_FALSE(lens.IsEnabled());
  AcConfigParam::SetQualityLevel(3);
  EXPECT_TRUE(lens.IsEnabled());
  EXPECT_FALSE(unwanted.GetComponent<LensFlare>());
  // The receiver interface stands in for the component here: an empty list means it has gone from
  // the object, whether it was told to drop the flare or found none.
  EXPECT_TRUE(unwanted.GetComponents<AcConfigParam::IEventReceiver>().empty());
  EXPECT_TRUE(bare.GetComponents<AcConfigParam::IEventReceiver>().empty());
}

// Quality 2 paints with the low colours, and quality 3 with the high ones.
TEST_F(LooksTest, TheAuraWaitsForItsStartAndLeavesTheShadeOfFixedParts) {
  AcConfigParam::SetQualityLevel(2);
  SceneObject& hero = Spawn("components: [MeshRenderer]");
  // The two materials differ by name. The one ending in "_fix" keeps its shade colour but still
  // takes the outline and aura values.
  hero.RequireComponent<MeshRenderer>().SetSharedMaterials(
      {Material::Create("Toon", "hero_body_01"), Material::Create("Toon", "hero_face_fix")});
  auto& aura = hero.AddComponent<AcBattleFxHeroExecSkillAura>();
  const auto low = MakePtr<AcBattleFxHeroExecSkillParam>();
  // Only the low set gets its own shadow colour, so the shade on the body tells which set was
  // used.
  low->ShadowColor = Color::FromBytes(0x10, 0x20, 0x30);
  const auto high = MakePtr<AcBattleFxHeroExecSkillParam>();
  aura.SetParam(7, high, low, high, true);
  aura.SetIsBigOutLine(true);
  // Until the first frame has started the aura, its actions refuse by returning false, while the
  // owner id can already be read.
  EXPECT_FALSE(aura.IsReady());
  EXPECT_FALSE(aura.ExecHeroSkill());
  EXPECT_FALSE(aura.SetHeroColor(kWhite));
  EXPECT_FALSE(aura.RevertColor());
  EXPECT_FALSE(aura.Rematch());
  EXPECT_FALSE(aura.EndBattle());
  EXPECT_EQ(aura.OwnerUserId(), 7);

  StepFrames();
  ASSERT_TRUE(aura.IsReady());
  const auto& materials = hero.RequireComponent<MeshRenderer>().OwnMaterials();
  const Material& body = *materials.at(0);
  const Material& face = *materials.at(1);
  // A fresh material supplies the shader's default shade, so the expected value is not written out
  // by hand.
  const Color toonShade = Material::Create("Toon")->GetColor("_SColor");
  EXPECT_EQ(body.GetColor("_SColor"), low->ShadowColor);
  EXPECT_EQ(face.GetColor("_SColor"), toonShade);
  EXPECT_EQ(body.GetFloat("_Outline"), 0.5f);
  EXPECT_EQ(body.GetColor("_OutlineColor"), Color::FromBytes(0x28, 0x40, 0xFF));
  EXPECT_EQ(body.GetColor("_AddColor"), Color::FromBytes(0, 0, 0x10));

  aura.StartAura(false);
  EXPECT_EQ(face.GetColor("_OutlineColor"), Color::FromBytes(0x4A, 0x28, 0xFF));
  EXPECT_EQ(face.GetFloat("_AuraNoiseMag"), 0.02f);
  EXPECT_EQ(face.GetFloat("_OutlineColorScale"), 2);
  // Ending the aura puts back the outline colour seen before it started. Both calls are checked
  // without a frame between, so they must write the materials directly.
  aura.EndAura(false);
  EXPECT_EQ(face.GetColor("_OutlineColor"), Color::FromBytes(0x28, 0x40, 0xFF));
  EXPECT_EQ(face.GetFloat("_AuraNoiseMag"), 0);
  EXPECT_EQ(face.GetFloat("_OutlineColorScale"), 4);

  AcConfigParam::SetQualityLevel(3);
  EXPECT_EQ(body.GetColor("_SColor"), high->ShadowColor);
  EXPECT_EQ(face.GetColor("_SColor"), toonShade);
}

// The flash fades in over 0.5 s, holds 1.5 s and fades out over 0.5 s; the aura goes with it.
TEST_F(LooksTest, TheHeroSkillFlashHoldsItsColourAndEndsInTheTeamsTint) {
  SceneObject& hero = Spawn("components: [MeshRenderer]");
  hero.RequireComponent<MeshRenderer>().SetSharedMaterials({Material::Create("Toon", "skin_02")});
  auto& aura = hero.AddComponent<AcBattleFxHeroExecSkillAura>();
  StepFrames();
  const Material& skin = *hero.RequireComponent<MeshRenderer>().OwnMaterials().at(0);
  // The aura was given no parameters, so a default set supplies the expected colours. It starts in
  // the red team's tint.
  const AcBattleFxHeroExecSkillParam colours;
  // The fade ends within a frame of its full colour.
  const auto isFlashColour = [&] {
    const Color tint = skin.GetColor("_AddColor");
    const Color full = colours.SpecialExecHeroColor;
    return std::abs(tint.r - full.r) < 0.03f && std::abs(tint.g - full.g) < 0.03f &&
           std::abs(tint.b - full.b) < 0.03f;
  };
  EXPECT_EQ(skin.GetColor("_AddColor"), colours.AddGroupColorRed);
  ASSERT_TRUE(aura.ExecHeroSkill());
  EXPECT_EQ(skin.GetFloat("_AuraNoiseMag"), colours.SpecialAuraMagnitude);
  // The checks fall at 0.6 s, after the fade in; at 1.9 s, just before the hold ends at 2.0 s; and
  // at 2.7 s, after the fade out ends at 2.5 s.
  StepSeconds(0.6f);
  EXPECT_TRUE(isFlashColour());
  // A team change during the flash must not disturb its colour. It shows at the end, when the tint
  // settles on blue instead of the red it began with.
  aura.ChangeTeamColor(true);
  EXPECT_TRUE(isFlashColour());
  StepSeconds(1.3f);
  EXPECT_TRUE(isFlashColour());
  StepSeconds(0.8f);
  EXPECT_EQ(skin.GetColor("_AddColor"), colours.AddGroupColorBlue);
  EXPECT_EQ(skin.GetFloat("_AuraNoiseMag"), 0);
  EXPECT_EQ(skin.GetColor("_OutlineColor"), colours.GroupBlueOutlineColor);
}

}  // namespace
}  // namespace varnex

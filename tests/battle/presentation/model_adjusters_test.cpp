/*
 * Copies the settings of three components with CopyParam onto a new component of another model and
 * checks that they then act on that model's own bones and switcher. The two adjusters get their
 * copy before any frame is stepped, so they hold it when they run. The guard is set up by hand
 * with Initialize instead, before the copy.
 */
#include "battle/presentation/hero/model_adjusters.h"

#include <gtest/gtest.h>

#include "app/config_param.h"
#include "battle/presentation/battle_fx_guard.h"
#include "engine/render/renderers/lod_switcher.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

// Head lies two levels under Body, and the switcher is on Body, so a component added to the root
// has to search downwards for both.
constexpr char kModel[] = R"(
children:
  - name: Body
    components: [ModelRenderer, {LodSwitcher: {meshes: [{shape: sphere}, {shape: box}], thresholds: [0.2, 0]}}]
    children: [{name: Spine, children: [{name: Head}]}]
)";

TEST(HeroModelAdjusters, ACopiedBoneListScalesTheBonesOfTheOtherModel) {
  auto& settings = Spawn(R"(
active: false
components:
  - AcHeroInitialBoneScale:
      BoneScaleSettingList: [{BoneName: Head, Scale: [2, 2, 2]}, {BoneName: "", Scale: 3}, {BoneName: Tail, Scale: 4}]
)")
                       .RequireComponent<AcHeroInitialBoneScale>();
  SceneObject& model = Spawn(kModel);
  settings.CopyParam(model.AddComponent<AcHeroInitialBoneScale>());
  StepFrames();
  EXPECT_EQ(model.FindChild("Body/Spine/Head")->LocalScale(), Vec3(2));
  // Tail is no bone of this model, so its scale of 4 lands nowhere, and the bones above Head keep
  // 1.
  EXPECT_EQ(model.FindChild("Body/Spine")->LocalScale(), Vec3(1));
  EXPECT_EQ(model.FindChild("Body")->LocalScale(), Vec3(1));
  EXPECT_EQ(model.GetComponent<AcHeroInitialBoneScale>(), nullptr) << "it goes once it has run";
}

TEST(HeroModelAdjusters, ACopiedThresholdSwitchesTheSwitcherBelowTheOtherModel) {
  AcConfigParam::SetQualityLevel(3);
  const auto settingsWith = [](const char* low) -> AcHeroLodSwitchThreshold& {
    return Spawn(std::string("active: false\ncomponents: [{AcHeroLodSwitchThreshold: "
                             "{m_thresholdListLow: ") +
                 low + "}}]")
        .RequireComponent<AcHeroLodSwitchThreshold>();
  };
  SceneObject& model = Spawn(kModel);
  auto& adjuster = model.AddComponent<AcHeroLodSwitchThreshold>();
  settingsWith("[0.5, 0.1]").CopyParam(adjuster);
  settingsWith("[]").CopyParam(adjuster);
  StepFrames();
  const auto& switcher = *model.GetComponentInChildren<LodSwitcher>();
  EXPECT_EQ(switcher.Thresholds(), (std::vector{0.2f, 0.0f})) << "its own at level 3";
  // No frame is stepped after a level change, so the new thresholds must reach the switcher within
  // SetQualityLevel. The switcher's own list must outlive the swap, as level 3 brings it back.
  AcConfigParam::SetQualityLevel(2);
  EXPECT_EQ(switcher.Thresholds(), (std::vector{0.5f, 0.1f})) << "an empty list is not copied";
  AcConfigParam::SetQualityLevel(3);
  EXPECT_EQ(switcher.Thresholds(), (std::vector{0.2f, 0.0f}));
}

// A model made in code takes a hero's guard settings; the bone that it found stays its own.
TEST(HeroModelAdjusters, ACopiedGuardKeepsItsOwnBone) {
  const AcBattleFxGuard& settings = Spawn(R"(
components:
  - AcBattleFxGuard: {BaseBoneName: Head, EffectName: fx_guard, PositionOffset: [0, 1, 0],
                      RotationOffset: [0, 90, 0], ScaleOffset: [2, 2, 2], ParticleScale: 1.5,
                      IsAttach: false, AttachType: Position}
)")
                                        .RequireComponent<AcBattleFxGuard>();
  SceneObject& model = Spawn(kModel);
  auto& guard = model.AddComponent<AcBattleFxGuard>();
  guard.BaseBoneName = "Spine";
  // The bone is looked up here, while the name is still Spine; the copy then changes the name to
  // Head but must leave the bone.
  guard.Initialize();
  settings.CopyParam(&guard);
  EXPECT_EQ(guard.BaseBone.Get(), model.FindChild("Body/Spine"));
  EXPECT_EQ(guard.BaseBoneName, "Head");
  EXPECT_EQ(guard.EffectName, "fx_guard");
  EXPECT_EQ(guard.PositionOffset, Vec3(0, 1, 0));
  EXPECT_EQ(guard.RotationOffset, Vec3(0, 90, 0));
  EXPECT_EQ(guard.ScaleOffset, Vec3(2));
  EXPECT_EQ(guard.ParticleScale, 1.5f);
  EXPECT_FALSE(guard.IsAttach);
  EXPECT_EQ(guard.AttachType, HeroAttachType::Position);
  // Passes if the call returns: a null target is allowed.
  settings.CopyParam(nullptr);
}

}  // namespace
}  // namespace varnex

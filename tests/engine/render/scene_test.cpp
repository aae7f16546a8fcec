/*
 * Checks the numbers behind drawing: mesh winding, material copies, camera projections, skin
 * weights, detail levels and the curve of a transition. Most tests spawn an object from a line of
 * YAML, fetch one component by type and read its results at once. The detail level and the
 * transition change with the frames, so those tests step frames between a change and its check.
 */
#include <gtest/gtest.h>

#include "engine/base/data_node.h"
#include "engine/render/draw_queue.h"
#include "engine/render/effects/screen_transition.h"
#include "engine/render/primitives.h"
#include "engine/render/renderers/lod_switcher.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

TEST(Primitives, FitTheirBoxAndAreWoundAsTheirNormalsSay) {
  const Vec3 size(1, 3, 2);
  for (const PrimitiveShape shape : EnumValues<PrimitiveShape>()) {
    // This is called for None too, before the skip, so asking for no shape must not throw.
    const Ptr<Mesh> mesh = PrimitiveMesh({.shape = shape, .size = size});
    if (shape == PrimitiveShape::None) {
      continue;
    }
    SCOPED_TRACE(EnumName(shape));
    ASSERT_FALSE(mesh->Indices().empty());
    // The comparison is strict, so the added 0.001 lets a mesh that fills its box exactly pass.
    // The three sides differ, so swapped axes would show.
    EXPECT_TRUE(glm::all(glm::lessThan(mesh->LocalBounds().size, size + 0.001f)));
    for (size_t i = 0; i < mesh->Indices().size(); i += 3) {
      const auto corner = [&](size_t n) { return mesh->Vertices()[mesh->Indices()[i + n]]; };
      const Vec3 facing =
          Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
      // The cross product of a triangle without area is zero, so degenerate triangles fail here as
      // well as those wound backwards.
      ASSERT_GT(Dot(facing, corner(0).normal + corner(1).normal + corner(2).normal), 0);
    }
  }
}

TEST(Materials, ARendererCopiesASharedMaterialOnce) {
  AddTextAsset("materials/skin.mat.yaml", "{shader: Toon, _Outline: 2}");
  auto& one = Spawn("{shape: box, material: skin}").RequireComponent<Renderer>();
  auto& other = Spawn("{shape: box, material: skin}").RequireComponent<Renderer>();
  const Ptr<Material> own = one.OwnMaterial();
  own->SetFloat("_Outline", 5);
  EXPECT_EQ(own->Name(), "skin (Instance)");
  EXPECT_EQ(one.OwnMaterial(), own);
  EXPECT_EQ(other.SharedMaterial()->GetFloat("_Outline"), 2);
  // The asset sets only _Outline, so _SColor has to come from the shader.
  EXPECT_TRUE(own->HasProperty("_SColor"));
  EXPECT_FALSE(own->HasProperty("_Tint"));
}

TEST(Materials, FaultyContentIsRefused) {
  for (const char* prefab :
       {"{shape: blob}", "{shape: box, material: {shader: Nope}}",
        "{shape: box, material: {shader: Toon, _Colour: 1}}", "{shape: box, material: nope}"}) {
    EXPECT_THROW(Spawn(prefab), ContentError) << prefab;
  }
}

TEST(Camera, ScreenPointsLeadBackToTheWorld) {
  for (const bool orthographic : {false, true}) {
    auto& camera = Spawn("{position: [1, 2, -5], rotation: [20, 30, 0], components: [Camera]}")
                       .RequireComponent<Camera>();
    camera.SetOrthographic(orthographic);
    const SceneObject& eye = camera.Object();
    // The point lies 8 ahead, 1 right and 1 up, so it must land beyond the middle of the screen on
    // both axes. Its z is the depth along the view, 8, and not the distance, which is about 8.12.
    const Vec3 point = eye.Position() + eye.Forward() * 8.0f + eye.Right() + eye.Up();
    const Vec3 onScreen = camera.WorldToScreenPoint(point);
    EXPECT_GT(onScreen.x, 540);
    EXPECT_GT(onScreen.y, 960);
    EXPECT_NEAR(onScreen.z, 8, 1e-4);
    EXPECT_LT(Distance(camera.ScreenToWorldPoint(onScreen), point), 1e-3);
    const Ray ray = camera.ScreenPointToRay(onScreen);
    EXPECT_LT(Distance(ray.PointAt(Distance(ray.origin, point)), point), 1e-3);
  }
}

TEST(SkinBlend, MixesTheBonesAcrossTheBandOrTakesTheNearerWithOneWeight) {
  // Each row holds the weights, the height and the expected share. With two weights, 0.05 lies at
  // 0.15 / 0.2 = 0.75 of the band, and 3t² - 2t³ gives 0.84375. With one weight the share jumps
  // from 0 to 1.
  const std::tuple<int, float, float> heights[] = {
      {2, -0.2f, 0}, {2, -0.1f, 0},  {2, 0, 0.5f},  {2, 0.05f, 0.84375f}, {2, 0.2f, 1},
      {1, -0.2f, 0}, {1, -0.05f, 0}, {1, 0.05f, 1}, {1, 0.2f, 1}};
  for (const auto& [weights, height, share] : heights) {
    const SkinBlend skin{.band = 0.1f, .weights = weights};
    EXPECT_FLOAT_EQ(skin.WeightAt(height), share) << weights << " " << height;
  }
}

TEST(LodSwitcher, FollowsDistanceAndKeepsTheRendererOnUnlessLocked) {
  Spawn("{tag: MainCamera, position: [0, 0, -40], components: [Camera]}");
  SceneObject& model = Spawn(
      "components: [ModelRenderer, {LodSwitcher: {meshes: [{shape: sphere}, {shape: box}], "
      "thresholds: [0.2, 0]}}]");
  auto& switcher = model.RequireComponent<LodSwitcher>();
  auto& renderer = model.RequireComponent<ModelRenderer>();
  renderer.SetEnabled(false);
  StepFrames();
  EXPECT_EQ(renderer.GetMesh(), switcher.Meshes()[1]);
  // Choosing a level turns the renderer back on, although it was disabled before the frame.
  EXPECT_TRUE(renderer.IsEnabled());

  model.SetPosition({0, 0, -36});
  // The second argument locks the renderer off. The level still follows the camera, now 4 units
  // away instead of 40.
  switcher.SetRendererEnabled(false, true);
  StepFrames();
  EXPECT_EQ(switcher.Level(), 0);
  EXPECT_FALSE(renderer.IsEnabled());
}

TEST(ScreenTransition, CompletesOnceAtTheEndOfItsCurve) {
  auto& transition = Spawn("components: [ScreenTransition]").RequireComponent<ScreenTransition>();
  int completions = 0;
  transition.Completed().Subscribe(&transition, [&] { ++completions; });
  // The curve falls from 1 to 0, so an openness near 0.5 after 0.2 seconds means a run of about
  // 0.4 seconds.
  transition.SetCurve(Curve::Linear(0, 1, 1, 0));
  transition.Play();
  StepSeconds(0.2f);
  EXPECT_NEAR(transition.Openness(), 0.5f, 0.1f);
  StepSeconds(1);
  EXPECT_EQ(transition.Openness(), 0);
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace varnex

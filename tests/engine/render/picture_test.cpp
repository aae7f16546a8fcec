#include <set>

#include <gtest/gtest.h>

#include "engine/io/screen.h"
#include "engine/render/batch_2d.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/effects/image_effects.h"
#include "engine/render/effects/screen_transition.h"
#include "engine/render/gl/pipeline.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/scenery.h"
#include "engine/render/texture.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

class TestCanvas : public CanvasDrawer {
 public:
  explicit TestCanvas(std::function<void(Batch2D&)> draw, int sortingOrder = 0)
      : m_draw(std::move(draw)), m_sortingOrder(sortingOrder) {
    StartDrawing();
  }
  CanvasPlacement Placement() override { return {.sortingOrder = m_sortingOrder}; }
  void Draw(Batch2D& batch) override { m_draw(batch); }

 private:
  std::function<void(Batch2D&)> m_draw;
  int m_sortingOrder;
};

// A screen of 100 by 100 pixels that shows 10 by 10 units of the world, on blue.
class Picture : public testing::Test {
 protected:
  Picture() { Screen::SetResolution(100, 100); }

  static Camera& SpawnCamera(const std::string& effects = "") {
    return Spawn(
               "{position: [0, 0, -10], components: [{Camera: {orthographic: true, far: 20, "
               "background: '#0000ff'}}" +
               effects + "]}")
        .RequireComponent<Camera>();
  }

  static SceneObject& SpawnSquare(const std::string& keys) {
    return Spawn("{shape: quad, material: {shader: Unlit/Opaque}, " + keys + "}");
  }

  static std::string ColorAt(int x, int y) {
    const Bitmap picture = Graphics::Screenshot();
    return fmt::format("{:02x}", fmt::join(std::span(picture.At(x, y), 3), ""));
  }
};

TEST_F(Picture, CamerasDrawTheirLayersInOrderOfDepth) {
  Camera& front = SpawnCamera();
  front.SetDepth(1);
  front.SetClear(ClearMode::DepthOnly);
  front.SetCullingMask(LayerMask::Of({"Front"}));
  SpawnCamera().SetCullingMask(LayerMask::Of({"Default"}));
  SpawnSquare("size: 4, color: '#ff0000'");
  SpawnSquare("size: 2, position: [1, 1, 5], color: '#00ff00', layer: Front");
  EXPECT_EQ(ColorAt(40, 40), "ff0000");
  EXPECT_EQ(ColorAt(60, 60), "00ff00");
  EXPECT_EQ(ColorAt(90, 90), "0000ff");
}

TEST_F(Picture, OnlyACameraThatDrawsOverOverlaysShowsOnTheUi) {
  SpawnCamera().SetCullingMask(LayerMask::Of({"Default"}));
  for (const bool overOverlays : {false, true}) {
    Camera& effects = SpawnCamera();
    effects.SetDepth(overOverlays ? 2 : 1);
    effects.SetClear(ClearMode::DepthOnly);
    effects.SetCullingMask(LayerMask::Of({overOverlays ? "Over" : "Under"}));
    effects.SetDrawsOverOverlays(overOverlays);
  }
  SpawnSquare("size: 2, position: [-3, -3, 0], color: '#ff0000', layer: Under");
  SpawnSquare("size: 2, position: [3, 3, 0], color: '#00ff00', layer: Over");
  const TestCanvas ui([&](Batch2D& batch) { batch.AddRect({}, {0, 0, 100, 100}, kWhite); });
  EXPECT_EQ(ColorAt(20, 20), "ffffff");
  EXPECT_EQ(ColorAt(80, 80), "00ff00");
  EXPECT_EQ(ColorAt(50, 50), "ffffff");
}

// The overlays are batched while the last camera under them is drawn, and painted after its
// effects: the negative turns the world yellow, not the canvas.
TEST_F(Picture, OverlaysLieOverTheLastCamerasEffects) {
  AddTextAsset("negative.lut.yaml", "invert: true");
  SpawnCamera().SetCullingMask(LayerMask::Of({"Default"}));
  Camera& last = SpawnCamera(", {ColorGradingEffect: {lut: negative}}");
  last.SetDepth(1);
  last.SetClear(ClearMode::DepthOnly);
  SpawnSquare("size: 2, position: [-3, -3, 0], color: '#ff0000'");
  const TestCanvas ui([&](Batch2D& batch) { batch.AddRect({}, {60, 60, 40, 40}, kWhite); });
  EXPECT_EQ(ColorAt(20, 20), "00ffff");
  EXPECT_EQ(ColorAt(50, 50), "ffff00");
  EXPECT_EQ(ColorAt(80, 80), "ffffff");
}

// Counts the vertices that each call's indices name.
class VertexCounter : public DrawCallListener {
 public:
  void Drawn(const DrawnCall& call) override {
    std::set<uint32_t> named(call.indices.begin(), call.indices.end());
    counts.push_back(named.size());
  }

  std::vector<size_t> counts;
};

TEST_F(Picture, ACanvasGivesAVertexThatItsTrianglesShareOnce) {
  const std::vector<Vertex2D> corners = {{{0, 0, 0}, {}, kWhite},
                                         {{100, 0, 0}, {}, kWhite},
                                         {{100, 100, 0}, {}, kWhite},
                                         {{0, 0, 0}, {}, kWhite},
                                         {{100, 100, 0}, {}, kWhite},
                                         {{0, 100, 0}, {}, kWhite},
                                         // Where the colours differ, the corners stay apart.
                                         {{0, 0, 0}, {}, kBlack},
                                         {{50, 0, 0}, {}, kBlack},
                                         {{50, 50, 0}, {}, kBlack},
                                         {{0, 0, 0}, {}, Color(0, 0, 0, 0.999f)},
                                         {{50, 50, 0}, {}, kBlack},
                                         {{0, 50, 0}, {}, kBlack}};
  const std::vector<uint32_t> soup = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  const TestCanvas canvas([&](Batch2D& batch) { batch.AddTriangles({}, corners, soup); });
  EXPECT_EQ(ColorAt(10, 25), "000000");
  VertexCounter counter;
  Pipeline::Current()->SetDrawCallListener(&counter);
  EXPECT_EQ(ColorAt(75, 75), "ffffff");
  Pipeline::Current()->SetDrawCallListener(nullptr);
  EXPECT_EQ(counter.counts, std::vector<size_t>{9});
}

// A graphic wholly under an opaque panel of the same canvas is left out; one that shows through
// a translucent panel, or a picture's clear texels, or past the panel's edge, is drawn.
TEST_F(Picture, AnOpaquePanelHidesOnlyWhatItWhollyCovers) {
  Bitmap clearCorner(2, 2);
  std::ranges::fill(clearCorner.pixels, 255);
  clearCorner.pixels[3] = 0;
  const Ptr<Texture> holed = Texture::FromFile(EncodePng(clearCorner));
  Bitmap solid(2, 2);
  std::ranges::fill(solid.pixels, 255);
  const Ptr<Texture> opaque = Texture::FromFile(EncodePng(solid));
  struct Case {
    Paint2D panel;
    Color color;
    Rect under;
    int triangles;
  };
  const Case cases[] = {
      {{}, kWhite, {10, 10, 20, 20}, 2},
      {{.texture = opaque.get()}, kWhite, {10, 10, 20, 20}, 2},
      {{}, kWhite, {0, 0, 50, 50}, 2},
      {{}, Color(1, 1, 1, 0.8f), {10, 10, 20, 20}, 4},
      {{.texture = holed.get()}, kWhite, {10, 10, 20, 20}, 4},
      {{}, kWhite, {40, 40, 20, 20}, 4},
  };
  for (const Case& test : cases) {
    const TestCanvas canvas([&](Batch2D& batch) {
      batch.AddRect({}, test.under, Color(1, 0, 0, 1));
      batch.AddRect(test.panel, {0, 0, 50, 50}, test.color);
    });
    const std::string seen = ColorAt(25, 25);
    EXPECT_EQ(Graphics::LastStats().triangles, test.triangles) << test.triangles << " " << seen;
    if (test.color.a >= 1 && !test.panel.texture) EXPECT_EQ(seen, "ffffff");
  }
}

TEST_F(Picture, AFigureIsTwoCallsWithAnOutlineAndHidesAsOne) {
  SpawnCamera();
  SceneObject& figure = Spawn(
      "components: [{ModelRenderer: {material: {shader: Toon, _Outline: 30, _OutlineColor: "
      "'#00ff00'}}}]\n"
      "children: [{shape: sphere, size: 4, repeat: 25}, {shape: box, position: [99, 0, 0]}]");
  EXPECT_EQ(ColorAt(73, 50), "00ff00");
  EXPECT_EQ(Graphics::LastStats().drawCalls, 2);
  figure.RequireComponent<Renderer>().SetEnabled(false);
  EXPECT_EQ(ColorAt(50, 50), "0000ff");
}

// A capsule standing on a joint whose lower bone then turns a quarter round: where a rigid part
// lies along the turned bone, a skinned one keeps its upper half upright.
TEST_F(Picture, ASkinnedPartKeepsItsUpperHalfOnTheBoneAbove) {
  SpawnCamera();
  for (const char* skin : {"", ", skin: 1"}) {
    SceneObject& figure = Spawn(
        "components: [{ModelRenderer: {material: {shader: Unlit/Opaque}}}]\n"
        "children: [{name: Bone, children: [{shape: capsule, size: [1, 4, 1], color: '#ff0000'" +
        std::string(skin) + "}]}]");
    figure.FindChild("Bone")->SetLocalEulerAngles({0, 0, 90});
    const int upright = (ColorAt(50, 32) == "ff0000") + (ColorAt(50, 68) == "ff0000");
    const int across = (ColorAt(32, 50) == "ff0000") + (ColorAt(68, 50) == "ff0000");
    EXPECT_EQ(upright, *skin ? 1 : 0) << skin;
    EXPECT_EQ(across, *skin ? 1 : 2) << skin;
    Destroy(&figure);
    StepFrames();
  }
}

TEST_F(Picture, AProjectorPaintsOnlyItsOwnPatch) {
  SpawnCamera();
  SpawnSquare("size: 8, color: '#ff0000'");
  Spawn(
      "{position: [0, 0, -2], components: [{Projector: {material: {shader: Unlit/Additive, _Color: "
      "'#00ff00'}}}]}");
  EXPECT_EQ(ColorAt(55, 55), "ffff00");
  EXPECT_EQ(ColorAt(65, 55), "ff0000");
}

TEST_F(Picture, CanvasesClipAndMergeWithoutChangingTheOrder) {
  Bitmap bitmap(1, 2);
  bitmap.pixels = {255, 0, 0, 255, 0, 255, 0, 255};
  const Ptr<Texture> sprite = Texture::FromFile(EncodePng(bitmap));
  const Ptr<Texture> glyphs = Texture::FromBitmap(bitmap);
  const TestCanvas canvas([&](Batch2D& batch) {
    for (const float x : {0.0f, 20.0f, 40.0f}) {
      batch.AddRect({.texture = sprite.get()}, {x, 0, 20, 40}, kWhite);
      batch.AddRect({.texture = glyphs.get()}, {x, 10, 20, 20}, kBlack);
    }
    batch.AddRect({.clip = Rect{0, 0, 10, 100}}, {0, 15, 100, 10}, kWhite);
  });
  EXPECT_EQ(ColorAt(30, 2), "ff0000");
  EXPECT_EQ(ColorAt(30, 38), "00ff00");
  EXPECT_EQ(ColorAt(5, 20), "ffffff");
  EXPECT_EQ(ColorAt(15, 20), "000000");
  EXPECT_EQ(Graphics::LastStats().drawCalls, 3);
}

TEST_F(Picture, ACanvasSkipsWhatIsFullyClear) {
  const Ptr<Material> clear = Material::Create("UI/Additive");
  clear->SetColor(Color(1, 1, 1, 0));
  const TestCanvas canvas([&](Batch2D& batch) {
    batch.AddRect({}, {0, 0, 100, 100}, kWhite);
    batch.AddRect({}, {0, 0, 100, 100}, Color(1, 0, 0, 0));
    batch.AddRect({.material = clear.get()}, {0, 0, 100, 100}, kBlack);
  });
  EXPECT_EQ(ColorAt(50, 50), "ffffff");
  EXPECT_EQ(Graphics::LastStats().triangles, 2);
}

TEST_F(Picture, ARenderTargetShowsOnACanvas) {
  const Ptr<Texture> target = Texture::RenderTarget(32, 32);
  SpawnCamera().SetTargetTexture(target);
  SpawnSquare("size: [10, 5, 1], position: [0, 2.5, 0], color: '#ff0000'");
  const TestCanvas canvas(
      [&](Batch2D& batch) { batch.AddRect({.texture = target.get()}, {0, 0, 50, 50}, kWhite); });
  EXPECT_EQ(ColorAt(25, 40), "ff0000");
  EXPECT_EQ(ColorAt(25, 10), "0000ff");
  EXPECT_EQ(ColorAt(75, 75), "000000");
}

TEST_F(Picture, GradingBlendsBackToThePictureAndSparesItsMask) {
  AddTextAsset("negative.lut.yaml", "invert: true");
  auto& grading =
      *SpawnCamera(", {ColorGradingEffect: {lut: negative}}").GetComponent<ColorGradingEffect>();
  EXPECT_EQ(ColorAt(50, 50), "ffff00");
  grading.blendAmount = 0.8f;
  EXPECT_EQ(ColorAt(50, 50), "3333cc");
  grading.mask = Texture::FromBitmap(Bitmap(1, 1));
  EXPECT_EQ(ColorAt(50, 50), "0000ff");
}

TEST_F(Picture, EachEffectChangesThePicture) {
  SpawnSquare("size: 4");
  const auto pictureWith = [](const std::string& effect) {
    Camera& camera = SpawnCamera(effect);
    const Bitmap picture = Graphics::Screenshot();
    DestroyNow(&camera.Object());
    return picture.pixels;
  };
  const auto plain = pictureWith("");
  for (const std::string effect :
       {"BloomEffect", "{GlitchEffect: {scanLineJitter: 0.8}}", "LensAberrationEffect",
        "{DepthOfFieldEffect: {focusDistance: 15, focusRange: 1, aperture: 3}}"}) {
    EXPECT_NE(pictureWith(", " + effect), plain) << effect;
  }
}

// A hit on the own hero jitters the picture at a strength of 0.6. Its rows may slip a few pixels,
// but a frame torn into streaks, or an edge's pixels smeared over a slipped row, is no effect.
TEST_F(Picture, AHitsJitterSlipsRowsAFewPixelsWithinThePicture) {
  Screen::SetResolution(540, 60);
  // The view is 90 units wide at 6 pixels a unit: bars of 3 pixels at the left edge and mid-way.
  SpawnSquare("scale: [0.5, 20, 1], position: [-44.75, 0, 0], color: '#ffffff'");
  SpawnSquare("scale: [0.5, 20, 1], position: [0.25, 0, 0], color: '#ffffff'");
  // Where each row's bar stands, read in green, which the colour fringe leaves in place.
  const auto barsOf = [](const std::string& effect) {
    Camera& camera = SpawnCamera(effect);
    const Bitmap picture = Graphics::Screenshot();
    DestroyNow(&camera.Object());
    std::vector<std::pair<int, float>> rows;
    for (int y = 0; y < picture.height; ++y) {
      int edgeWidth = 0;
      float weight = 0;
      float middle = 0;
      for (int x = 0; x < picture.width; ++x) {
        const float green = picture.At(x, y)[1] / 255.0f;
        if (x < 20 && green > 0.5f) ++edgeWidth;
        if (x >= 200 && x < 340) {
          weight += green;
          middle += green * static_cast<float>(x);
        }
      }
      rows.emplace_back(edgeWidth, weight > 0 ? middle / weight : -1);
    }
    return rows;
  };
  const auto plain = barsOf("");
  const auto jittered = barsOf(", {GlitchEffect: {scanLineJitter: 0.6}}");
  int slipped = 0;
  for (size_t y = 0; y < plain.size(); ++y) {
    EXPECT_LE(jittered[y].first, plain[y].first + 1) << "row " << y;
    EXPECT_NEAR(jittered[y].second, plain[y].second, 2.5f) << "row " << y;
    slipped += std::abs(jittered[y].second - plain[y].second) > 0.5f;
  }
  EXPECT_GT(slipped, 10);
}

// A model with a colour behind shows in that colour where scenery stands before it, and only
// there: its own parts before each other, and the ground under it, draw as they would without, and
// so does a figure of its kind that passes before it; a camera inside a block sees through the
// block, and one just behind a wall sees the shape on the wall. A picture drawn into a texture,
// such as a hero skill's cut-in, shows no shape at all. A model shown whole, as the followed hero
// in its skill's shot, stands over the scenery and the figures before it in its own colours.
TEST_F(Picture, AModelShowsThroughTheSceneryBeforeItButNotThroughItselfOrAFigure) {
  const auto model = [](float z, const std::string& behind) {
    return &Spawn("{shape: quad, size: 4, position: [0, 0, " + std::to_string(z) +
                  "], material: {shader: Toon, _Color: '#ff8040'" + behind + "}}");
  };
  // The camera stands at z -10 and looks along +z.
  struct Case {
    const char* name;
    std::string before;
    bool showsShape = false;
    bool intoTexture = false;
    // What hides the model that has no shape.
    const char* hiding = "808080";
    bool showsWhole = false;
  };
  const Case cases[] = {
      {"nothing", ""},
      {"a block",
       "{shape: quad, size: 2, position: [0, 0, -3], material: {shader: Unlit/Opaque}, color: "
       "'#808080'}",
       true},
      {"a figure",
       "{shape: quad, size: 2, position: [0, 0, -3], material: {shader: Toon, _Color: "
       "'#40c040'}}"},
      {"a toon-shaded giant of the scenery",
       "{shape: quad, size: 2, position: [0, 0, -3], material: {shader: Toon, _Color: "
       "'#808080'}, components: [Scenery]}",
       true, false, "7b7b7b"},
      {"a block round the camera",
       "{shape: box, size: 2, position: [0, 0, -10], material: {shader: Unlit/Opaque}, color: "
       "'#808080'}"},
      {"a wall just before the camera",
       "{shape: box, size: [6, 6, 0.2], position: [0, 0, -9.4], material: {shader: Unlit/Opaque}, "
       "color: '#808080'}",
       true},
      {"a block, the model shown whole",
       "{shape: quad, size: 2, position: [0, 0, -3], material: {shader: Unlit/Opaque}, color: "
       "'#808080'}",
       false, false, "808080", true},
      {"a wall just before the camera, the model shown whole",
       "{shape: box, size: [6, 6, 0.2], position: [0, 0, -9.4], material: {shader: Unlit/Opaque}, "
       "color: '#808080'}",
       false, false, "808080", true},
      {"a figure, the model shown whole",
       "{shape: quad, size: 2, position: [0, 0, -3], material: {shader: Toon, _Color: "
       "'#40c040'}}",
       false, false, "3db83d", true},
      {"a block, into a texture",
       "{shape: quad, size: 2, position: [0, 0, -3], material: {shader: Unlit/Opaque}, color: "
       "'#808080'}",
       false, true},
  };
  const auto colorWith = [&](const Case& each, const std::string& behind) {
    const Ptr<Texture> target = each.intoTexture ? Texture::RenderTarget(100, 100) : nullptr;
    Camera& camera = SpawnCamera();
    camera.SetTargetTexture(target);
    std::vector<SceneObject*> spawned{&camera.Object(), model(0, behind), model(0.3f, behind)};
    if (!each.before.empty()) spawned.push_back(&Spawn(each.before));
    std::optional<TestCanvas> canvas;
    if (target) {
      canvas.emplace([&](Batch2D& batch) {
        batch.AddRect({.texture = target.get()}, {0, 0, 100, 100}, kWhite);
      });
    }
    const std::string color = ColorAt(50, 50);
    for (SceneObject* object : spawned) DestroyNow(object);
    return color;
  };
  constexpr auto kShape = ", _BehindColor: '#2060ff'";
  const std::string bare = colorWith(cases[0], "");
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    if (each.showsWhole) {
      EXPECT_EQ(colorWith(each, std::string(kShape) + ", _BehindWhole: 1"), bare);
      EXPECT_EQ(colorWith(each, ""), each.hiding);
      continue;
    }
    const std::string own = colorWith(each, kShape);
    if (each.showsShape) {
      EXPECT_EQ(own, "2060ff");
      EXPECT_EQ(colorWith(each, ""), each.hiding);
    } else {
      EXPECT_EQ(own, colorWith(each, ""));
      EXPECT_NE(own, "2060ff");
    }
  }
}

// Without smoothed edges the effects draw into other storage, which the frame then takes; with
// them, from a copy. A picture without slanted edges comes out the same either way.
TEST_F(Picture, EffectsGiveTheSamePictureWhereverTheyDraw) {
  SpawnSquare("size: 4, color: '#ff8040'");
  SpawnSquare("size: 2, position: [2, 2, 3], color: '#2040ff'");
  for (const std::string effect :
       {"BloomEffect", "{GlitchEffect: {scanLineJitter: 0.8}}", "LensAberrationEffect",
        "{DepthOfFieldEffect: {focusDistance: 12, focusRange: 1, aperture: 3}}"}) {
    Camera& camera = SpawnCamera(", " + effect);
    std::vector<uint8_t> pictures[2];
    for (const bool smooths : {true, false}) {
      Graphics::Screenshot();
      Pipeline::Current()->SetSmoothsEdges(smooths);
      // Twice, so that the second frame starts from storage that the first traded.
      Graphics::Screenshot();
      pictures[smooths] = Graphics::Screenshot().pixels;
    }
    EXPECT_EQ(pictures[false], pictures[true]) << effect;
    DestroyNow(&camera.Object());
  }
}

TEST_F(Picture, AReplacementShaderDrawsAMaskOnDemand) {
  const Ptr<Texture> mask = Texture::RenderTarget(32, 32);
  Camera& camera = SpawnCamera();
  camera.SetEnabled(false);
  camera.SetTargetTexture(mask);
  SpawnSquare("size: 4, color: '#ff0000'");
  const TestCanvas canvas(
      [&](Batch2D& batch) { batch.AddRect({.texture = mask.get()}, {0, 0, 100, 100}, kWhite); });
  EXPECT_EQ(ColorAt(50, 50), "000000");
  Material::Globals().SetColor("_COLORMASK_Color", kPureGreen);
  camera.Render(Shader::Find("Hidden/ColorMaskShader"));
  EXPECT_EQ(ColorAt(50, 50), "00ff00");
  EXPECT_EQ(ColorAt(5, 5), "0000ff");
}

TEST_F(Picture, DistortionShowsTheGrabbedScreen) {
  SpawnCamera().ScreenGrabs().push_back({"grab", CameraStage::AfterOpaque, "_HalfGrabTexture", 2});
  SpawnSquare("size: 2, color: '#ff0000'");
  Spawn(
      "{shape: quad, size: 10, position: [0, 0, -1], material: {shader: Distortion, _Strength: "
      "-0.8}}");
  EXPECT_EQ(ColorAt(80, 50), "ff0000");
}

class DepthView : public MaterialEffect {
  Ptr<Material> EffectMaterial() override { return Material::Create("DepthGrayscale"); }
};

TEST_F(Picture, OnlyReflectingSurfacesMirrorTheSkyAndARendererCanRefuse) {
  Atmosphere::Current() = {.ambientMode = AmbientMode::Flat, .skyColor = kWhite};
  SpawnCamera();
  const auto square = [](float x, std::string_view shader) -> Renderer& {
    return Spawn(fmt::format("{{shape: quad, size: 2, position: [{}, 0, 0], color: '#000000', "
                             "material: {{shader: {}}}}}",
                             x, shader))
        .RequireComponent<Renderer>();
  };
  square(-3, "Standard_BG");
  square(0, "Stage/Opaque");
  square(3, "Standard_BG").SetReflectionProbeUsage(ReflectionProbeUsage::Off);
  EXPECT_EQ(ColorAt(20, 50), "000000") << "nothing to mirror yet";
  Atmosphere::Current().reflectionIntensity = 4;
  EXPECT_NE(ColorAt(20, 50), "000000");
  EXPECT_EQ(ColorAt(50, 50), "000000");
  EXPECT_EQ(ColorAt(80, 50), "000000");

  Bitmap red(4, 2);
  for (size_t i = 0; i < red.pixels.size(); i += Bitmap::kChannels) {
    red.pixels[i] = red.pixels[i + 3] = 255;
  }
  Atmosphere::Current().reflectionSource = ReflectionSource::Custom;
  Atmosphere::Current().customReflection = Texture::FromBitmap(red);
  const std::string mirrored = ColorAt(20, 50);
  EXPECT_NE(mirrored.substr(0, 2), "00");
  EXPECT_EQ(mirrored.substr(2), "0000") << "a custom panorama stands in for the sky";
}

TEST_F(Picture, TheDepthViewIsWhiteOnlyInTheDistance) {
  SpawnCamera().Object().AddComponent<DepthView>();
  SpawnSquare("size: 4");
  EXPECT_EQ(ColorAt(5, 5), "ffffff");
  EXPECT_LT(ColorAt(50, 50), "808080");
}

TEST_F(Picture, AClosedTransitionCoversEverything) {
  SpawnCamera();
  auto& transition = Spawn("components: [{ScreenTransition: {color: '#ffffff'}}]")
                         .RequireComponent<ScreenTransition>();
  EXPECT_EQ(ColorAt(1, 1), "0000ff");
  transition.SetOpenness(0);
  EXPECT_EQ(ColorAt(1, 1), "ffffff");
}

// What a closed opaque transition hides is not drawn: the world of the screen's cameras and the
// canvases under it. A camera that fills a texture and the canvases above the cover still draw.
TEST_F(Picture, AClosedCoverLeavesOutWhatItHides) {
  SpawnCamera();
  const Ptr<Texture> target = Texture::RenderTarget(32, 32);
  SpawnCamera().SetTargetTexture(target);
  SpawnSquare("size: 4, color: '#ff0000'");
  const TestCanvas under([](Batch2D& batch) { batch.AddRect({}, {0, 0, 20, 20}, kWhite); });
  const TestCanvas over(
      [](Batch2D& batch) { batch.AddRect({}, {80, 80, 20, 20}, Color(0, 1, 0, 1)); }, 20);
  auto& transition = Spawn("components: [{ScreenTransition: {color: '#000000', sortingOrder: 15}}]")
                         .RequireComponent<ScreenTransition>();
  struct Case {
    float openness;
    Color color;
    int triangles;
  };
  // Each picture: the square twice (on the screen and in the texture), a rectangle on each canvas
  // and the cover's.
  const Case cases[] = {
      {1, kBlack, 2 + 2 + 2 + 2},
      {0.01f, kBlack, 2 + 2 + 2 + 2 + 2},
      {0, Color(0, 0, 0, 0.9f), 2 + 2 + 2 + 2 + 2},
      {0, kBlack, 2 + 2 + 2},
  };
  for (const Case& test : cases) {
    transition.SetColor(test.color);
    transition.SetOpenness(test.openness);
    const std::string corner = ColorAt(90, 90);
    EXPECT_EQ(Graphics::LastStats().triangles, test.triangles) << test.openness;
    EXPECT_EQ(corner, "00ff00") << test.openness;
  }
  EXPECT_EQ(ColorAt(50, 50), "000000");
  EXPECT_EQ(ColorAt(5, 95), "000000");
}

}  // namespace
}  // namespace varnex

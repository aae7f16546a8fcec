#include <numbers>

#include "engine/io/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/ui/rect.h"
#include "support/home_test.h"

namespace varnex {
namespace {

// How far across the picture the drawn hero stands, 0 at the left edge and 1 at the right.
std::optional<float> HeroAcross() {
  const SceneObject* model = nullptr;
  for (const SceneObject* child : drive::RequireObject("GachaSequenceEffectRoot").Children()) {
    if (child->Name().starts_with("HeroGachaModel")) model = child;
  }
  const Camera* camera =
      drive::RequireObject("GachaSequenceEffectRoot/MainCamera").GetComponent<Camera>();
  if (!model || !model->IsActive() || !camera) return std::nullopt;
  return camera->WorldToViewportPoint(model->Position()).x;
}

class HeroGachaStageTest : public HomeTest {
 protected:
  void DrawAHero() {
    // Gems from the console, which the Draw tab's data-changed notice then loads.
    Do({"home", "standin charge 300", "tap ButtonGacha", "wait NetworkError 20",
        "tap NetworkError/Close", "wait ButtonHome 60", "tap ButtonGacha",
        "wait MenuGacha/Buttons/HeroButton 10", "tap MenuGacha/Buttons/HeroButton",
        "wait MenuGacha/HeroGachaList/Content/GachaList/{Hero draw}/Play 10",
        "tap MenuGacha/HeroGachaList/Content/GachaList/{Hero draw}/Play", "wait ConfirmDialog 5",
        "tap ConfirmDialog/Ok", "wait HeroGachaStartRoot/CardButtonRoot/Window 15"});
  }
};

// From the capsule's opening to the result, the camera keeps the drawn hero in the middle of the
// stage's picture, a twentieth of its width either way at most.
TEST_F(HeroGachaStageTest, TheDrawnHeroStaysInTheMiddle) {
  constexpr float kMostAside = 0.05f;
  DrawAHero();
  drive::Execute("tap HeroGachaStartRoot/CardButtonRoot/Window");
  int seen = 0;
  float farthest = 0.5f;
  while (!drive::FindObject("HeroGachaResultRoot/ButtonReturn") && seen < 400) {
    StepFrames(1);
    const std::optional<float> across = HeroAcross();
    if (!across) continue;
    ++seen;
    if (std::abs(*across - 0.5f) > std::abs(farthest - 0.5f)) farthest = *across;
  }
  EXPECT_GT(seen, 30);
  EXPECT_NEAR(farthest, 0.5f, kMostAside);
}

// Under the result the gold ring round the dais is seen whole above the result's words, the
// hero's feet on it: neither end behind the words nor cut by the picture's side.
TEST_F(HeroGachaStageTest, TheRingRoundTheDaisIsSeenWholeAboveTheResultsWords) {
  DrawAHero();
  Do({"tap HeroGachaStartRoot/CardButtonRoot/Window", "wait HeroGachaStartRoot/Skip 10",
      "tap HeroGachaStartRoot/Skip", "wait HeroGachaResultRoot/ButtonReturn 20", "seconds 1"});
  const Camera* camera =
      drive::RequireObject("GachaSequenceEffectRoot/MainCamera").GetComponent<Camera>();
  const auto* ring =
      drive::RequireObject("GachaSequenceEffectRoot/Ring").GetComponent<MeshRenderer>();
  ASSERT_TRUE(camera && ring);
  const Rect words = UiRect::Of(drive::RequireObject("HeroGachaResultRoot/Info")).ScreenRect();
  const Bounds bounds = ring->WorldBounds();
  const float radius = bounds.Extents().x;
  for (int step = 0; step < 96; ++step) {
    const float turn = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / 96;
    const Vec3 rim = bounds.center + Vec3(std::cos(turn), 0, std::sin(turn)) * radius;
    const Vec3 seen = camera->WorldToScreenPoint(rim);
    // Screen places run upwards.
    EXPECT_GE(seen.y, words.Max().y) << "behind the words at " << seen.x;
    EXPECT_GT(seen.x, 0) << "cut by the left side";
    EXPECT_LT(seen.x, Screen::Size().x) << "cut by the right side";
  }
}

// Under the result the drawn hero stands whole between the page's title and its words: the lowest
// point of its meshes, its feet, above the words' top edge, and its highest below the title.
TEST_F(HeroGachaStageTest, TheDrawnHeroStandsWholeAboveTheResultsWords) {
  DrawAHero();
  Do({"tap HeroGachaStartRoot/CardButtonRoot/Window", "wait HeroGachaStartRoot/Skip 10",
      "tap HeroGachaStartRoot/Skip", "wait HeroGachaResultRoot/ButtonReturn 20", "seconds 1"});
  const Camera* camera =
      drive::RequireObject("GachaSequenceEffectRoot/MainCamera").GetComponent<Camera>();
  const SceneObject* model = nullptr;
  for (const SceneObject* child : drive::RequireObject("GachaSequenceEffectRoot").Children()) {
    if (child->Name().starts_with("HeroGachaModel")) model = child;
  }
  ASSERT_TRUE(camera && model);
  float lowest = std::numeric_limits<float>::max();
  float highest = std::numeric_limits<float>::lowest();
  const auto take = [&](const Bounds& bounds) {
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 pick(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
      const float seen =
          camera->WorldToScreenPoint(bounds.Min() + (bounds.Max() - bounds.Min()) * pick).y;
      lowest = std::min(lowest, seen);
      highest = std::max(highest, seen);
    }
  };
  // The figure on its skeleton, and what it holds.
  for (const ModelRenderer* figure : model->GetComponentsInChildren<ModelRenderer>()) {
    take(figure->WorldBounds());
  }
  for (const MeshRenderer* mesh : model->GetComponentsInChildren<MeshRenderer>()) {
    take(mesh->WorldBounds());
  }
  // Screen places run upwards.
  const Rect words = UiRect::Of(drive::RequireObject("HeroGachaResultRoot/Info")).ScreenRect();
  const Rect title = UiRect::Of(drive::RequireObject("HeroGachaResultRoot/TitleBar")).ScreenRect();
  EXPECT_GE(lowest, words.Max().y)
      << "the feet behind the words, whose top is at " << words.Max().y;
  EXPECT_LE(highest, title.Min().y) << "the head over the title";
}

// The skip is offered only while the opening plays: from the frame the result comes in, the
// skip control is no longer drawn over it, with the opening played whole or skipped.
TEST_F(HeroGachaStageTest, TheSkipIsGoneWhenTheResultComes) {
  for (const bool skipped : {false, true}) {
    SCOPED_TRACE(skipped);
    if (skipped) Quit();
    DrawAHero();
    Do({"tap HeroGachaStartRoot/CardButtonRoot/Window", "wait HeroGachaStartRoot/Skip 10"});
    if (skipped) drive::Execute("tap HeroGachaStartRoot/Skip");
    ASSERT_TRUE(StepUntil([] {
      const SceneObject* result = drive::FindObject("HeroGachaResultRoot");
      return result && result->IsActive();
    }));
    const SceneObject* skip = drive::FindObject("HeroGachaStartRoot/Skip");
    EXPECT_FALSE(skip && skip->IsActive());
  }
}

}  // namespace
}  // namespace varnex

#include "engine/render/camera.h"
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

class HeroGachaStageTest : public HomeTest {};

// From the capsule's opening to the result, the camera keeps the drawn hero in the middle of the
// stage's picture, a twentieth of its width either way at most.
TEST_F(HeroGachaStageTest, TheDrawnHeroStaysInTheMiddle) {
  constexpr float kMostAside = 0.05f;
  // Gems from the console, which the Draw tab's data-changed notice then loads.
  Do({"home", "standin charge 300", "tap ButtonGacha", "wait NetworkError 20",
      "tap NetworkError/Close", "wait ButtonHome 60", "tap ButtonGacha",
      "wait MenuGacha/Buttons/HeroButton 10", "tap MenuGacha/Buttons/HeroButton",
      "wait MenuGacha/HeroGachaList/Content/GachaList/{Hero draw}/Play 10",
      "tap MenuGacha/HeroGachaList/Content/GachaList/{Hero draw}/Play", "wait ConfirmDialog 5",
      "tap ConfirmDialog/Ok", "wait HeroGachaStartRoot/CardButtonRoot/Window 15"});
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

}  // namespace
}  // namespace varnex

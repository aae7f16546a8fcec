#include <fmt/format.h>

#include "drive/driver.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "support/home_test.h"

namespace varnex {
namespace {

// A hero draw's two screens over its stage in the home world: the call to tap the capsule, and
// the drawn hero's words under it.
class DrawLayoutTest : public HomeTest {
 protected:
  // From the home, with gems enough, up to the capsule waiting for its tap.
  void OpenTheCapsule() {
    // The Draw tab says that the data has changed, and signs in again.
    Do({"home", "standin charge 3000", "tap ButtonGacha", "wait Close 10", "tap Close", "seconds 8",
        "tap ButtonGacha", "wait MenuGacha/Buttons/HeroButton 10",
        "tap MenuGacha/Buttons/HeroButton",
        "wait MenuGacha/HeroGachaList/Content/GachaList/{Hero draw}/Play 10",
        "tap MenuGacha/HeroGachaList/Content/GachaList/{Hero draw}/Play", "tap ConfirmDialog/Ok",
        "wait HeroGachaStartRoot/CardButtonRoot/Window 15", "seconds 2"});
  }

  // Whether the call to tap the capsule shows.
  static bool CallShows() {
    const SceneObject* start = SceneObject::Find("HeroGachaStartRoot");
    if (!start) return false;
    for (const UiText* shown : start->GetComponentsInChildren<UiText>()) {
      if (drive::ShownText(*shown) == "Tap the capsule") return true;
    }
    return false;
  }

  // From the capsule's tap past the hero's entrance.
  void ToTheResult() {
    Do({"tap HeroGachaStartRoot/CardButtonRoot/Window", "wait HeroGachaStartRoot/Skip 10",
        "tap HeroGachaStartRoot/Skip", "wait HeroGachaResultRoot/ButtonReturn 20", "seconds 1"});
  }

  // How opaque the object is drawn, through the groups above it.
  static float DrawnAlpha(std::string_view path) {
    float alpha = 1;
    for (const SceneObject* at = &drive::RequireObject(path); at; at = at->Parent()) {
      if (const UiGroup* group = at->GetComponent<UiGroup>()) alpha *= group->Alpha();
    }
    return alpha;
  }

  static Rect Box(std::string_view path) {
    return UiRect::Of(drive::RequireObject(path)).ScreenRect();
  }

  // Where the main camera shows the meshes at and below the object.
  static Rect SeenAt(std::string_view path) {
    const Camera& camera = *Ref(Camera::Main());
    Vec2 low(kInfinity);
    Vec2 high(-kInfinity);
    for (const MeshRenderer* mesh :
         drive::RequireObject(path).GetComponentsInChildren<MeshRenderer>()) {
      const Bounds bounds = mesh->WorldBounds();
      for (int corner = 0; corner < 8; ++corner) {
        const Vec3 pick(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
        const Vec3 at = bounds.Min() + (bounds.Max() - bounds.Min()) * pick;
        const Vec2 seen(camera.WorldToScreenPoint(at));
        low = glm::min(low, seen);
        high = glm::max(high, seen);
      }
    }
    return Rect::FromMinMax(low, high);
  }
};

TEST_F(DrawLayoutTest, TheCallToTapTheCapsuleLiesClearOfIt) {
  OpenTheCapsule();
  const UiText* label = nullptr;
  for (const UiText* shown :
       drive::RequireObject("HeroGachaStartRoot").GetComponentsInChildren<UiText>()) {
    if (drive::ShownText(*shown) == "Tap the capsule") label = shown;
  }
  ASSERT_NE(label, nullptr) << "the call shows";
  const Rect call = UiRect::Of(label->Object()).ScreenRect();
  const Rect capsule = SeenAt("fx_gacha_capsule_loop(Clone)/Capsule");
  EXPECT_FALSE(call.Overlaps(capsule)) << "the call at " << call.y << ", the capsule from "
                                       << capsule.y << " to " << capsule.Max().y;
  // Once tapped, the capsule opens and the hero comes out where the call was.
  Do({"tap HeroGachaStartRoot/CardButtonRoot/Window", "frames 2"});
  for (const UiText* shown :
       drive::RequireObject("HeroGachaStartRoot").GetComponentsInChildren<UiText>()) {
    EXPECT_NE(drive::ShownText(*shown), "Tap the capsule") << "the call stays over the hero";
  }
}

// The start screen shows over the home as soon as the draw is paid; the capsule's stage comes a
// moment later under the presentation's flash. The call comes with the stage (the test above sees
// it there), not over the home: the screen shown with no stage calls for nothing.
TEST_F(DrawLayoutTest, TheCallToTapTheCapsuleComesWithItsStage) {
  Do({"home", "view HeroGachaStartRoot", "seconds 1"});
  EXPECT_TRUE(drive::RequireObject("HeroGachaStartRoot").IsActive());
  EXPECT_FALSE(CallShows()) << "the call over the home";
}

// The hero's name and its description of two lines lie on a panel that shows nothing of the stage
// through it, as the page comes in too, and the ring round the dais stands clear above it, for a
// new hero and for a new costume.
TEST_F(DrawLayoutTest, TheDrawnHerosWordsHideTheStageBehindThem) {
  const auto expectTheWordsClear = [](std::string_view drawn) {
    const Rect ring = SeenAt("Ring");
    const Rect words = Box("HeroGachaResultRoot/Info");
    EXPECT_FALSE(words.Overlaps(ring)) << "the ring behind the words on " << drawn;
    const UiImage& panel =
        drive::RequireObject("HeroGachaResultRoot/Info").RequireComponent<UiImage>();
    EXPECT_EQ(panel.GetColor().a, 1) << "the stage shows through the words on " << drawn;
  };
  OpenTheCapsule();
  // From its first frame the page hides the ring behind its words; it does not fade in over it.
  Do({"tap HeroGachaStartRoot/CardButtonRoot/Window", "wait HeroGachaStartRoot/Skip 10"});
  ASSERT_EQ(drive::Execute("tap HeroGachaStartRoot/Skip"), "");
  ASSERT_EQ(drive::Execute("wait HeroGachaResultRoot/Info 20"), "");
  for (int frame = 0; frame < 10; ++frame) {
    EXPECT_EQ(DrawnAlpha("HeroGachaResultRoot/Info"), 1) << "frame " << frame;
    if (const char* folder = std::getenv("VARNEX_SHOTS"); folder && frame == 2)
      drive::Execute(fmt::format("shot {}/hero_result_coming_in.png", folder));
    StepFrames(1);
  }
  Do({"wait HeroGachaResultRoot/ButtonReturn 20", "seconds 1"});
  expectTheWordsClear(Do({"tree HeroGachaResultRoot/Info/Head"}));
  // A hero drawn again comes in another of its costumes.
  constexpr int kDraws = 6;
  for (int draw = 0; draw < kDraws && !drive::FindObject("Marks/NewCostume"); ++draw) {
    Do({"tap HeroGachaResultRoot/ButtonReturn", "seconds 2"});
    if (drive::FindObject("SimpleRewardGet")) {
      Do({"tap SimpleRewardGet/Contents/Window/RewardRoot/Button/ButtonClose", "seconds 1"});
    }
    Do({"tap MenuGacha/HeroGachaList/Content/GachaList/{Hero draw}/Play", "tap ConfirmDialog/Ok",
        "wait HeroGachaStartRoot/CardButtonRoot/Window 15", "seconds 2"});
    ToTheResult();
  }
  ASSERT_TRUE(drive::FindObject("Marks/NewCostume")) << "a costume in " << kDraws << " draws";
  expectTheWordsClear(Do({"tree HeroGachaResultRoot/Info/Head"}));
}

}  // namespace
}  // namespace varnex

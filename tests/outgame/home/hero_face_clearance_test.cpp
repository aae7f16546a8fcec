#include <cstdlib>
#include <optional>

#include <fmt/format.h>

#include "core/app.h"
#include "engine/io/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/rect.h"
#include "outgame/home/world/hero.h"
#include "outgame/home/world/hero_manager.h"
#include "support/home_test.h"
#include "support/layout_checks.h"

namespace varnex {
namespace {

class HeroFaceClearanceTest : public HomeTest {
 protected:
  static SceneObject& Head() {
    const auto& hero = Main::World::HeroManager::Instance()->CurrentHomeHero();
    return *Ref(hero->GetHeroObject()->FindDescendant("Character1_Head"));
  }

  // The face on the screen, from the chin to the top of the head.
  static Rect Face() {
    const Camera& camera = *Ref(App::MainCamera());
    constexpr float kHeadRadius = 0.25f;
    const Vec3 top = camera.WorldToScreenPoint(Head().Position() + Vec3(0, kHeadRadius, 0));
    const Vec3 chin = camera.WorldToScreenPoint(Head().Position() - Vec3(0, kHeadRadius, 0));
    return Rect::FromMinMax(Vec2(chin.x - 1, chin.y), Vec2(top.x + 1, top.y));
  }

  void ExpectTheFaceInSight(const std::string& frame, const char* shot) {
    Do({"seconds 0.5"});
    if (const char* folder = std::getenv("VARNEX_SHOTS"))
      Do({fmt::format("shot {}/{}.png", folder, shot)});
    EXPECT_FALSE(LayoutChecks::Meet(LayoutChecks::Box(frame), Face())) << frame;
  }
};

// A window or dialog over the home stands off the hero's face, which a frame in the middle of the
// screen covers, leaving the hair and the legs as if the hero had turned its back; closed, it goes
// back to its own place. The error pose that the data-changed notice brings keeps the head up.
TEST_F(HeroFaceClearanceTest, TheWindowsAndDialogsOverTheHomeLeaveTheHerosFaceInSight) {
  Do({"home", "seconds 1"});
  Ref<SceneObject> frame;
  std::optional<Vec2> closedAt;
  for (const char* shot : {"face_live", "face_live_again"}) {
    Do({"tap Jubbo/Face"});
    ExpectTheFaceInSight("JubbliveDialog/Frame", shot);
    frame = &drive::RequireObject("JubbliveDialog/Frame");
    const Vec2 openAt = UiRect::Of(*frame).AnchoredPosition();
    Do({"tap JubbliveDialog/Frame/Close", "seconds 1"});
    const Vec2 closed = UiRect::Of(*frame).AnchoredPosition();
    EXPECT_NE(closed, openAt) << "closed, the frame goes back to where its layout puts it";
    if (closedAt) EXPECT_EQ(closed, *closedAt) << "each opening moves it from the same place";
    closedAt = closed;
  }

  Do({"standin charge 3000", "tap ButtonGacha", "wait NetworkError 20"});
  ExpectTheFaceInSight("NetworkError/Frame", "face_data_changed");
  const auto& hero = Main::World::HeroManager::Instance()->CurrentHomeHero();
  EXPECT_TRUE(hero->IsAnimatorStateName(0, "Error"));
  constexpr float kUpright = 0.9f;
  EXPECT_GT(Head().Up().y, kUpright) << "the head bows out of sight";
}

// The data-changed notice that the News's opening brings comes up while the home is still the
// current view, and is moved under the face; once the News stands over the home, hiding the
// hero, the notice stands in the middle of the screen, as it does over the other screens.
TEST_F(HeroFaceClearanceTest, ADialogLeavesTheFacesPlaceWhenAViewCoversTheHome) {
  Do({"home", "seconds 3", "standin charge 100"});
  drive::Execute("tap {News}/Face");
  Do({"wait NetworkError 20"});
  ASSERT_NE(View(), "SNSMenu") << "a view other than the home's is current";
  const Rect frame = LayoutChecks::Box("NetworkError/Frame");
  const float middle = Screen::Size().y / 2;
  EXPECT_NEAR(frame.y + frame.height / 2, middle, 1) << View();
}

// The first login bonus comes under the face, and its second page, too tall for that, takes the
// middle of the screen again rather than reaching past its foot.
TEST_F(HeroFaceClearanceTest, AWindowThatGrowsTakesItsPlaceAgain) {
  Do({"standin tutorials skip", "wait Agree 30", "tap Agree", "tap Cancel", "tap SignUp10/Name",
      "type Ann", "tap Icon2", "tap SignUp10/Submit", "wait SignUp20 20", "tap SignUp20/Start",
      "wait LoginRewardGet/ButtonNext 60"});
  ExpectTheFaceInSight("LoginRewardGet/Frame", "face_login_bonus");
  Do({"tap ButtonNext", "seconds 1"});
  const Rect page = LayoutChecks::Box("LoginRewardGet/Frame");
  EXPECT_GE(page.y, 0);
  EXPECT_LE(page.Max().y, Screen::Size().y);
  EXPECT_TRUE(
      LayoutChecks::Meet(page, LayoutChecks::Box("LoginRewardGet/Frame/Body/Button/ButtonSubmit")));
}

}  // namespace
}  // namespace varnex

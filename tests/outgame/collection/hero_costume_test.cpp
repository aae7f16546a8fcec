#include "engine/base/paths.h"
#include "engine/base/subscription.h"
#include "support/home_test.h"

namespace varnex {
namespace {

constexpr const char* kProfile = "HeroProfile/Bottom/Medals/Slots/Slot0";

class HeroCostumeTest : public HomeTest {
 protected:
  // Kaze with all six costumes, in a new run that knows of them.
  void StartWithEveryCostume() {
    Launch({{.profile = m_profile.Location()}});
    Do({"home"});
    for (const int reward : {201, 203, 204, 205, 206}) {
      Do({"standin grant " + std::to_string(reward)});
    }
    Restart();
  }
  void Restart() {
    Quit();
    Launch({{.profile = m_profile.Location()}});
    Do({"home", "seconds 2"});
  }
  void OpenProfile() {
    Do({"tap ButtonHero", "wait MenuHero/HeroList 20", "tap MenuHero/Chosen/Info/Buttons/Custom",
        std::string("wait ") + kProfile + " 20", "seconds 1"});
  }

  TemporaryFolder m_profile;
};

// The costume chosen in the profile is the one that the home hero wears, also in the next run.
TEST_F(HeroCostumeTest, TheLastOfSixCostumesIsWornAtHomeAfterARestart) {
  StartWithEveryCostume();
  OpenProfile();
  const std::string row = drive::Execute("tree HeroProfile/Bottom/Costumes");
  EXPECT_THAT(row, testing::HasSubstr("Costume5 [tap]"));
  EXPECT_THAT(row, testing::Not(testing::HasSubstr("[locked]")));
  Do({"tap HeroProfile/Bottom/Costumes/Scroll/Content/Costume5", "seconds 2",
      "tap HeroProfile/Head/Return", "seconds 2", "tap ButtonHome", "seconds 2"});
  EXPECT_THAT(drive::Execute("tree"), testing::HasSubstr("kz00_05_home"));
  Restart();
  EXPECT_THAT(drive::Execute("tree"), testing::HasSubstr("kz00_05_home"));
}

}  // namespace
}  // namespace varnex

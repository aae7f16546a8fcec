#include "engine/base/geometry.h"
#include "support/home_test.h"
#include "support/layout_checks.h"

namespace varnex::Main {
namespace {

class FooterBadgesTest : public HomeTest {};

// A new player's Draw tab shows both its badges, for a card draw and a hero draw to try. They stand
// together at its right, clear of its icon and its word and of each other, where the hero draws'
// stood at the opposite corner, by the Cards tab.
TEST_F(FooterBadgesTest, TheDrawTabsTwoBadgesStandTogetherBesideItsIcon) {
  Do({"home Ann", "seconds 3"});
  const std::vector<std::string> badges = {"ButtonGacha/CardBadge", "ButtonGacha/HeroBadge"};
  LayoutChecks::ExpectApart(
      {"ButtonGacha/Face/Object", "ButtonGacha/Face/Label", badges[0], badges[1]});
  const Rect icon = LayoutChecks::Box("ButtonGacha/Face/Object");
  for (const std::string& badge : badges) {
    LayoutChecks::ExpectInside(badge, "ButtonGacha");
    EXPECT_GE(LayoutChecks::Box(badge).x, icon.Max().x) << badge;
  }
}

}  // namespace
}  // namespace varnex::Main

#include "engine/base/subscription.h"
#include "support/home_test.h"
#include "support/monkey_rounds.h"

namespace varnex {
namespace {

class BattleTabMonkeyLong : public HomeTest {};

// Random gestures over the Battle tab and whatever it opens, off the header and the footer (whose
// settings would replay the tutorial battle, which has no way out but its lessons), leave no input
// blocked once the screens have settled, but for a window that is still open; closed, it leaves
// none either.
TEST_F(BattleTabMonkeyLong, ThreeThousandGesturesLeaveNoBlockHeld) {
  const auto monkey = [](int gestures) {
    return fmt::format("monkey {} MainUIRoot/Centor/Header FooterRoot", gestures);
  };
  Do({"home", "tap ButtonBattle", "wait MenuListView 20", monkey(3000)});
  ASSERT_TRUE(ComeHomeAfterMonkey(monkey(100))) << View();
  EXPECT_EQ(Blocks(), 0) << View();
}

}  // namespace
}  // namespace varnex

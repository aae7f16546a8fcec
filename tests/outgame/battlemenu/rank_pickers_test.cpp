#include "engine/scene/component.h"
#include "support/home_test.h"

namespace varnex::Main::Battle {
namespace {

class RankPickersTest : public HomeTest {};

TEST_F(RankPickersTest, HeroesThatThePlayerLacksAreListedLocked) {
  Do({"home", "view MenuRankHeroList", "seconds 1"});
  const std::string first = drive::Execute("tree MenuRankHeroList/Heroes/Content/Hero0");
  EXPECT_THAT(first, testing::HasSubstr("Hero0 [locked]"));
  EXPECT_THAT(first, testing::HasSubstr("Locked"));
}

}  // namespace
}  // namespace varnex::Main::Battle

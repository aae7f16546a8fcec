#include "outgame/tournaments/room/compe_resource_cache.h"

#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "engine/render/texture.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex::Main::Competition {
namespace {

class CompeResourceCacheTest : public testing::Test, public Owner {
 protected:
  void SetUp() override {
    EntryPoint::StartOffline();
    Spawn("components: [CompeResourceCache]");
    StepFrames();
  }
  static CompeResourceCache& Cache() { return *CompeResourceCache::Instance(); }
  Ptr<Texture> Ask(const std::string& path) {
    const auto picture = std::make_shared<Ptr<Texture>>();
    Cache().GetSpriteAsObservable(path).Subscribe(
        this, [picture](const Ptr<Texture>& got) { *picture = got; });
    StepFrames(3);
    return *picture;
  }
};

// The room's first loads keep the score digits 0 to 5; the cache gives each again as it was,
// keeps what else is asked for, and forgets all when the room is left.
TEST_F(CompeResourceCacheTest, ThePreloadKeepsTheDigitsZeroToFiveUntilCleared) {
  const auto done = std::make_shared<bool>(false);
  Cache().PreLoadAsObservable().Subscribe(this, [done] { *done = true; });
  StepFrames(5);
  ASSERT_TRUE(*done);
  EXPECT_EQ(Cache().Count(), 6u);
  std::vector<Ptr<Texture>> digits;
  for (int digit = 0; digit <= 5; ++digit) {
    digits.push_back(Ask(fmt::format("Battle/UI/num/ui_num_scoretable_{:02}", digit)));
    EXPECT_TRUE(digits.back()) << digit;
  }
  EXPECT_EQ(Cache().Count(), 6u);
  EXPECT_EQ(Ask("Battle/UI/num/ui_num_scoretable_03"), digits[3]);
  EXPECT_TRUE(Ask("Battle/UI/num/ui_num_scoretable_06"));
  EXPECT_EQ(Cache().Count(), 7u);
  Cache().Clear();
  EXPECT_EQ(Cache().Count(), 0u);
  EXPECT_TRUE(Ask("Battle/UI/num/ui_num_scoretable_01"));
  EXPECT_EQ(Cache().Count(), 1u);
}

}  // namespace
}  // namespace varnex::Main::Competition

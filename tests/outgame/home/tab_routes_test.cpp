/*
 * Checks how the home's tabs and screens are reached without direct links between them. The first
 * two tests ask for a tab's routes by interface type, with and without a registered provider. The
 * others bring up the real home and check that a request type finds its screen, and that a sent
 * request puts a view on the stack, which Escape takes off again.
 */
#include "outgame/home/tab_routes.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "outgame/home/screen_requests.h"
#include "support/home_test.h"

namespace varnex::Main::Common {
namespace {

// The routes of a tab that nothing links in.
struct IUnlinkedRoutes {
  static constexpr const char* kTab = "unlinked";
};

TEST(TabRoutesTest, EveryTabRegistersItsRoutes) {
  EXPECT_NO_THROW(TabRoutes<IBattleRoutes>());
  EXPECT_NO_THROW(TabRoutes<ISettingsRoutes>());
  EXPECT_NO_THROW(TabRoutes<ICollectionRoutes>());
  EXPECT_NO_THROW(TabRoutes<IDrawRoutes>());
}

// The lookup compiles for an unregistered interface too, so a missing registration shows only at
// run time, as a logic_error.
TEST(TabRoutesTest, RoutesThatNoTabRegisteredThrow) {
  EXPECT_THROW(TabRoutes<IUnlinkedRoutes>(), std::logic_error);
}

class ScreenRequestsTest : public HomeTest {};

// A request that no screen of the home answers would open nothing, and say nothing of it.
TEST_F(ScreenRequestsTest, EveryRequestHasItsScreenInTheHome) {
  Do({"home"});
  EXPECT_TRUE(HasScreenFor<TournamentList>());
  EXPECT_TRUE(HasScreenFor<TournamentTop>());
  EXPECT_TRUE(HasScreenFor<TimeRewards>());
  EXPECT_TRUE(HasScreenFor<Timeline>());
  EXPECT_TRUE(HasScreenFor<CommunityHub>());
  EXPECT_TRUE(HasScreenFor<FriendInvite>());
  EXPECT_TRUE(HasScreenFor<GuildTop>());
  EXPECT_TRUE(HasScreenFor<GuildRankingSeasons>());
  EXPECT_TRUE(HasScreenFor<PhraseSlots>());
  EXPECT_TRUE(HasScreenFor<Shop>());
  EXPECT_TRUE(HasScreenFor<CardGachaResult>());
}

TEST_F(ScreenRequestsTest, ARequestShowsItsViewThroughTheStack) {
  Do({"home"});
  const std::string home = View();
  OpenScreen(PhraseSlots{});
  Do({"seconds 1"});
  EXPECT_EQ(View(), "PhraseSlotView");
  Do({"key Escape"});
  EXPECT_EQ(View(), home);
}

}  // namespace
}  // namespace varnex::Main::Common

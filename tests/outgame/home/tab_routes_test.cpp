#include "outgame/home/tab_routes.h"

#include <stdexcept>

#include <gtest/gtest.h>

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
}

TEST(TabRoutesTest, RoutesThatNoTabRegisteredThrow) {
  EXPECT_THROW(TabRoutes<IUnlinkedRoutes>(), std::logic_error);
}

}  // namespace
}  // namespace varnex::Main::Common

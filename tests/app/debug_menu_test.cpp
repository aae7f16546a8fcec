#include "app/debug/debug_menu.h"

#include <gmock/gmock.h>

#include "app/entry_point.h"
#include "engine/base/global.h"
#include "engine/scene/scene_object.h"
#include "support/engine/frames.h"

namespace varnex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

SceneObject& MenuObject() { return FindComponent<DebugMenu>(Inactive::Include)->Object(); }

TEST(DebugMenu, IsInertOutsideADevelopersRun) {
  EntryPoint::StartOffline();
  StepFrames();
  bool isCalled = false;
  const Subscription entry = DebugMenu::Regist("Entry", [&] { isCalled = true; });
  DebugMenu::SetMenuActive(true);
  EXPECT_FALSE(DebugMenu::IsActive());
  EXPECT_FALSE(DebugMenu::IsMenuActive());
  EXPECT_THAT(DebugMenu::EntryNames(), IsEmpty());
  // The menu and its displays switch themselves off.
  EXPECT_FALSE(MenuObject().IsActiveSelf());
}

TEST(DebugMenu, ListsWhatLivingComponentsRegistered) {
  Global<EntryPoint::Options>().boot = true;
  EntryPoint::StartOffline();
  StepFrames();
  EXPECT_TRUE(MenuObject().IsActiveSelf());
  EXPECT_THAT(DebugMenu::EntryNames(),
              ElementsAre("Camera switch", "Frame rate", "Hero status", "Memory", "Network panel",
                          "Network status", "System status", "Used memory"));
  {
    Subscription first = DebugMenu::Regist("Zoom", {});
    // A second of one name replaces the first, whose end then leaves it alone.
    const Subscription second = DebugMenu::Regist("Zoom", {});
    first.Dispose();
    EXPECT_EQ(DebugMenu::EntryNames().back(), "Zoom");
  }
  EXPECT_NE(DebugMenu::EntryNames().back(), "Zoom");
  DebugMenu::SetActive(false);
  EXPECT_FALSE(DebugMenu::IsActive());
}

}  // namespace
}  // namespace varnex

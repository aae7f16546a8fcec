/*
 * Checks what the debug menu lists and shows in a plain run and in a developer's run, and how the
 * on-screen logger pages its lines. The menu is worked through its static calls, and the boot
 * option, set before the start, decides which of the two runs it is. The logger is worked by
 * pressing its buttons by name and comparing the texts found in the scene.
 */
#include "app/debug/debug_menu.h"

#include <gmock/gmock.h>

#include "app/debug/logger_display.h"
#include "app/entry_point.h"
#include "engine/base/global.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// In a plain run the menu's object is inactive, so the search has to include inactive ones;
// otherwise it would find nothing to dereference.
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
  // Has to be set before the start; it is the one difference in set-up from the test above.
  Global<EntryPoint::Options>().boot = true;
  EntryPoint::StartOffline();
  StepFrames();
  EXPECT_TRUE(MenuObject().IsActiveSelf());
  EXPECT_THAT(DebugMenu::EntryNames(),
              ElementsAre("Camera switch", "Debug battle", "Frame rate", "Hero parameters",
                          "Hero status", "Memory", "Network panel", "Network status", "Screenshot",
                          "System status", "Used memory"));
  {
    Subscription first = DebugMenu::Regist("Zoom", {});
    // A second of one name replaces the first, whose end then leaves it alone.
    const Subscription second = DebugMenu::Regist("Zoom", {});
    first.Dispose();
    // The names come in alphabetical order, so "Zoom" stands last, behind "Used memory".
    EXPECT_EQ(DebugMenu::EntryNames().back(), "Zoom");
  }
  // The block's end has dropped the second registration, and the name went with it.
  EXPECT_NE(DebugMenu::EntryNames().back(), "Zoom");
  // While the list is open a cover keeps the game from taps that miss it.
  SceneObject& blocker = *MenuObject().FindDescendant("Blocker");
  DebugMenu::SetMenuActive(true);
  StepFrames();
  EXPECT_TRUE(blocker.IsActiveSelf());
  DebugMenu::SetActive(false);
  StepFrames();
  EXPECT_FALSE(DebugMenu::IsActive());
  EXPECT_FALSE(blocker.IsActiveSelf());
}

class LoggerDisplayTest : public testing::Test {
 protected:
  LoggerDisplayTest() {
    EntryPoint::StartOffline();
    Spawn("components: [LcLoggerDisplay]");
    StepFrames();
  }

  void Press(const std::string& name) {
    // Emits the click at the button itself, so nothing lying over it on the screen can get in the
    // way.
    SceneObject::Find(name)->RequireComponent<UiButton>().Clicked().Emit();
    StepFrames(2);
  }
  // The window draws on a canvas of its own, among the other texts of the scene.
  static std::vector<std::string> Boxes() {
    std::vector<std::string> texts;
    for (const UiText* text : FindComponents<UiText>()) {
      texts.push_back(text->Text());
    }
    return texts;
  }
};

TEST_F(LoggerDisplayTest, PagesWrapAndLinesPrintedWhilePausedNeverShow) {
  for (int i = 0; i < 25; ++i) LcLoggerDisplay::Print(fmt::format("line {}", i));
  StepFrames();
  EXPECT_THAT(Boxes(), Contains("0 / 9"));
  EXPECT_THAT(Boxes(), Contains(StartsWith("line 24\nline 23\n")));
  // Going back from page 0 wraps to page 9, and the two steps forward then lead over 0 to 1.
  Press("prev");
  EXPECT_THAT(Boxes(), Contains("9 / 9"));
  Press("next");
  Press("next");
  EXPECT_THAT(Boxes(), Contains("1 / 9"));
  EXPECT_THAT(Boxes(), Contains("line 4\nline 3\nline 2\nline 1\nline 0\n"));
  Press("pause");
  LcLoggerDisplay::Print("hidden");
  Press("pause");
  Press("prev");
  EXPECT_THAT(Boxes(), Contains(StartsWith("line 24\n")));
}

}  // namespace
}  // namespace varnex

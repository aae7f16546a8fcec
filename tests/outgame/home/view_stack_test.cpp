#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/archive_source.h"
#include "outgame/home/main_content_view_manager.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex::Main::Common {
namespace {

// Forward moves until an asset that nothing holds is unloaded, with a repeated show of the current
// view and a move back after each, which do not count.
int ForwardMovesUntilUnloaded(int unloadCountMax) {
  SceneObject& root = Spawn(fmt::format(R"(
components: [{{MainContentViewManager: {{blockInput: Blocker, unloadCountMax: {}}}}}]
children:
  - {{name: Blocker, components: [BlockInput]}}
  - {{name: Home, anchor: fill, components: [MainContentView]}}
  - {{name: Next, anchor: fill, components: [MainContentView]}}
)",
                                        unloadCountMax));
  StepFrames();
  AddTextAsset("notes/loose.text", "loose");
  const WeakPtr<Asset> loose = AssetLibrary::FindAny("notes/loose");
  MainContentViewManager& views = *MainContentViewManager::Instance();
  auto* home = root.FindDescendant("Home")->GetComponent<MainContentView>();
  auto* next = root.FindDescendant("Next")->GetComponent<MainContentView>();

  int moves = 1;
  views.ForwardView(home, false);
  while (!loose.expired() && moves < 100) {
    views.ForwardView(views.CurrentView(), true);
    views.ForwardView(next, true);
    ++moves;
    if (!loose.expired()) views.BackwardView();
  }
  DestroyNow(&root);
  StepFrames();
  return moves;
}

TEST(ViewStack, AssetsThatNothingHoldsGoAtTheMoveAfterTheCountsMaximum) {
  EXPECT_EQ(ForwardMovesUntilUnloaded(20), 21);
  EXPECT_EQ(ForwardMovesUntilUnloaded(2), 3);
  EXPECT_EQ(ForwardMovesUntilUnloaded(0), 1);
}

}  // namespace
}  // namespace varnex::Main::Common

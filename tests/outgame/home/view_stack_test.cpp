/*
 * Checks the manager of the home's views with small scenes built from text. One test counts the
 * forward moves after which it unloads assets that nothing holds, and the other plays a view's
 * fade and watches the input blocker. The manager is reached through one shared instance, so a
 * scene has to be gone before the next one brings its own.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/archive_source.h"
#include "outgame/home/block_input.h"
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
  // The weak pointer only watches the asset; an owning one would keep it loaded for good.
  const WeakPtr<Asset> loose = AssetLibrary::FindAny("notes/loose");
  MainContentViewManager& views = *MainContentViewManager::Instance();
  auto* home = root.FindDescendant("Home")->GetComponent<MainContentView>();
  auto* next = root.FindDescendant("Next")->GetComponent<MainContentView>();

  // The first show of Home counts as a move, so a maximum of 0 unloads at move 1 and a maximum of
  // 2 at move 3.
  int moves = 1;
  views.ForwardView(home, false);
  // The bound of 100 turns an asset that stays loaded into a failed expectation instead of an
  // endless loop.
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

TEST(ContentView, AFadeTakesFromItsTemplateOnlyTheTweensThatMoveAView) {
  SceneObject& root = Spawn(R"(
components: [{MainContentViewManager: {blockInput: Blocker}}]
children:
  - {name: Blocker, components: [BlockInput]}
  - name: Template
    active: false
    components: [{AlphaTween: {from: 0, to: 1, duration: 0.2}}, {FloatTween: {to: 1, duration: 3}}]
  - {name: View, anchor: fill, components: [{MainContentView: {forFowardIn: Template}}]}
)");
  StepFrames();
  auto& view = *root.FindDescendant("View")->GetComponent<MainContentView>();
  int completions = 0;
  const Subscription counting = view.OnViewComplate.Subscribe([&] { ++completions; });
  MainContentViewManager::Instance()->ShowContentView(&view);
  // After 0.3 seconds the alpha tween of 0.2 has ended. Had the float tween of 3 seconds been
  // taken along, the view would not be complete yet.
  StepSeconds(0.3f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(root.FindDescendant("Blocker")->GetComponent<BlockInput>()->IsBlocking());
}

}  // namespace
}  // namespace varnex::Main::Common

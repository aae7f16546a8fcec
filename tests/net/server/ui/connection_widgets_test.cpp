// The small components that layouts place beside the game server's connection.

#include <thread>

#include <gtest/gtest.h>

#include "engine/base/data_node.h"
#include "engine/scene/operations.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

// Steps 0.002 at a time, so a sweep from empty stays just below full for its 500th frame and
// empties on the 501st.
TEST(ConnectionWidgets, TheLoadingFillEmptiesOnTheFrameItWouldBeFull) {
  // The reference stays in use for the whole test, so the fill is read from the same image on each
  // frame.
  const auto& image = *Spawn("components: [UiImage, FillAmountScript]").GetComponent<UiImage>();
  StepFrames(1);
  // Runs on to an empty fill so that the count below starts there; the bound ends the loop even if
  // the fill never empties.
  for (int i = 0; i < 1000 && image.FillAmount() > 0; ++i) StepFrames(1);
  float fullest = 0;
  int frames = 0;
  // The body has to run before the condition is tested, since the sweep starts from an empty fill,
  // which would end a plain while loop at once.
  do {
    StepFrames(1);
    ++frames;
    fullest = std::max(fullest, image.FillAmount());
  } while (image.FillAmount() > 0 && frames < 1000);
  EXPECT_EQ(frames, 501);
  EXPECT_GT(fullest, 0.99f);
  EXPECT_LT(fullest, 1.0f);
}

TEST(ConnectionWidgets, AnErrorShownFromAnotherThreadAppearsOnTheMainOneWithTheLastMessage) {
  SceneObject& root = Spawn(R"(
components:
  - SocketErrorCanvas: {canvas: Canvas, closeButton: Canvas/Close, errorMessage: Canvas/Message,
                        loading: Canvas/Loading}
children:
  - name: Canvas
    active: false
    children: [{name: Close, components: [UiButton]}, {name: Message, components: [UiText]},
               {name: Loading}]
)");
  StepFrames(1);
  SceneObject& canvas = *root.FindDescendant("Canvas");
  EXPECT_FALSE(canvas.FindDescendant("Loading")->IsActiveSelf());
  Component& dialog = *root.Components().at(0);
  // Joining before the next frame means that both calls have returned while the main thread has
  // stepped nothing, so a canvas that is still hidden shows that the calls themselves don't open
  // it.
  std::thread([&] {
    CallOperation(dialog, "ShowErrorDialog", DataNode::Parse("first"));
    CallOperation(dialog, "ShowErrorDialog", DataNode::Parse("second"));
  }).join();
  EXPECT_FALSE(canvas.IsActiveSelf());
  StepFrames(1);
  EXPECT_TRUE(canvas.IsActiveSelf());
  EXPECT_EQ(canvas.FindDescendant("Message")->GetComponent<UiText>()->Text(), "second");
  // No frame is stepped after the click: the canvas has to be hidden by the time Emit returns.
  canvas.FindDescendant("Close")->GetComponent<UiButton>()->Clicked().Emit();
  EXPECT_FALSE(canvas.IsActiveSelf());
}

}  // namespace
}  // namespace varnex

/*
 * Works the widget gallery with text commands that tap, type and look at the object tree, and
 * checks what the widgets let through and report. Each test loads the gallery scene afresh, and a
 * command that cannot be carried out throws.
 */
#include <gtest/gtest.h>

#include "assets/local_content.h"
#include "drive/driver.h"
#include "engine/scene/scene.h"
#include "engine/ui/gui.h"

namespace varnex {
namespace {

using drive::Execute;

class GalleryTest : public testing::Test {
 protected:
  void SetUp() override {
    LocalContent::MountEverything();
    Execute("load-scene Gallery");
  }
};

TEST_F(GalleryTest, ACoveredButtonCannotBeTapped) {
  Execute("tap Ask");
  // After "Ask" the button is covered: the tap fails and the counter has not moved. "Stay" clears
  // the way for the tap that counts.
  EXPECT_THROW(Execute("tap Play"), drive::CommandError);
  EXPECT_THROW(Execute("expect Counter 1"), drive::CommandError);
  Execute("tap Stay");
  Execute("tap Battle");
  Execute("expect Counter 1");
}

TEST_F(GalleryTest, NoTextIsCutOff) {
  for (const std::string next : {"CardsTab", "ListTab", "ControlsTab", "Gifts"}) {
    Execute("tap " + next);
    EXPECT_EQ(Execute("tree").find("(cut off)"), std::string::npos) << next;
  }
}

struct Tool : GuiComponent {
  void OnGui(Gui& gui) override {
    gui.Area({0, 0, 800, 900}, [&] {
      gui.Row([&] {
        gui.Label("Note");
        // Each widget takes the present value and returns the next, so the state lives in the
        // fields between frames.
        note = gui.TextField(note, {400, 0});
      });
      choice = gui.SelectionGrid(choice, std::vector<std::string>{"One", "Two"}, 2);
      if (gui.Button("Quit")) SetEnabled(false);
      gui.TextArea(note);
    });
  }
  std::string note = "a";
  int choice = 0;
};

TEST_F(GalleryTest, ImmediateModeWidgetsReportWhatThePlayerDid) {
  const Tool& tool = SceneObject::Create("Tool").AddComponent<Tool>();
  // The order matters: the tap on the input makes it take the typing, which is added to "a", and
  // "Quit" comes last because it disables the tool and its canvas goes.
  for (const char* line : {"tap tool_canvas/input", "type bc", "tap Two", "tap Quit"})
    Execute(line);
  EXPECT_EQ(tool.note, "abc");
  EXPECT_EQ(tool.choice, 1);
  EXPECT_EQ(drive::FindObject("tool_canvas"), nullptr);
}

}  // namespace
}  // namespace varnex

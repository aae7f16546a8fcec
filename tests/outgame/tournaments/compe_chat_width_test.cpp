#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text/text.h"
#include "support/own_tournament_room.h"

namespace varnex::Main::Competition {
namespace {

constexpr const char* kInput = "MenuCompeTop/Tabs/TabMenu/Area/Chat/Input";
// The widest chat line, in pixels, that the room's input keeps.
constexpr float kWidest = 650;

class CompeChatWidthTest : public OwnTournamentRoomTest {};

// A line typed wider than the input keeps its first whole characters, as many as fit the width:
// one more would not.
TEST_F(CompeChatWidthTest, ALineTooWideForTheInputKeepsTheWholeCharactersThatFit) {
  OpenOwnRoom("Wide Cup");
  std::string typed;
  for (int i = 0; i < 40; ++i) typed += "\xef\xbc\xb7";  // a full-width W, three bytes
  // Tapping beside the input ends the edit.
  Do({fmt::format("tap {}/Text", kInput), "type " + typed,
      "tap MenuCompeTop/Tabs/TabMenu/Area/Chat/List"});
  UiInputField& field = *drive::RequireObject(kInput).GetComponentInChildren<UiInputField>();
  const std::string kept = field.Text();
  ASSERT_FALSE(kept.empty());
  ASSERT_LT(kept.size(), typed.size());
  EXPECT_EQ(kept.size() % 3, 0u) << "whole characters";
  EXPECT_EQ(typed.substr(0, kept.size()), kept);
  UiText& label = *field.Label();
  EXPECT_LE(label.PreferredWidth(), kWidest);
  label.SetText(typed.substr(0, kept.size() + 3));
  EXPECT_GT(label.PreferredWidth(), kWidest) << "one more character fits too";
  label.SetText(kept);
}

}  // namespace
}  // namespace varnex::Main::Competition

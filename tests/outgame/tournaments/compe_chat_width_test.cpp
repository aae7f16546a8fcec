#include <fmt/format.h>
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

class CompeChatWidthTest : public OwnTournamentRoomTest {
 protected:
  // Types the line into the room's chat and ends the edit by tapping beside the input.
  UiInputField& Type(const std::string& line) {
    Do({fmt::format("tap {}/Text", kInput), "type " + line,
        "tap MenuCompeTop/Tabs/TabMenu/Area/Chat/List"});
    return *drive::RequireObject(kInput).GetComponentInChildren<UiInputField>();
  }
};

// A line typed wider than the input keeps its first whole characters, as many as fit the width:
// one more would not.
TEST_F(CompeChatWidthTest, ALineTooWideForTheInputKeepsTheWholeCharactersThatFit) {
  OpenOwnRoom("Wide Cup");
  std::string typed;
  for (int i = 0; i < 40; ++i) typed += "\xef\xbc\xb7";  // a full-width W, three bytes
  // Tapping beside the input ends the edit.
  UiInputField& field = Type(typed);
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

// A line that ends in a two-em dash, as Japanese text sets a long pause, just too wide for the
// input: the whole dash goes, and what is left shows as typed. The line is one where a dash cut
// short, which shows as the replacement mark, narrower than the dash, would fit the width.
TEST_F(CompeChatWidthTest, ALineEndingInAWideCharacterLosesTheWholeCharacter) {
  OpenOwnRoom("Dash Cup");
  const std::string dash = "\xe2\xb8\xba";         // U+2E3A, two ems wide
  const std::string replacement = "\xef\xbf\xbd";  // U+FFFD
  const std::string words = "See you all in the final round, good luck everyone";
  UiText& label = *drive::RequireObject(kInput).GetComponentInChildren<UiInputField>()->Label();
  const auto width = [&label](const std::string& text) {
    label.SetText(text);
    return label.PreferredWidth();
  };
  std::string kept;
  for (size_t length = 1; length <= words.size() && kept.empty(); ++length) {
    const std::string start = words.substr(0, length);
    if (width(start + dash) > kWidest && width(start + replacement) <= kWidest) kept = start;
  }
  ASSERT_FALSE(kept.empty()) << "no start of the words puts the dash across the edge";
  label.SetText("");

  EXPECT_EQ(Type(kept + dash).Text(), kept);
}

}  // namespace
}  // namespace varnex::Main::Competition

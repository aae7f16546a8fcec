#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/battle/relay_bed.h"
#include "support/battle/two_at_home.h"

// What one player changes in the profile, as another sees it in a rank match together.
namespace varnex {
namespace {

using testing::HasSubstr;

constexpr float kMatchSeconds = 30;
constexpr float kStartSeconds = 90;
constexpr float kHearSeconds = 5;
constexpr const char* kOk = "Dialogs/ConfirmDialog/Frame/Body/Buttons/Ok";
constexpr const char* kInfoOk = "Dialogs/InformationDialog/Frame/Body/Buttons/Ok";
constexpr const char* kSlots = "PhraseSlotView/Body/Panels/Content/All/Slots/";
constexpr const char* kPhrases = "PhraseListView/Body/Phrases/Content/";
constexpr const char* kStamps = "Results/Chat/Right/Stamps/Window/panel/Object/";

class ProfileTogether : public testing::Test {
 protected:
  // Each step is given time for the fade or tween that it starts.
  void Steps(int player, std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) {
      bed.Send(player, line);
      bed.Send(player, "seconds 0.5");
    }
  }
  void Rename(int player, const std::string& from, const std::string& to) {
    Steps(player, {"tap NotificationBar/Portrait", "wait SNSMyProfileView/Body/Buttons/Edit 10",
                   "tap SNSMyProfileView/Body/Buttons/Edit", "wait ProfileView/Body/Save 10",
                   "tap ProfileView/Body/Name/Field"});
    for (size_t i = 0; i < from.size(); ++i) bed.Send(player, "key Backspace");
    Steps(player, {"type " + to, "tap ProfileView/Body/Save", std::string("wait ") + kOk,
                   std::string("tap ") + kOk, std::string("wait ") + kInfoOk,
                   std::string("tap ") + kInfoOk, "key Escape"});
  }
  // Puts a phrase of the list into a slot; the view saves the row when it is left.
  void PickPhrase(int player, int slot, int row) {
    const std::string rowPath = kPhrases + std::string("Row") + std::to_string(row);
    Steps(player, {"tap " + std::string(kSlots) + "Slot" + std::to_string(slot),
                   "wait " + rowPath + " 10", "tap " + rowPath});
  }
  std::string Scene(int player) { return bed.Stats(player)["scene"].TextOr(""); }
  std::string Tree(int player, const std::string& path) {
    return Printed(bed.Send(player, "tree " + path));
  }

  RelayBed bed;
};

// Ann renames and puts two other phrases into her row; in a rank match with Bob, he sees her new
// name and hears the phrases that her chat now offers.
TEST_F(ProfileTogether, ANewNameAndNewPhrasesReachTheOtherPlayerInARankMatch) {
  const auto [ann, bob] = TwoAtHome(bed, "Ann", "Bob");

  Rename(ann, "Ann", "Nova");
  Steps(ann, {"tap SNSMyProfileView/Body/Buttons/Phrases", "wait PhraseSlotView/Body/Panels 10"});
  PickPhrase(ann, 1, 5);
  PickPhrase(ann, 2, 6);
  EXPECT_THAT(Tree(ann, std::string(kSlots) + "Slot1"), HasSubstr("\"Well played!\""));
  EXPECT_THAT(Tree(ann, std::string(kSlots) + "Slot2"), HasSubstr("\"Here we go!\""));
  Steps(ann, {"key Escape"});
  EXPECT_THAT(Printed(bed.Control("commands")), HasSubstr("reqUpdateProfile"));

  for (const int player : {ann, bob}) {
    Steps(player, {"tap ButtonBattle", "wait Rank/Random 60"});
  }
  bed.Send(ann, "tap Rank/Random");
  bed.Send(bob, "tap Rank/Random");
  ASSERT_TRUE(
      bed.RunUntil([&] { return Scene(ann) == "Game" && Scene(bob) == "Game"; }, kMatchSeconds));
  ASSERT_TRUE(bed.RunUntil(
      [&] { return bed.Stats(ann)["time"].IsNumber() && bed.Stats(bob)["time"].IsNumber(); },
      kStartSeconds));
  // Both clocks have begun to run: the battle has started on both.
  const double annStart = bed.Stats(ann)["time"].AsDouble();
  const double bobStart = bed.Stats(bob)["time"].AsDouble();
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        return bed.Stats(ann)["time"].AsDouble() < annStart &&
               bed.Stats(bob)["time"].AsDouble() < bobStart;
      },
      kStartSeconds));

  // Her chat's first page holds the row as she left it.
  Steps(ann, {"tap Results/Chat/Right/Tabs/Tab1/Window/Button"});
  EXPECT_THAT(Tree(ann, std::string(kStamps) + "Phrase2"), HasSubstr("\"Well played!\""));
  EXPECT_THAT(Tree(ann, std::string(kStamps) + "Phrase3"), HasSubstr("\"Here we go!\""));
  Steps(ann, {"tap " + std::string(kStamps) + "Phrase2"});
  ASSERT_TRUE(bed.RunUntil(
      [&] { return Tree(bob, "Results/Chat/Comments").find("Well played!") != std::string::npos; },
      kHearSeconds, 1));
  // The line names her as his battle knows her: by the name that the match gave.
  const std::string heard = Tree(bob, "Results/Chat/Comments");
  EXPECT_THAT(heard, HasSubstr("\"Nova\""));
  EXPECT_THAT(heard, testing::Not(HasSubstr("Ann")));
}

}  // namespace
}  // namespace varnex

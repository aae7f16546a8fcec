#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/ui/text/text.h"
#include "masterdata/arena/compe_reward_table.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "support/own_tournament_room.h"

namespace varnex::Main::Competition {
namespace {

constexpr const char* kWallet = "Header/NotificationBar/Wallet/Money/Label";

// What a new tournament's prizes cost: the prizes that every tournament gives, each at its first
// reward.
int FixedPrizesCost() {
  int cost = 0;
  for (const auto& prize : AcMasterDataCompeReward::GetList()) {
    if (prize->IsAvailable() && prize->IsFixSelection()) cost += prize->GetCostByIndex(0);
  }
  return cost;
}

class CompeCallOffTest : public OwnTournamentRoomTest {
 protected:
  static int Wallet() {
    return std::stoi(drive::ShownText(*drive::RequireObject(kWallet).GetComponent<UiText>()));
  }
};

// The organiser calls off its own tournament from the room: it is told that what it paid has come
// back, and the header shows the prizes' cost back among its gems.
TEST_F(CompeCallOffTest, CallingOffOnesOwnTournamentGivesBackWhatItsPrizesCost) {
  OpenOwnRoom("Short Cup");
  const int cost = FixedPrizesCost();
  ASSERT_GT(cost, 0);
  const int paid = Wallet();

  Do({"tap MenuCompeTop/Foot/Buttons/Main/Action", "wait ConfirmDialog 10",
      "expect ConfirmDialog Call off this tournament?", "tap ConfirmDialog/Ok",
      "wait InformationDialog 10"});
  EXPECT_THAT(Do({"tree InformationDialog"}),
              testing::HasSubstr("what you paid has been returned"));
  Do({"tap InformationDialog/Ok"});
  EXPECT_EQ(View(), "MenuCompeList");
  EXPECT_EQ(Wallet(), paid + cost);
}

// Nobody joins: the room counts down the start delay that the form offers first, and at the start
// the organiser is told that too few played and that what it paid has come back, which the header
// shows, and goes back to the list.
TEST_F(CompeCallOffTest, ATournamentThatNobodyJoinedEndsAtItsStartWithTheRefund) {
  OpenOwnRoom("Empty Cup");
  const int minutes = static_cast<int>(TunableOf({"COMPE_SELECT_DEFAULT", 1}));
  const std::string left = drive::ShownText(
      *drive::RequireObject("MenuCompeTop/Head/Card/Countdown/Time").GetComponent<UiText>());
  EXPECT_THAT(left, testing::MatchesRegex(fmt::format("{}:[0-5][0-9]", minutes - 1)));
  const int paid = Wallet();
  Do({fmt::format("seconds {}", minutes * 60 + 5), "wait InformationDialog 10"});
  EXPECT_THAT(Do({"tree InformationDialog"}), testing::HasSubstr(AcMasterDataText::GetText(
                                                  TEXT_ID_MAIN("TX_COMPE_ERROR_MEMBER_SHORTAGE"))));
  EXPECT_EQ(Wallet(), paid + FixedPrizesCost());
  Do({"tap InformationDialog/Ok"});
  EXPECT_EQ(View(), "MenuCompeList");
}

// The organiser waits on the Battle tab, whose footer button counts the minutes to the start.
// Nobody joins: from the start the button shows no mark, nor leads into the room, where it went on
// to the mark of the battles of a tournament that is over, and the header shows what the prizes
// cost back among the gems, where it kept the figure from before until the list was opened.
TEST_F(CompeCallOffTest, ATournamentThatTooFewJoinedLeavesTheBattleTabAtItsStart) {
  OpenOwnRoom("Quiet Cup");
  const int paid = Wallet();
  Do({"tap MenuCloseButtons/Deeper/ButtonBack", "wait MenuCompeList 10",
      "tap MenuCloseButtons/OneHierarchy/ButtonClose", "wait MenuListView 10"});
  const int minutes = static_cast<int>(TunableOf({"COMPE_SELECT_DEFAULT", 1}));
  const auto marks = [this] { return Do({"tree ButtonBattle/CompeMark"}); };
  EXPECT_THAT(marks(), testing::HasSubstr(fmt::format("Count \"{}\"", minutes)));
  Do({fmt::format("seconds {}", minutes * 60 + 3)});
  EXPECT_EQ(marks(), "CompeMark\n");
  EXPECT_EQ(View(), "MenuListView");
  EXPECT_EQ(Wallet(), paid + FixedPrizesCost());
  Do({"tap ButtonHome", "seconds 2", "tap ButtonBattle", "seconds 2"});
  EXPECT_EQ(View(), "MenuListView");
  EXPECT_EQ(marks(), "CompeMark\n");
}

}  // namespace
}  // namespace varnex::Main::Competition

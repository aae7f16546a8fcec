#include "data/observable_user_data.h"
#include "drive/driver.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/server_date_time.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/windows_manager.h"
#include "outgame/hub/hub_counts.h"
#include "outgame/hub/time_reward_component.h"
#include "outgame/hub/time_reward_list_view.h"
#include "outgame/hub/time_reward_open.h"
#include "protocol/structure/time_reward.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "support/layout_checks.h"
#include "support/master_data.h"
#include "support/signed_in_client.h"

namespace varnex::Main::Sns {
namespace {

using CacheData::ObservableUserData;
using Network::WebSocket::ServerDateTime;
using enum structure::TimeReward::State;

constexpr const char* kOpenNow = "tap Windows/TimeRewardOpen/Frame/Body/Open";
constexpr const char* kCardOk =
    "tap Windows/TimeRewardCardGet/Contents/Window/Info00/ButtonRoot/Button/Image";

// A bronze chip (5 minutes) and a silver one (an hour), and money enough to open either early.
class TimeRewardsTest : public HomeTest {
 protected:
  TimeRewardsTest() {
    Do({"home Ann", "standin grant 31", "standin grant 32", "standin grant 4"});
    // The home has read the slots and the money before they were granted.
    Await(ObservableUserData::GetTimeReward(false));
    ObservableUserData::User()->moneyFree += 100;
  }

  static TimeRewardComponent& Cell(int number) {
    return *FindComponent<TimeRewardListView>(Inactive::Include)
                ->Object()
                .FindDescendant("Slot" + std::to_string(number))
                ->GetComponent<TimeRewardComponent>();
  }
  static int Money() {
    return ObservableUserData::User()->moneyFree + ObservableUserData::User()->moneyCharge;
  }
  static structure::TimeReward::State CachedState(size_t slot) {
    return ObservableUserData::TimeReward().List().at(slot)->state;
  }
};

TEST_F(TimeRewardsTest, TheCountDownNamesTheTwoLargestUnits) {
  const std::pair<TimeSpan, std::string> cases[] = {
      {TimeSpan::FromHours(26), "1d 2h"},
      {TimeSpan::FromSeconds(59 * 60 + 59), "59m 59s"},
      {TimeSpan::FromHours(1), "1h 00m"},
      {TimeSpan::FromDays(3) + TimeSpan::FromMinutes(5), "3d 0h"},
      {TimeSpan(), ""},
  };
  for (const auto& [left, text] : cases) EXPECT_EQ(TimeRewardComponent::FormatLeft(left), text);
}

TEST_F(TimeRewardsTest, ARunOutOrOpenedChipShowsAFullBarAndNoTime) {
  Do({"view MenuTimeReward"});
  TimeRewardComponent& cell = Cell(3);
  const DateTime now = ServerDateTime::Now();
  const TimeRewardItem cases[] = {
      {.state = WAITING, .startDate = now - TimeSpan::FromHours(2), .openDate = now - TimeSpan(1)},
      // As the server sends a chip that it has opened: it has no dates of its own.
      {.state = OPENED, .startDate = DateTime::Min(), .openDate = DateTime::Max()},
  };
  for (const TimeRewardItem& item : cases) {
    cell.SetData(item);
    EXPECT_EQ(cell.Item.state, OPENED);
    EXPECT_EQ(cell.Object().FindChild("CountDown/Label")->GetComponent<UiText>()->Text(), "");
    EXPECT_FLOAT_EQ(
        cell.Object().FindChild("CountDown/Fill")->GetComponent<UiImage>()->FillAmount(), 1);
    EXPECT_TRUE(cell.Object().FindChild("Complete")->IsActive());
    EXPECT_FALSE(cell.Object().FindChild("Waiting")->IsActive());
  }
}

// A filling bar reaches any text laid over its ends, so the time left sits wholly under the bar, in
// the list of slots and in the window alike.
TEST_F(TimeRewardsTest, TheTimeLeftSitsUnderItsBarAndInsideItsSlot) {
  Do({"view MenuTimeReward"});
  Windows::WindowsManager::Instance()->Show<Windows::TimeRewardWindow>();
  Do({"seconds 1"});
  for (const char* slot : {"MenuTimeReward/Slot2", "Windows/TimeRewardWindow/Frame/Body/Slot2"}) {
    SceneObject& cell = drive::RequireObject(slot);
    const Rect label = UiRect::Of(*cell.FindChild("CountDown/Label")).ScreenRect();
    const Rect bar = UiRect::Of(*cell.FindChild("CountDown/Fill")).ScreenRect();
    const Rect whole = UiRect::Of(cell).ScreenRect();
    EXPECT_FALSE(bar.IsEmpty()) << slot;
    EXPECT_LE(label.Max().y, bar.Min().y) << slot;
    EXPECT_GE(label.Min().y, whole.Min().y) << slot;
    EXPECT_THAT(drive::Execute(std::string("tree ") + slot + "/CountDown/Label"),
                testing::Not(testing::HasSubstr("(cut off)")))
        << slot;
  }
}

// The note and the slots follow the title from the top, as on the other views, where they stood in
// the middle of the page under an empty band.
TEST_F(TimeRewardsTest, TheNoteFollowsTheTitleWithNoBandBetween) {
  Do({"view MenuTimeReward", "seconds 1"});
  const Rect title = UiRect::Of(drive::RequireObject("MenuTimeReward/TitleBar")).ScreenRect();
  const Rect note = UiRect::Of(drive::RequireObject("MenuTimeReward/Note")).ScreenRect();
  const Rect slot = UiRect::Of(drive::RequireObject("MenuTimeReward/Slot1")).ScreenRect();
  // The screen's y grows upwards.
  EXPECT_LE(note.Max().y, title.Min().y);
  EXPECT_LE(title.Min().y - note.Max().y, note.Min().y - slot.Max().y);
  // Its two sentences read on one line, where the last word stood alone on a second.
  EXPECT_EQ(drive::RequireObject("MenuTimeReward/Note").GetComponent<UiText>()->LineCount(), 1);
}

// The price of opening a chip early is a count beside words that name the gems, so that a chip
// that costs one reads "1", where it read "1 gems".
TEST_F(TimeRewardsTest, ThePriceToOpenEarlyReadsAsACountOfGems) {
  Do({"standin step 240"});
  Await(ObservableUserData::GetTimeReward(false));
  Do({"view MenuTimeReward", "tap Slot1", "wait Windows/TimeRewardOpen"});
  SceneObject& cost = drive::RequireObject("Windows/TimeRewardOpen/Frame/Body/Cost");
  const std::string price = cost.FindChild("Value")->GetComponent<UiText>()->Text();
  EXPECT_EQ(price, "1");
  EXPECT_THAT(cost.FindChild("Label")->GetComponent<UiText>()->Text(), testing::HasSubstr("Gems"));
}

TEST_F(TimeRewardsTest, OnceItsTimeHasPassedAChipOpensFreeAndTheOtherForMoney) {
  const int moneyBefore = Money();
  Do({"standin step 400"});
  // Any answer brings the server's time.
  Await(ObservableUserData::GetTimeReward(false));
  Do({"view MenuTimeReward"});
  ASSERT_EQ(View(), "MenuTimeReward");
  EXPECT_EQ(Cell(1).Item.state, OPENED);
  EXPECT_EQ(Cell(2).Item.state, WAITING);

  Do({"tap Slot1", "seconds 1"});
  EXPECT_EQ(CachedState(0), NONE);
  // What there was, untouched.
  const int money = Money();
  EXPECT_EQ(money, moneyBefore);
  // Nothing else is ready, so the list closes behind the card.
  Do({kCardOk, "seconds 1"});
  EXPECT_EQ(View(), "SNSMenu");

  Do({"view MenuTimeReward", "tap Slot2", kOpenNow, "seconds 1"});
  EXPECT_EQ(CachedState(1), NONE);
  EXPECT_LT(Money(), money);
  Do({kCardOk});
  EXPECT_EQ(Blocks(), 0);
}

// The opened chip's card leads to its page in the Draw tab, titled as the chip's; the prime
// button, to the shop.
TEST_F(TimeRewardsTest, TheChipsCardLeadsToItsPageAndThePrimeButtonToTheShop) {
  Do({"standin step 400"});
  Await(ObservableUserData::GetTimeReward(false));
  Do({"view MenuTimeReward", "tap Slot1", "seconds 1",
      "tap Windows/TimeRewardCardGet/Contents/Window/Card", "wait CardGachaResultRoot 10",
      "seconds 1"});
  EXPECT_EQ(View(), "CardGachaResultRoot");
  EXPECT_THAT(drive::Execute("tree CardGachaResultRoot"),
              testing::HasSubstr("Card from the data chip"));

  Do({"view MenuTimeReward", "tap Slot2", kOpenNow, "seconds 1",
      "tap Windows/TimeRewardCardGet/Contents/Window/Info00/ButtonRoot/ButtonPrime", "seconds 1"});
  EXPECT_EQ(View(), "MenuShop");
  EXPECT_FALSE(Windows::WindowsManager::Instance()->IsActiveWindow());
}

TEST_F(TimeRewardsTest, AChipThatRaisesTheLevelShowsItsRewardAndCountsItInTheBox) {
  Do({"standin grant 4", "standin grant 4", "standin grant 34"});
  Await(ObservableUserData::GetTimeReward(false));
  ObservableUserData::User()->moneyFree += 200;
  std::vector<int> boxCounts;
  const Subscription counted = Global<HubCounts>().rewardBoxChanged.Subscribe(
      [&](int count) { boxCounts.push_back(count); });
  const int before = RewardNum();
  Windows::WindowsManager::Instance()->Show<Windows::TimeRewardWindow>();
  Do({"seconds 1", "tap Windows/TimeRewardWindow/Frame/Body/Slot3", kOpenNow, "seconds 1",
      kCardOk});
  EXPECT_THAT(drive::Execute("tree Windows/LvUpRewardGet"), testing::HasSubstr("2"));
  EXPECT_THAT(boxCounts, testing::ElementsAre(before + 1));
}

TEST_F(TimeRewardsTest, TheForcedCountDownEndsInTheTimeGiven) {
  Do({"view MenuTimeReward"});
  TimeRewardComponent& cell = Cell(2);
  bool ended = false;
  const Subscription running =
      cell.ForceAnalyzeAsObservable(2).Subscribe({}, {}, [&] { ended = true; });
  StepSeconds(1);
  EXPECT_FALSE(ended);
  StepSeconds(1.2f);
  EXPECT_TRUE(ended);
  EXPECT_EQ(cell.Item.state, OPENED);

  // An empty slot has nothing to run down, and ends at once.
  bool emptyEnded = false;
  const Subscription empty =
      Cell(4).ForceAnalyzeAsObservable(2).Subscribe({}, {}, [&] { emptyEnded = true; });
  StepFrames(2);
  EXPECT_TRUE(emptyEnded);
}

// Past the player's slots a slot is locked unless its chip runs or is done; a tap on a locked chip
// does nothing.
TEST_F(TimeRewardsTest, ASlotPastTheCountIsLockedUnlessItsChipRuns) {
  SetTunable("ACCOUNT_INIT_PARAM01", {2, 0, 0, 0, 0, 0});
  const std::vector<Ptr<structure::TimeReward>>& chips = ObservableUserData::TimeReward().List();
  ASSERT_GE(chips.size(), 4u);
  chips[2]->state = CLOSED;
  *chips[3] = *chips[1];
  Do({"view MenuTimeReward"});
  EXPECT_TRUE(Cell(3).Item.isLocked);
  EXPECT_TRUE(Cell(3).Object().FindChild("Lock")->IsActive());
  EXPECT_FALSE(Cell(4).Item.isLocked);
  EXPECT_EQ(Cell(4).Item.state, WAITING);
  drive::Execute("standin commands");
  Do({"tap MenuTimeReward/Slot3", "frames 3"});
  EXPECT_FALSE(Windows::WindowsManager::Instance()->IsActiveWindow());
  EXPECT_EQ(CountOf(drive::Execute("standin commands"), "reqOpenTimeReward"), 0);
}

// A slot whose chip was opened is empty again: neither the chip nor the glow of a chip done or
// running stays in it, where the glow of the chip it held did.
TEST_F(TimeRewardsTest, AnOpenedChipsSlotKeepsNoGlowOfIt) {
  Do({"standin step 400"});
  Await(ObservableUserData::GetTimeReward(false));
  Do({"view MenuTimeReward", "seconds 1", "tap Slot2", kOpenNow, "seconds 1", kCardOk,
      "seconds 1"});
  ASSERT_EQ(View(), "MenuTimeReward");
  Do({"tap Slot1", "seconds 1", kCardOk, "seconds 1", "view MenuTimeReward", "seconds 1"});
  for (const int slot : {1, 2}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(Cell(slot).Item.state, NONE);
    for (const char* part : {"Chip", "Waiting", "Complete", "CountDown"}) {
      EXPECT_FALSE(Cell(slot).Object().FindChild(part)->IsActiveSelf()) << part;
    }
  }
}

// The home's chip panel calls a chip that has run out "Open!" above its title, where the badge lay
// over the title's last word.
TEST_F(TimeRewardsTest, TheHomesOpenBadgeLeavesThePanelsTitleClear) {
  Do({"standin step 400"});
  Await(ObservableUserData::GetTimeReward(false));
  Do({"view SNSMenu", "seconds 2"});
  const std::string panel = drive::RequireObject("SNSMenu/TimeReward").Path();
  ASSERT_TRUE(drive::RequireObject(panel + "/Badge").IsActive());
  LayoutChecks::ExpectApart({panel + "/Badge", panel + "/Title"});
  LayoutChecks::ExpectWhole(panel + "/Badge");
}

}  // namespace
}  // namespace varnex::Main::Sns

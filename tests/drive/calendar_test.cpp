#include <fstream>

#include <fmt/format.h>

#include "masterdata/text/server_date_time.h"
#include "net/server/observable_socket.h"
#include "protocol/message/purchase.h"
#include "support/home_test.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using Network::WebSocket::ServerDateTime;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kFirstRun = "tests/scenarios/tutorial_first_run.drive";
constexpr int kDay = 24 * 60 * 60;
// The day turns at five in the morning of the servers' clock, eight hours ahead of UTC.
constexpr int kResetAfterMidnight = 5 * 60 * 60;
constexpr int kServersZone = 8 * 60 * 60;
// The shop's pack of 550 gems is sold for 600.
constexpr int kPackPrice = 600;

// Where the stand-in's clock starts, on the servers' clock, and what the road meets by the next
// day's reset.
struct Instant {
  const char* name;
  const char* clock;
  // The purchase and the day after it fall in different months.
  bool monthTurns = false;
  // Season 2's ranking is final (29 June 2020) by the next day's reset.
  bool secondSeasonFinal = true;
};

const Instant kInstants[] = {
    // Seven days in a row, over the end of season 2 (its play ends on 28 June, its ranking on 29
    // June, and season 3 takes over on 1 July) and the last day of June.
    {"June26", "2020-06-26 12:00", false, false},
    {"June27", "2020-06-27 12:00", false, false},
    {"June28", "2020-06-28 12:00"},
    {"June29", "2020-06-29 12:00"},
    {"LastOfJune", "2020-06-30 12:00", true},
    {"July1", "2020-07-01 12:00"},
    {"July2", "2020-07-02 12:00"},
    {"LeapDay", "2024-02-29 12:00", true},
    // The turn of a year, a minute either side of the day's reset.
    {"NewYearBeforeTheReset", "2027-01-01 04:59"},
    {"NewYearAfterTheReset", "2027-01-01 05:01"},
};

// The date-sensitive roads of a new player, with the clock at each of those instants: the first
// run and its tutorial, whose free draws lie where the draws that rotate by day put them; a gem
// pack that counts toward the month; the next day's reset with its login gifts and what it does
// to the month's total; and the season history.
class CalendarLong : public HomeTest, public testing::WithParamInterface<Instant> {
 protected:
  static void PlayScript(const char* path) {
    std::ifstream script(path);
    ASSERT_TRUE(script) << path;
    int number = 0;
    for (std::string line; std::getline(script, line);) {
      ++number;
      if (line.empty() || line.front() == '#') continue;
      ASSERT_NO_THROW(drive::Execute(line)) << path << ":" << number << ": " << line;
    }
  }

  static int Clock() { return std::stoi(drive::Execute("standin clock")); }

  static int MonthlyPurchase() {
    using Network::WebSocket::ObservableSocket;
    return Await(ObservableSocket::Request(message::ReqGetPurchaseInfo{}))->monthlyPurchase;
  }
};

TEST_P(CalendarLong, ANewPlayersRoadsHoldOnEveryDay) {
  const Instant& instant = GetParam();
  const std::optional<double> start = drive::ServerClockSeconds(instant.clock);
  ASSERT_TRUE(start);
  Launch({.seed = 3, .clock = *start});
  ASSERT_NO_FATAL_FAILURE(PlayScript(kFirstRun));

  // The first run ends on the Draw tab, where the shop is a tap away.
  Do({"wait MenuGacha/Money/Shop 10", "tap MenuGacha/Money/Shop",
      "wait MenuShop/List/Content/Gems/{550 gems}/Row/Buy 10",
      "tap MenuShop/List/Content/Gems/{550 gems}/Row/Buy",
      "wait AgeCheckDialog/Frame/Body/Age21 10", "tap AgeCheckDialog/Frame/Body/Age21",
      "wait ConfirmDialog 10", "tap ConfirmDialog/Ok", "wait InformationDialog 10",
      "tap InformationDialog/Ok"});
  EXPECT_EQ(MonthlyPurchase(), kPackPrice);
  Do({"tap MenuCloseButtons/OneHierarchy/ButtonClose/ButtonClose"});

  // A minute past the next reset.
  const int now = Clock();
  const int sinceReset = ((now + kServersZone - kResetAfterMidnight) % kDay + kDay) % kDay;
  const int nextDay = now - sinceReset + kDay + 60;
  Do({fmt::format("standin clock hold {}", nextDay), "tap ButtonHome",
      "wait LoginRewardGet/Frame/Body/Button/ButtonNext 30", "tap ButtonNext", "tap ButtonSubmit",
      "wait LoginRewardSerial 10", "tap LoginRewardSerial/Frame/Body/Button",
      "wait-gone LoginRewardSerial 10"});
  EXPECT_EQ(ServerDateTime::FromUnixTime(nextDay).Hour(), 5);
  EXPECT_EQ(MonthlyPurchase(), instant.monthTurns ? 0 : kPackPrice);

  Do({"tap ButtonBattle", "wait MenuListView/List/Content/Rankings/Buttons/Row/History 30",
      "tap MenuListView/List/Content/Rankings/Buttons/Row/History", "wait MenuSeasonHistory 10"});
  const std::string history = drive::Execute("tree MenuSeasonHistory/List");
  if (instant.secondSeasonFinal) {
    EXPECT_THAT(history, HasSubstr("Season 2"));
  } else {
    EXPECT_THAT(history, Not(HasSubstr("Season 2")));
  }
  EXPECT_THAT(history, Not(HasSubstr("Season 3")));
}

INSTANTIATE_TEST_SUITE_P(Instants, CalendarLong, testing::ValuesIn(kInstants),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnex

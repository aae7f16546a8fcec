#include "support/home_test.h"

namespace varnex {
namespace {

using testing::HasSubstr;
using testing::Not;

struct LostPage {
  const char* name;
  std::string fault;  // Loses the first page of the follow timeline.
  std::string told;
};

const LostPage kLostPages[] = {
    {"Refused", "refuse reqGetTweet", "could not handle the request"},
    {"TimedOut", "unanswered reqGetTweet", "took too long to answer"},
};

class TimelineViewTest : public HomeTest, public testing::WithParamInterface<LostPage> {};

// The screen opens without its rows, and a pull from the top asks for them again.
TEST_P(TimelineViewTest, AFirstPageThatIsLostStillOpensTheTimeline) {
  const LostPage& lost = GetParam();
  Do({"home", "standin fault " + lost.fault, "wait TimeLine/Face 20", "tap TimeLine/Face",
      "wait NetworkError 60"});
  EXPECT_THAT(Do({"tree NetworkError"}), HasSubstr(lost.told));
  Do({"tap NetworkError/Close", "wait TimeLineView 10"});
  EXPECT_EQ(View(), "TimeLineView");
  EXPECT_EQ(Blocks(), 0);
  EXPECT_THAT(Do({"tree TimeLineView/Body/Follow"}), Not(HasSubstr("Suggestions")));
  Do({"standin fault " + lost.fault.substr(0, lost.fault.find(' ')) + " off",
      "swipe 0 -700 TimeLineView/Body/Follow/List",
      "wait TimeLineView/Body/Follow/Suggestions 10"});
}

INSTANTIATE_TEST_SUITE_P(Pages, TimelineViewTest, testing::ValuesIn(kLostPages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnex

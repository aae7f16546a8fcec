#include "battle/rules/notice.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace varnex {
namespace {

struct LandTaken : Notice<int, const std::string&> {};
struct LandLost : Notice<int> {};
struct GroupAsked : NoticeQuestion<int> {};
struct NobodyAnswers : NoticeQuestion<const char*> {};

std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}

// As a screen's file hears a notice when the program starts.
const bool kHearsNotices = HearNotice<LandTaken>([](int group, const std::string& land) {
                             Heard().push_back("first " + std::to_string(group) + " " + land);
                           }) &&
                           HearNotice<LandTaken>([] { Heard().push_back("second"); });

// Every hearer of a notice hears it, in the order that they subscribed, and no other notice's.
TEST(NoticeTest, ReachesEachHearerOfItsOwnKindInOrder) {
  Heard().clear();
  RaiseNotice<LandLost>(1);
  RaiseNotice<LandTaken>(2, "east");
  EXPECT_EQ(Heard(), (std::vector<std::string>{"first 2 east", "second"}));
}

const bool kAnswers = HearNotice<GroupAsked>([] { return 2; });

// A question takes the answer of the screen that answers it, and its fallback where none does.
TEST(NoticeTest, AQuestionTakesItsAnswerOrTheFallback) {
  EXPECT_EQ(AskNotice<GroupAsked>(0), 2);
  EXPECT_STREQ(AskNotice<NobodyAnswers>("none"), "none");
}

}  // namespace
}  // namespace varnex

#include "battle/rules/notice.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace varnex {
namespace {

struct LandTaken : Notice<int, const std::string&> {};
struct LandLost : Notice<int> {};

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

}  // namespace
}  // namespace varnex

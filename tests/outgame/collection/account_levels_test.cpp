#include <regex>

#include "data/observable_user_data.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"

namespace varnex::Main::Account::Account {
namespace {

class AccountLevelsTest : public HomeTest {
 protected:
  void ShowAtExp(int exp) {
    CacheData::ObservableUserData::User()->exp = exp;
    Do({"view AccountView", "seconds 1"});
  }

  // Each row in view by its level, with whether it bears the done mark.
  static std::map<int, bool> DoneByLevel() {
    const std::string tree = drive::Execute("tree AccountView/Levels/Content");
    std::map<int, bool> rows;
    const std::regex level(R"(Level "(\d+)\"(\n\s+Done)?)");
    for (std::sregex_iterator it(tree.begin(), tree.end(), level), end; it != end; ++it)
      rows[std::stoi((*it)[1])] = (*it)[2].matched;
    return rows;
  }
};

// The list opens on the player's own level, and marks that level and those below it.
TEST_F(AccountLevelsTest, TheListOpensOnTheOwnLevelAndMarksThoseReached) {
  Do({"home"});
  ShowAtExp(6600);
  std::map<int, bool> rows = DoneByLevel();
  EXPECT_TRUE(rows.contains(12));
  for (const auto& [level, isDone] : rows) EXPECT_EQ(isDone, level <= 12) << level;
  Do({"key Escape"});
  ShowAtExp(300);
  rows = DoneByLevel();
  EXPECT_TRUE(rows.contains(3) && rows.contains(4));
  for (const auto& [level, isDone] : rows) EXPECT_EQ(isDone, level <= 3) << level;
}

// The first level names no reward: neither reward shows an icon or an amount.
TEST_F(AccountLevelsTest, ALevelWithoutANormalRewardShowsNeither) {
  Do({"home"});
  ShowAtExp(0);
  const std::string rewards = drive::Execute("tree AccountView/Levels/Content/Level0/Rewards");
  EXPECT_EQ(rewards, "Rewards\n  Normal\n    Value \"\"\n  Prime\n    Value \"\"\n");
}

}  // namespace
}  // namespace varnex::Main::Account::Account

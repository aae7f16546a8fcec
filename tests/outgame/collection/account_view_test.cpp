/*
 * Checks how a card experience factor becomes text: only the part above 1 counts, so 1.125 gives
 * 12.5, shown as 13.
 */
#include "outgame/collection/account/account_view.h"

#include <gtest/gtest.h>

namespace varnex::Main::Account::Account {
namespace {

TEST(AccountView, TheCardExperienceBonusIsAWholePercentage) {
  EXPECT_EQ(CardExpBonus(1.15f), "15 %UP");
  EXPECT_EQ(CardExpBonus(1.0f), "0 %UP");
  EXPECT_EQ(CardExpBonus(1.125f), "13 %UP") << "a half rounds up";
}

}  // namespace
}  // namespace varnex::Main::Account::Account

/*
 * Checks which held cards count as spare for recycling, with the rule's numbers read from the
 * loaded master data. The expected copy count comes from the tables, so the cases follow a change
 * of the limit break costs. The recycling switch is turned off last, since the cases before it run
 * with the switch as loaded.
 */
#include "data/card_level.h"
#include "masterdata/card/card_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "protocol/structure/card.h"
#include "support/home_test.h"

namespace varnex {
namespace {

class CardRecycleRuleTest : public HomeTest {
 protected:
  CardRecycleRuleTest() { Do({"home"}); }

  // Gives 0 when no card has the rarity, which the test rules out before it builds its cases.
  static int FirstCardOf(int rarity) {
    for (const auto& card : AcMasterDataCard::GetList()) {
      if (card->star_max == rarity) return card->id;
    }
    return 0;
  }

  static void SetRecycling(float enabled) {
    AcMasterDataAll::List rows = AcMasterDataAll::GetList();
    for (auto& row : rows) {
      if (row->name != "UR_RECYCLE_AVAILABLE") continue;
      // The row is copied before the change, so the record that the old list points to keeps its
      // value.
      auto changed = MakePtr<AcMasterDataAllRecord>(*row);
      changed->param1 = enabled;
      row = changed;
    }
    AcMasterDataAll::Instance()->SetRecords(rows);
  }
};

// Only the copies of a fully broken top-rarity card beyond what its last break needs are spare.
TEST_F(CardRecycleRuleTest, OnlyCopiesBeyondTheLastBreakOfAFullyBrokenUrCardAreSpare) {
  const int ur = FirstCardOf(AcMasterDataCard::RARITY_UR);
  const int sr = FirstCardOf(AcMasterDataCard::RARITY_UR - 1);
  ASSERT_NE(ur, 0);
  ASSERT_NE(sr, 0);
  const int last = AcMasterDataAll::GetLimitBreakMax();
  const int needed = AcMasterDataAll::GetLimitBreakNum(AcMasterDataCard::RARITY_UR, last);
  struct Case {
    int cardId;
    int count;
    int limitBreak;
    bool spare;
  };
  // Each false case departs from the first in one field: count, limit break or rarity.
  const Case cases[] = {
      {ur, needed + 1, last, true},
      {ur, needed, last, false},
      {ur, needed + 1, last - 1, false},
      {sr, needed + 1, last, false},
  };
  for (const Case& c : cases) {
    const structure::CardInfo card{
        .cardId = c.cardId, .count = c.count, .limitBreak = c.limitBreak};
    EXPECT_EQ(IsTargetOfRecycleUR(card), c.spare)
        << c.cardId << " " << c.count << " " << c.limitBreak;
  }
  SetRecycling(0);
  EXPECT_FALSE(IsTargetOfRecycleUR({.cardId = ur, .count = needed + 1, .limitBreak = last}));
}

}  // namespace
}  // namespace varnex

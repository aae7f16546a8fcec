#include "outgame/battlemenu/matching/main_socket_trigger.h"

#include <gtest/gtest.h>

#include "app/game_status.h"
#include "masterdata/arena/arena_match_tables.h"
#include "protocol/message/matching.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"

namespace varnex::Main {
namespace {

using common::BattleType;
using message::PshRankMatch;
using structure::ArenaType;

class MatchRulesTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadMasterData();
    Spawn("components: [AcGameStatus]");
    SetRows<AcMasterDataArenaEnjoyMatch>(
        "id,start,end,title,info,banner_url,stage_list,rule_list\n"
        "5,2020-01-01,2199-12-31,TX_ARENA_FREE_TITLE,TX_ARENA_FREE_INFO,TX_ARENA_FREE_BANNER,1,77");
    // The last two are beyond the rule values: a deck rule, and one that no table should hold.
    SetRows<AcMasterDataArenaCustomRule>("id,type,param\n77,0,20\n77,29,1.5\n77,30,9\n77,-1,4");
  }

  static const std::vector<float>& Values() { return AcGameStatus::Instance()->eventRuleValue; }
};

TEST_F(MatchRulesTest, AnEnjoyMatchAppliesItsArenasRuleValuesOnly) {
  AcGameStatus::Instance()->customRuleValue.at(3) = 2;
  const BattleType type = MainSocketTrigger::PrepareRules(
      PshRankMatch{.arenaType = ArenaType::ARENA_TYPE_ENJOY, .arenaId = 5});
  EXPECT_EQ(type, BattleType::BATTLE_TYPE_ENJOY);
  ASSERT_EQ(Values().size(), 30u);
  EXPECT_EQ(Values()[0], 20);
  EXPECT_EQ(Values()[29], 1.5f);
  EXPECT_EQ(AcGameStatus::Instance()->eventRule->Values(), Values());
  EXPECT_EQ(AcGameStatus::Instance()->customRuleValue.at(3), 0);
}

TEST_F(MatchRulesTest, OtherMatchesAreRankedAndLeaveTheRulesAtZero) {
  AcGameStatus::Instance()->eventRuleValue.at(29) = 7;
  const std::pair<ArenaType, int> pushes[] = {
      {ArenaType::ARENA_TYPE_RANK, 5},
      {ArenaType::ARENA_TYPE_COMPETITION, 5},
      {ArenaType::ARENA_TYPE_CHAT, 5},
      {ArenaType::ARENA_TYPE_ENJOY, 404},
  };
  for (const auto& [arenaType, arenaId] : pushes) {
    const BattleType type =
        MainSocketTrigger::PrepareRules(PshRankMatch{.arenaType = arenaType, .arenaId = arenaId});
    const bool isEnjoy = arenaType == ArenaType::ARENA_TYPE_ENJOY;
    EXPECT_EQ(type, isEnjoy ? BattleType::BATTLE_TYPE_ENJOY : BattleType::BATTLE_TYPE_RANKING);
    EXPECT_EQ(Values(), std::vector<float>(30)) << EnumName(arenaType);
  }
}

}  // namespace
}  // namespace varnex::Main

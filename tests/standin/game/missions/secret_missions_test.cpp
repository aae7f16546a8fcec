// What settled battles add to the secret missions of tables of the test's own, and how the home
// learns of their rewards.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "masterdata/records/rows/mission_rows.h"
#include "protocol/message/battle_finish.h"
#include "protocol/message/mission.h"
#include "protocol/structure/user.h"
#include "standin/game/account.h"
#include "standin/hostile/content_with_rows.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/hostile/relay_host.h"

namespace varnex::standin::hostile {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kKaze = 40;  // an attacker
constexpr int kDefender = 50;
constexpr int kOtherDefender = 90;
constexpr int kGunner = 60;
constexpr int kGems50 = 3;  // of the reward table
constexpr int kTicket = 22;

// Three battles with Kaze; two with any defender.
Path SecretRows(ContentWithRows& content) {
  content.Set<SecretMissionRow>(
      fmt::format("id,start_day,end_day,condition_type,param0,param1,reward00\n"
                  "1,2020-01-06 05:00,2199-12-31,CONDITION_TYPE_HERO_BATTLE_COUNT,3,{},{}\n"
                  "2,2020-01-06 05:00,2199-12-31,CONDITION_TYPE_ROLE_BATTLE_COUNT,2,20,{}\n",
                  kKaze, kGems50, kTicket));
  return content.Folder();
}

class SecretMissions : public testing::Test {
 protected:
  SecretMissions() : m_bed(HostileBed::kStart, SecretRows(m_content)) {}

  // A settled battle of the player's with that hero, the player leading the blue team.
  void Battle(GameClient& player, int heroId) {
    const std::string battleId = fmt::format("b{}", ++m_battles);
    m_bed.Control(fmt::format("room {} {} {}:{},b11:40,b12:40 b13:40,b14:40,b15:40", battleId,
                              player.UserId(), player.UserId(), heroId));
    RelayHost(m_bed, battleId, player.UserId()).End(1, 1, 1);
    const auto answer = player.Ask(message::ReqFinishBattle{
        .roomId = battleId,
        .result = common::BattleResult::BATTLE_RESULT_WIN,
        .score = MakePtr<common::BattleScore>(common::BattleScore{.captureCount = 1}),
        .teamRank = 1});
    ASSERT_EQ(answer.result, packet::Result::SUCCESS) << battleId;
  }

  static std::vector<int> Told(GameClient& player) {
    const auto answer = player.Ask(message::ReqCheckSecretMission{});
    EXPECT_EQ(answer.result, packet::Result::SUCCESS);
    return answer.message ? answer.message->rewardIdList : std::vector<int>{};
  }

  int Money(const GameClient& player) {
    return m_bed.Read([&] { return m_bed.Game().AccountOf(player.UserId()).User().moneyFree; });
  }

  HostileBed& Bed() { return m_bed; }

 private:
  ContentWithRows m_content;
  HostileBed m_bed;
  int m_battles = 0;
};

// The third battle with the hero, not the second, achieves it; its reward is paid with that
// battle and told at the next check alone; battles after it count for nothing more.
TEST_F(SecretMissions, AHerosCountIsPaidAtItsLastBattleAndToldOnce) {
  GameClient& ann = Bed().SignUp("Ann");
  const int before = Money(ann);
  Battle(ann, kKaze);
  Battle(ann, kKaze);
  Battle(ann, kGunner);
  EXPECT_THAT(Told(ann), IsEmpty());
  Battle(ann, kKaze);
  EXPECT_EQ(Money(ann), before + 50);
  EXPECT_THAT(Told(ann), ElementsAre(kGems50));
  EXPECT_THAT(Told(ann), IsEmpty());
  for (int i = 0; i < 3; ++i) Battle(ann, kKaze);
  EXPECT_THAT(Told(ann), IsEmpty());
  EXPECT_EQ(Money(ann), before + 50);
}

// A role's count takes any hero of the role, and each player counts alone.
TEST_F(SecretMissions, ARolesCountTakesEachOfItsHeroesAndEachPlayerAlone) {
  GameClient& ann = Bed().SignUp("Ann");
  GameClient& bob = Bed().SignUp("Bob");
  Battle(ann, kDefender);
  Battle(bob, kDefender);
  EXPECT_THAT(Told(ann), IsEmpty());
  Battle(ann, kOtherDefender);
  EXPECT_THAT(Told(ann), ElementsAre(kTicket));
  EXPECT_THAT(Told(bob), IsEmpty());
}

}  // namespace
}  // namespace varnex::standin::hostile

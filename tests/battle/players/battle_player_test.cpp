/*
 * Checks how kills, assists, team levels, the skill gauge and the best-player choice follow from
 * what the player manager is told. Damage and deaths are passed straight to its static calls, so
 * no attack has to land in the scene. The results are then read back from each hero's player and
 * its score. The manager's state is shared by the whole battle, so within a test the order of
 * reports matters.
 */
#include "battle/players/battle_player.h"

#include "app/audio/audio_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player_manager.h"
#include "protocol/structure/player.h"
#include "support/audio_players.h"
#include "support/battle/battle_fixture.h"
#include "support/master_data.h"

namespace varnex {
namespace {

using battle::ATK_ATTR;
using battle::DEATH_REASON;
using Players = AcBattlePlayerManager;

class BattlePlayerTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // With the own hero this makes four players, three against one; the average at the end of the
    // best-of-team test divides by that four.
    StartBattle({.allies = {{}, {}}, .enemies = {{}}});
  }

  static AttackParam AttackBy(AcBattleObject* owner, ATK_ATTR attr = ATK_ATTR::NORMAL) {
    AttackParam attack;
    attack.owner = owner;
    attack.attr = attr;
    return attack;
  }
};

TEST_F(BattlePlayerTest, AKillLevelsTheTeamAndPaysThoseWhoHelped) {
  Players::OnDamage(Enemy().Hero(), AttackBy(Ally(0).Hero()), 10, false, 100);
  // This ally is on record against the victim only through a HEAL attack, which must not earn an
  // assist.
  Players::OnDamage(Enemy().Hero(), AttackBy(Ally(1).Hero(), ATK_ATTR::HEAL), 10, false, 100);
  Players::OnDamage(Enemy().Hero(), AttackBy(Own().Hero()), 10, false, 100);
  // Read before the death is reported, since the level that the kill brings raises the most life
  // of the whole team, even of an ally without an assist.
  const int maxHp = Ally(1).Hero()->MaxHp();
  EXPECT_EQ(Players::OnDeath(Enemy().Hero(), AttackBy(Own().Hero(), ATK_ATTR::SKILL), false),
            DEATH_REASON::SKILL_ATTACK);

  EXPECT_EQ(PlayerOf(Own()).GetKillCount(), 1);
  EXPECT_EQ(PlayerOf(Enemy()).GetLastKilledUserId(), Own().UserId());
  // The killer dealt damage too, but the kill is not also counted as an assist.
  EXPECT_EQ(PlayerOf(Own()).BattlePlayerScore()->KillAssistCount(), 0);
  EXPECT_EQ(PlayerOf(Ally(0)).BattlePlayerScore()->KillAssistCount(), 1);
  EXPECT_EQ(PlayerOf(Ally(1)).BattlePlayerScore()->KillAssistCount(), 0);
  EXPECT_GT(Ally(1).Hero()->MaxHp(), maxHp);
  EXPECT_EQ(PlayerOf(Enemy()).GetHeroLevel(), 1);
  EXPECT_EQ(Players::GetMvpPlayer(1), Own().BattlePlayer());
}

TEST_F(BattlePlayerTest, AGiantWithABotsIdKillsForNobody) {
  auto& giant = SceneObject::Create("Giant").AddComponent<AcBattleObject>();
  // The giant bears the ally's user id, so crediting by id alone would hand the ally this kill.
  giant.SetObjectInfo(battle::TARGET_TYPE::TITAN, Ally().UserId(), 0, 0);
  AttackParam stamp = AttackBy(&giant);
  stamp.attr2 = battle::ATK_ATTR_2::TITANSTAMP;
  EXPECT_EQ(Players::OnDeath(Enemy().Hero(), stamp, false), DEATH_REASON::TITAN_STAMP);
  EXPECT_EQ(PlayerOf(Ally()).GetKillCount(), 0);
  // No player is credited, yet the victim's opponents still rise from level 1 to 2.
  EXPECT_EQ(PlayerOf(Own()).GetHeroLevel(), 2);

  Players::OnDeath(Own().Hero(), AttackBy(Own().Hero(), ATK_ATTR::SUSPEND_PENALTY), false);
  // A death by suspend penalty gives the other team no level, while the self-caused fall below
  // does.
  EXPECT_EQ(PlayerOf(Enemy()).GetHeroLevel(), 1);
  Players::OnDeath(Own().Hero(), AttackBy(Own().Hero(), ATK_ATTR::FALL), false);
  EXPECT_EQ(PlayerOf(Enemy()).GetHeroLevel(), 2);
}

TEST_F(BattlePlayerTest, AnOutsideGaugeRatioWaitsUntilItCanBeUsedOnce) {
  AcBattlePlayer& player = PlayerOf(Own());
  player.SetIsEnableSpecial(false);
  player.SetExternalSkillGuageIncreasingRatio(2);
  StepFrames(2);
  EXPECT_EQ(player.BattlePlayerSkillGauge()->CurrentValue(), 0);
  player.SetIsEnableSpecial(true);
  StepFrames();
  // Taken after one enabled frame; an equal value two frames later shows that the ratio was spent
  // once and not applied each frame.
  const float gained = player.BattlePlayerSkillGauge()->CurrentValue();
  StepFrames(2);
  EXPECT_GT(gained, 0);
  EXPECT_EQ(player.BattlePlayerSkillGauge()->CurrentValue(), gained);
}

TEST_F(BattlePlayerTest, AnUnregisteredOwnerIsForgotten) {
  // The id is kept first because the control it is read from is destroyed on the next line.
  const int userId = Own().UserId();
  DestroyNow(&Own().Object());
  EXPECT_TRUE(Players::UnregistPlayer(userId));
  EXPECT_FALSE(Players::GetBattlePlayerOwner());
  EXPECT_FALSE(Players::GetBattlePlayerForcus());
  // The group can still be looked up by id after the player is gone.
  EXPECT_EQ(Players::GetGroupIdByUserId(userId), 11);
}

// The best of a team has the highest score, then the most kills, then the lowest room index.
TEST_F(BattlePlayerTest, TheBestOfATeamIsTheHighestScoreThenKillsThenTheFirstSeat) {
  // With only the first weight set, captures alone make the score: 10, 12 and 12. The own hero's 3
  // kills therefore cannot lift it past the allies.
  SetTunable("BT_SCORE_PARAM", {1, 0, 0, 0, 0, 0});
  AcBattlePlayer* const team[] = {&PlayerOf(Own()), &PlayerOf(Ally(0)), &PlayerOf(Ally(1))};
  ASSERT_LT(team[1]->PlayerInfoLink()->playerIndex, team[2]->PlayerInfoLink()->playerIndex);
  const int captures[] = {10, 12, 12};
  const int kills[] = {3, 1, 2};
  for (int i = 0; i < 3; ++i) {
    team[i]->BattlePlayerScore()->AddCaptureCount(captures[i]);
    team[i]->BattlePlayerScore()->AddKillCount(kills[i]);
  }
  EXPECT_EQ(Players::GetMvpPlayer(1).get(), team[2]);
  // Now both allies have 12 captures and 2 kills, so the lower room index decides.
  team[1]->BattlePlayerScore()->AddKillCount(1);
  EXPECT_EQ(Players::GetMvpPlayer(1).get(), team[1]);
  EXPECT_EQ(Players::GetMvpPlayer(5), nullptr);

  // Averages run over both teams.
  SetTunable("BT_SCORE_PARAM", {0, 1, 0, 0, 0, 0});
  // Kills are now 3, 2 and 2 for the team and 0 for the enemy: 7 over 4 players.
  EXPECT_FLOAT_EQ(Players::GetScoreAverageKill(), 7 / 4.0f);
}

// Kills in a row by the own hero call out the second, third, fifth, tenth and fifteenth; a death
// starts the count again. A bot counts its own row but records no best streak here.
TEST_F(BattlePlayerTest, KillsInARowAreCalledOutAtTheirMarks) {
  const auto spoken = [](std::string_view line) {
    return PlayingClip(AcAudioManager::Instance()->AudioJinglePlayers(), line);
  };
  // One entry for each kill in turn; an empty one means that none of the three lines may play, as
  // after the first and fourth.
  const char* const calls[] = {"", "death10", "death20", "", "death30"};
  // The announcer speaks one line at a time.
  ASSERT_TRUE(StepUntil([&] { return spoken("battle_game_start00") == 0; }, 5));
  // Lines still playing from the kill before are stopped first, so a clip found afterwards belongs
  // to this kill.
  for (const char* call : calls) {
    for (const char* line : {"death10", "death20", "death30"})
      AcAudioManager::StopSystemVoice(std::string("vo_sys_battle_enemy_") + line);
    Players::OnDeath(Enemy().Hero(), AttackBy(Own().Hero()), false);
    StepFrames(2);
    for (const char* line : {"death10", "death20", "death30"})
      EXPECT_EQ(spoken(std::string("battle_enemy_") + line), line == std::string_view(call) ? 1 : 0)
          << line << " after " << PlayerOf(Own()).ContinuousKillCount();
  }
  EXPECT_EQ(PlayerOf(Own()).BattlePlayerScore()->ContinuousKillMax(), 5);
  Players::OnDeath(Own().Hero(), AttackBy(Enemy().Hero()), false);
  EXPECT_EQ(PlayerOf(Own()).ContinuousKillCount(), 0);
  EXPECT_EQ(PlayerOf(Enemy()).ContinuousKillCount(), 1);
  EXPECT_EQ(PlayerOf(Enemy()).BattlePlayerScore()->ContinuousKillMax(), 0);
}

}  // namespace
}  // namespace varnex

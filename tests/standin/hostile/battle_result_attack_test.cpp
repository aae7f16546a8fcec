// Battle reports that claim more than the battle held: a win before the relay has seen anything,
// a win that the relay saw lost, counts no battle of that length can hold, and a tournament's
// score and lands out of all bounds.
#include <cmath>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "masterdata/records/packed_tables.h"
#include "protocol/message/battle_finish.h"
#include "protocol/message/score_totals.h"
#include "protocol/structure/mission.h"
#include "protocol/structure/score_totals.h"
#include "protocol/structure/user.h"
#include "standin/game/account.h"
#include "standin/game/battles/admissions.h"
#include "standin/game/battles/settlement.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/hostile/relay_host.h"

namespace varnex::standin::hostile {
namespace {

using namespace message;
using packet::Result;
using enum common::BattleResult;

constexpr const char* kBattle = "forged";

// What a report can pay, as the store keeps it.
struct Paid {
  int battlePoint = 0;
  int win = 0;
  int lose = 0;
  int exp = 0;
  int battleExp = 0;
  auto operator<=>(const Paid&) const = default;
};

ReqFinishBattle ForgedWin(common::BattleScore score = {}) {
  return {.roomId = kBattle,
          .result = BATTLE_RESULT_WIN,
          .score = MakePtr<common::BattleScore>(score),
          .teamRank = 1};
}

// The battle points that a report's counts earn, in four parts each truncated: captures; kills and
// kill assists; assists and the heals by card, by hero action and by hero skill; card and hero
// skill uses and the whole seconds of expanding a land.
int PointsEarned(PackedTables& tables, const common::BattleScore& score) {
  const auto points = [&tables](const char* key, int param, float count) {
    return tables.Figure({key, param}) * count;
  };
  const auto count = [](auto figure) { return static_cast<float>(figure); };
  constexpr const char* kScore = "BT_SCORE_PARAM";
  constexpr const char* kHeal = "BT_SCORE_PARAM_HEAL";
  return static_cast<int>(points(kScore, 1, count(score.captureCount))) +
         static_cast<int>(points(kScore, 2, count(score.killCount)) +
                          points(kScore, 3, count(score.killAssistCount))) +
         static_cast<int>(points(kScore, 3, count(score.assistCount)) +
                          points(kHeal, 1, count(score.cardHealCount)) +
                          points(kHeal, 2, count(score.actionHealCount)) +
                          points(kHeal, 3, count(score.heroSkillHealCount))) +
         static_cast<int>(points(kScore, 6, count(score.cardSkillCount)) +
                          points(kScore, 6, count(score.specialSkillCount)) +
                          points(kScore, 5, std::floor(score.expandingAreaTimeSeconds)));
}

// What a player might honestly have done in 50 seconds, with heals of every kind.
const common::BattleScore kPlayed{.killCount = 4,
                                  .assistCount = 2,
                                  .captureCount = 3,
                                  .cardSkillCount = 5,
                                  .specialSkillCount = 2,
                                  .expandingAreaTimeSeconds = 12.5f,
                                  .killAssistCount = 2,
                                  .cardHealCount = 3,
                                  .actionHealCount = 2,
                                  .heroSkillHealCount = 4};

// Mallory and Ann at the stand-in, each of whom may lead a team against the other.
class HostileBattleResults : public testing::Test {
 protected:
  // A battle that `blue` hosts and leads against Ann's red team, each with two bots.
  void OpenBattle(const std::string& battleId, const GameClient& blue) {
    bed.Control(fmt::format("room {} {} {}:40,b11:40,b12:40 {}:40,b14:40,b15:40", battleId,
                            blue.UserId(), blue.UserId(), ann.UserId()));
  }

  Paid PaidTo(const GameClient& player) {
    return bed.Read([&] {
      const structure::User& user = bed.Game().AccountOf(player.UserId()).User();
      return Paid{user.battlePoint, user.win, user.lose, user.exp, user.battleExp};
    });
  }

  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  GameClient& ann = bed.SignUp("Ann");
};

// Both sides claim the win before the relay has heard a word. Neither report is answered until
// the relay sees the end; without one, both are refused once they have waited, and nothing pays.
TEST_F(HostileBattleResults, AWinClaimedBeforeTheRelayHasSeenAnythingWaitsAndPaysNothing) {
  OpenBattle(kBattle, mallory);
  const Paid before = PaidTo(mallory);
  const int fromMallory = mallory.Send(ForgedWin());
  const int fromAnn = ann.Send(ForgedWin());
  // Both reports are in before the clock moves, however slowly the loopback delivers them.
  mallory.Sync();
  ann.Sync();
  bed.Control(fmt::format("step {}", GameServer::kMostWaitSeconds - 1));
  bed.ExpectServing(ann);
  EXPECT_EQ(PaidTo(mallory), before);

  bed.Control("step 2");
  EXPECT_EQ(mallory.AnswerTo<ReqFinishBattle>(fromMallory).result, Result::ERROR_GAME_ROOM_LOST);
  EXPECT_EQ(ann.AnswerTo<ReqFinishBattle>(fromAnn).result, Result::ERROR_GAME_ROOM_LOST);
  EXPECT_EQ(PaidTo(mallory), before);
  EXPECT_EQ(PaidTo(ann), before);
  bed.ExpectServing(ann);
}

// The relay sees the red team win while both claims wait: Ann's is paid as the win it was,
// Mallory's as the loss, and Mallory's counts only as far as a battle of no length can hold.
TEST_F(HostileBattleResults, TheRelaysEndSettlesWaitingReportsAndBoundsTheirCounts) {
  OpenBattle(kBattle, mallory);
  const Paid before = PaidTo(mallory);
  RelayHost host(bed, kBattle, mallory.UserId());
  const int fromMallory = mallory.Send(
      ForgedWin({.killCount = 9999, .battleScore = 2'000'000'000, .captureCount = 999}));
  const int fromAnn = ann.Send(ForgedWin());
  // Both reports wait before the relay sees the end.
  mallory.Sync();
  ann.Sync();
  host.End(2, 1, 0);

  const auto malloryAnswer = mallory.AnswerTo<ReqFinishBattle>(fromMallory);
  ASSERT_EQ(malloryAnswer.result, Result::SUCCESS);
  const Paid paid = PaidTo(mallory);
  EXPECT_EQ(paid.win, before.win);
  EXPECT_EQ(paid.lose, before.lose + 1);
  EXPECT_LE(malloryAnswer.message->addBattlePoint, 0);
  EXPECT_TRUE(malloryAnswer.message->newTimeReward.empty());
  for (const Ptr<structure::Mission>& mission : malloryAnswer.message->missionResults) {
    EXPECT_LE(mission->add, 3) << mission->missionId;
  }

  const auto annAnswer = ann.AnswerTo<ReqFinishBattle>(fromAnn);
  ASSERT_EQ(annAnswer.result, Result::SUCCESS);
  EXPECT_EQ(annAnswer.message->addBattlePoint, 75);
  EXPECT_EQ(PaidTo(ann).win, before.win + 1);
  bed.ExpectServing(ann);
}

// Reports pipelined while the battle runs wait as one: the latest is settled by the end, once.
TEST_F(HostileBattleResults, PipelinedReportsWaitAsOneAndPayOnce) {
  OpenBattle(kBattle, mallory);
  const Paid before = PaidTo(mallory);
  RelayHost host(bed, kBattle, mallory.UserId());
  int latest = 0;
  for (int report = 0; report < 500; ++report) latest = mallory.Send(ForgedWin());
  // All of them are in before the end: one read after it would be a report of a settled battle.
  mallory.Sync();
  host.End(1, 1, 0);
  EXPECT_EQ(mallory.AnswerTo<ReqFinishBattle>(latest).result, Result::SUCCESS);
  EXPECT_EQ(PaidTo(mallory).win, before.win + 1);
  bed.ExpectServing(ann);
}

// The settled report keeps the lands that the relay saw and a battle score that the bounded
// counts can give, so a tournament's sums stay small; an honest report is kept as it came.
TEST_F(HostileBattleResults, ASettledReportHoldsOnlyWhatTheBattleCould) {
  OpenBattle(kBattle, mallory);
  RelayHost host(bed, kBattle, mallory.UserId());
  bed.Control("step 50");
  host.End(1, 3, 1);
  const Admissions::Battle* battle = bed.Servers().Get<Admissions>().Find(kBattle);
  ASSERT_TRUE(battle && battle->end);
  EXPECT_NEAR(battle->end->seconds, 50, 1);

  ReqFinishBattle forged = ForgedWin({.killCount = 9999,
                                      .assistCount = -4,
                                      .battleScore = 2'000'000'000,
                                      .captureCount = 999,
                                      .cardSkillCount = 9999,
                                      .specialSkillCount = 9999,
                                      .expandingAreaTimeSeconds = 1e30f,
                                      .killAssistCount = 9999,
                                      .cardHealCount = 9999,
                                      .actionHealCount = 9999,
                                      .heroSkillHealCount = 9999});
  forged.result = BATTLE_RESULT_LOSE;
  forged.teamRank = 9;
  forged.blueTeamLandCount = 2'000'000'000;
  forged.redTeamLandCount = -5;
  PackedTables& tables = bed.Game().Tables();
  const ReqFinishBattle settled = SettledReport(tables, *battle, mallory.UserId(), forged);
  EXPECT_EQ(settled.result, BATTLE_RESULT_WIN);
  EXPECT_EQ(settled.blueTeamLandCount, 3);
  EXPECT_EQ(settled.redTeamLandCount, 1);
  EXPECT_EQ(settled.teamRank, 3);
  const common::BattleScore& score = *settled.score;
  // Three enemies, each back every five seconds; a land a second at most.
  EXPECT_THAT(score.killCount, testing::AllOf(testing::Ge(3 * 10), testing::Le(3 * 11)));
  EXPECT_EQ(score.assistCount, 0);
  EXPECT_THAT(score.captureCount, testing::AllOf(testing::Ge(50), testing::Le(51)));
  EXPECT_LE(score.expandingAreaTimeSeconds, 51);
  EXPECT_EQ(score.battleScore, PointsEarned(tables, score));
  EXPECT_LT(int64_t{score.battleScore} * 256, int64_t{1} << 40);

  common::BattleScore honest = kPlayed;
  honest.battleScore = PointsEarned(tables, kPlayed);
  const ReqFinishBattle truthful = SettledReport(tables, *battle, ann.UserId(), ForgedWin(honest));
  EXPECT_EQ(truthful.result, BATTLE_RESULT_LOSE);
  EXPECT_EQ(truthful.teamRank, 1);
  EXPECT_EQ(truthful.score->killCount, 4);
  EXPECT_EQ(truthful.score->battleScore, honest.battleScore);
}

// An honest report, sent once the relay has seen the end, adds every point that its counts earn,
// its heals' too, to the player's totals.
TEST_F(HostileBattleResults, AnHonestReportAddsEveryPointItEarnedToTheTotals) {
  OpenBattle(kBattle, mallory);
  RelayHost host(bed, kBattle, mallory.UserId());
  bed.Control("step 50");
  host.End(2, 1, 3);

  common::BattleScore honest = kPlayed;
  honest.battleScore = PointsEarned(bed.Game().Tables(), kPlayed);
  ASSERT_GT(kPlayed.heroSkillHealCount * bed.Game().Tables().Figure({"BT_SCORE_PARAM_HEAL", 3}), 0);
  ASSERT_EQ(ann.Ask(ForgedWin(honest)).result, Result::SUCCESS);
  const auto totals = ann.Ask(ReqGetBattleScoreTotal{});
  ASSERT_EQ(totals.result, Result::SUCCESS);
  ASSERT_EQ(totals.message->battleScoreTotals.size(), 1u);
  const structure::BattleScoreTotal& total = *totals.message->battleScoreTotals.front();
  EXPECT_EQ(total.battleScore, honest.battleScore);
  EXPECT_EQ(total.heroSkillHealCount, kPlayed.heroSkillHealCount);
}

// Reports that wait for the relay's end, each carrying a field of nearly a megabyte that no
// schema knows: what waits is bounded in all, and a report past the bound is settled at once, as
// one that has waited as long as it may.
TEST_F(HostileBattleResults, WaitingReportsHoldABoundedSize) {
  // Field 2047, length-delimited, of 900,000 bytes.
  Bytes unknown = {0xfa, 0x7f, 0xa0, 0xf7, 0x36};
  unknown.resize(unknown.size() + 900'000, 'x');
  // Each in a battle of its own, which has not ended.
  const auto sendHeavy = [&](GameClient& player) {
    const std::string battleId = fmt::format("heavy{}", player.UserId());
    OpenBattle(battleId, player);
    ReqFinishBattle report = ForgedWin();
    report.roomId = battleId;
    packet::GamePacket envelope{.session = MakePtr<packet::Session>(player.NextSession()),
                                .rpc = MakePtr<packet::Rpc>()};
    envelope.rpc->Set(MakePtr<ReqFinishBattle>(report));
    player.SendWritten(envelope, unknown);
    // The server has read the whole report, and counted it, before the next one is sent.
    player.Sync();
    return envelope.session->reqestId;
  };
  constexpr size_t kWaiting = GameServer::kMostPostponedBytes / 900'000;
  std::vector<std::pair<GameClient*, int>> reports;
  for (size_t player = 0; player < kWaiting + 3; ++player) {
    GameClient& sender = bed.SignUp(fmt::format("Heavy{}", player));
    reports.emplace_back(&sender, sendHeavy(sender));
  }
  // Those past the bound are answered without a step of the clock; the others still wait.
  for (size_t report = kWaiting; report < reports.size(); ++report) {
    auto& [sender, requestId] = reports[report];
    EXPECT_EQ(sender->AnswerTo<ReqFinishBattle>(requestId).result, Result::ERROR_GAME_ROOM_LOST);
  }
  bed.Control(fmt::format("step {}", GameServer::kMostWaitSeconds + 1));
  for (size_t report = 0; report < kWaiting; ++report) {
    auto& [sender, requestId] = reports[report];
    EXPECT_EQ(sender->AnswerTo<ReqFinishBattle>(requestId).result, Result::ERROR_GAME_ROOM_LOST);
  }
  bed.ExpectServing(ann);
}

}  // namespace
}  // namespace varnex::standin::hostile

// The report of an online battle, and what it pays.
#include "masterdata/records/tunable.h"
#include "masterdata/records/tunable_rules.h"
#include "protocol/structure/player.h"
#include "standin/game/battles/admissions.h"
#include "standin/game/battles/battle_reports.h"
#include "standin/game/battles/matchmaker.h"
#include "standin/game/battles/settlement.h"
#include "standin/game/commands.h"
#include "standin/game/ledger.h"
#include "standin/game/rankings/seasons.h"
#include "standin/game/rewards/reward_box.h"

namespace varnex::standin {
namespace {

using message::ReqFinishBattle;
using message::ResFinishBattle;
using structure::BattleRank;
using enum common::BattleResult;
using enum common::BattleType;

// What a player's earlier reports mean for the next one.
struct BattleHistory {
  static constexpr const char* kKind = "battle history";
  auto Fields() { return std::tie(paidRoomIds, energyDay, energyCount, bestRankBySeason); }

  // Oldest first, as ClaimBattle appends at the back and drops from the front.
  std::vector<std::string> paidRoomIds;
  // Ticks of the day on which energyCount was last counted; a different day starts the count from
  // 0 again.
  int64_t energyDay = 0;
  int energyCount = 0;
  // Season id to the highest BattleRank, as an int, that a ranking battle left the player with in
  // that season.
  std::map<int, int> bestRankBySeason;
};

// By player index; empty for a battle that it does not know.
std::vector<bool> BotFlags(const Admissions::Battle* battle) {
  std::vector<bool> flags;
  if (!battle) return flags;
  for (const Ptr<structure::Player>& player : battle->plan.players) {
    // Player indices start at 1 and may come in any order. The list grows to the highest index
    // seen and does not shrink, and an index that no player holds stays false.
    flags.resize(std::max<size_t>(flags.size(), player->playerIndex));
    flags[player->playerIndex - 1] = player->isBot;
  }
  return flags;
}

// Built on first use, because other files add their hooks while their own constants are
// initialised, in no set order between files. It is not deleted, so nothing at exit can find it
// destroyed.
std::vector<BattleReportHook>& Hooks() {
  static auto* const hooks = new std::vector<BattleReportHook>;
  return *hooks;
}

// A battle pays once, for as long as it could be reported.
void ClaimBattle(const Account& me, const std::string& roomId) {
  std::vector<std::string>& paid = me.State<BattleHistory>().paidRoomIds;
  // A second report of the same room is refused here, before anything is paid for it.
  Require(std::ranges::count(paid, roomId) == 0, packet::Result::ERROR_GAME_ROOM_LOST);
  paid.push_back(roomId);
  if (paid.size() > Admissions::kRememberedBattles) paid.erase(paid.begin());
}

// Both checks come before either write, so a refused choice leaves the user's hero and deck as
// they were. Deck ids run from 0 to DeckSlots() - 1.
void TakeMainDeck(const Account& me, const ReqFinishBattle& report) {
  Require(me.Owned().heroes.contains(report.mainHeroId));
  Require(report.mainDeckId >= 0 && report.mainDeckId < me.DeckSlots());
  me.User().mainHeroId = report.mainHeroId;
  me.User().mainDeckNo = report.mainDeckId;
}

// A defeat stops at the foot of the rank, and only the next one leaves it. F and S1 are never left.
int PointsAfterDefeat(PackedTables& tables, int points, int loss) {
  const BattleRank rank = RankOfPoints(tables, points);
  const int foot = FootOfRank(tables, static_cast<int>(rank));
  // With a foot of 100 and a loss of 30, 110 points become 100, not 80. The next defeat starts on
  // the foot itself, so the floor is 0 and the points become 70.
  const bool mayDrop =
      points == foot && rank != BattleRank::BATTLE_RANK_F && rank != BattleRank::BATTLE_RANK_S1;
  return std::max(points - loss, mayDrop ? 0 : foot);
}

void PayBattlePoints(const Account& me, const ReqFinishBattle& report, ResFinishBattle& answer) {
  PackedTables& tables = me.Server().Tables();
  structure::User& user = me.User();
  int points = user.battlePoint;
  if (report.result == BATTLE_RESULT_WIN) {
    // The second figure is a bonus on top of the win for the player ranked first in the team. A
    // draw changes no points.
    points += ToInt(tables.Figure({"BATTLE_POINT_RESULT", 1})) +
              (report.teamRank == 1 ? ToInt(tables.Figure({"BATTLE_POINT_RESULT", 2})) : 0);
  } else if (report.result == BATTLE_RESULT_LOSE) {
    points = PointsAfterDefeat(tables, points, ToInt(tables.Figure({"BATTLE_POINT_RESULT", 3})));
  }
  // The exchange stores the new total and hands back the old one, so the answer carries the change
  // really made: a defeat held at the foot from 110 to 100 reports -10.
  answer.addBattlePoint = points - std::exchange(user.battlePoint, points);

  const BattleRank rank = RankOfPoints(tables, points);
  // These comparisons need the ranks from before the battle, so the user's rank and both bests are
  // overwritten only after them.
  if (rank > user.battleRank) answer.rankResult = ResFinishBattle::RankResult::Up;
  if (rank < user.battleRank) answer.rankResult = ResFinishBattle::RankResult::Down;
  // A season without an entry starts at 0.
  int& seasonBest = me.State<BattleHistory>().bestRankBySeason[OpenSeasonId(me.Server())];
  answer.isMostRankUp = rank > user.mostBattleRank;
  // Regaining a rank already reached this season is a rank up but no season best: with a season
  // best of 5, falling to 4 and climbing back to 5 leaves this false.
  answer.isMostSeasonRankUp = rank > user.battleRank && static_cast<int>(rank) > seasonBest;
  seasonBest = std::max(seasonBest, static_cast<int>(rank));
  user.mostBattleRank = std::max(user.mostBattleRank, rank);
  user.battleRank = rank;
}

void CountBattle(const Account& me, common::BattleResult result) {
  structure::User& user = me.User();
  const bool hasWon = result == BATTLE_RESULT_WIN;
  user.win += hasWon;
  user.lose += result == BATTLE_RESULT_LOSE;
  user.draw += result == BATTLE_RESULT_DRAW;
  PackedTables& tables = me.Server().Tables();
  // Read before the experience is added, since the level rewards are paid from this level on.
  const int levelBefore = me.Level().level;
  user.exp += ToInt(tables.Figure({"BATTLE_ACCOUNT_EXP", 1}) +
                    (hasWon ? tables.Figure({"BATTLE_ACCOUNT_EXP", 2}) : 0));
  // The answer names no levels; the rewards wait in the box all the same.
  PayLevelRewards(me, levelBefore);
}

void PayCardEnergy(const Account& me, bool hasWon, ResFinishBattle& answer) {
  PackedTables& tables = me.Server().Tables();
  BattleHistory& history = me.State<BattleHistory>();
  const int64_t today = me.Server().Date().Date().Ticks();
  // Stores today and compares the day that was there before, so the first battle of another day
  // clears the count.
  if (std::exchange(history.energyDay, today) != today) history.energyCount = 0;
  // With a limit of 10, the eleventh battle of a day earns no energy and leaves the count at 10,
  // which the answer still reports.
  if (history.energyCount < ToInt(tables.Figure({"REWARD_CARD_ENERGY", 2}))) {
    ++history.energyCount;
    const float energy = tables.Figure({"REWARD_CARD_ENERGY", 1});
    // Anything but a win, a draw included, earns half.
    const int earned = ToInt(hasWon ? energy : energy / 2);
    // Card energy is card experience, which the Prime pass raises.
    answer.rewardCardEnergy = earned + me.PrimeCardExpBonus(earned);
    me.User().battleExp += answer.rewardCardEnergy;
  }
  answer.rewardCardEnergyCount = history.energyCount;
}

// Params count from 1 and grades from 0, so the weight of param 1 belongs to grade 0.
int DrawChipGrade(GameServer& server) {
  std::array<float, kTunableParams> weights{};
  for (int param = 1; param <= kTunableParams; ++param)
    weights.at(param - 1) = server.Tables().Figure({"REWARD_DATA_WEIGHTS", param});
  float roll = server.Dice().Range(0.0f, std::reduce(weights.begin(), weights.end()));
  for (int grade = 0; grade < std::ssize(weights); ++grade) {
    // With weights 50, 30 and 20, a roll of 60 leaves 10 after grade 0 and -20 after grade 1, so
    // grade 1 is drawn.
    roll -= weights[grade];
    if (roll <= 0) return grade;
  }
  // Reached only if float rounding leaves a remainder above 0 after the last weight.
  return 0;
}

void PayBattle(const Account& me, const ReqFinishBattle& report, ResFinishBattle& answer) {
  const bool hasWon = report.result == BATTLE_RESULT_WIN;
  CountBattle(me, report.result);
  PayCardEnergy(me, hasWon, answer);
  // Comes before the early return, as a defeat moves battle points too; only the chip needs a win.
  if (report.battleType == BATTLE_TYPE_RANKING) PayBattlePoints(me, report, answer);
  if (!hasWon || report.battleType == BATTLE_TYPE_COMPETITION) return;
  const auto obtainBy = structure::TimeReward::ObtainBy::Battle;
  // Where the ledger gives back no chip, the answer lists none.
  if (const auto chip = Ledger(me).AddChip(DrawChipGrade(me.Server()), obtainBy)) {
    answer.newTimeReward.push_back(chip);
  }
}

// A report is believed only of a battle that the relay opened with the caller in it, in the
// room's own mode. It waits for the relay to see the end, which is what settles it.
const Admissions::Battle& PlayedBattle(const Call& call, const ReqFinishBattle& report) {
  constexpr auto kNotPlayed = packet::Result::ERROR_GAME_ROOM_LOST;
  const Admissions::Battle* battle = call.server.Host().Get<Admissions>().Find(report.roomId);
  Require(battle != nullptr, kNotPlayed);
  Require(Admissions::GroupOf(*battle, call.userId) != 0, kNotPlayed);
  const common::BattleType mode = battle->plan.battleType;
  Require(report.battleType == mode, kNotPlayed);
  Require(report.isCustomBattle == (mode == BATTLE_TYPE_CUSTOM), kNotPlayed);
  WaitFor(call, battle->end.has_value());
  // Settling the report needs the end, so a battle that still has none after the wait is refused.
  Require(battle->end.has_value(), kNotPlayed);
  return *battle;
}

// A watcher earns nothing, but still names a battle that it was let into.
void RequireWatched(const Call& call, const ReqFinishBattle& report) {
  const Admissions::Battle* battle = call.server.Host().Get<Admissions>().Find(report.roomId);
  const bool isLetIn = battle && (Admissions::IsAudience(*battle, call.userId) ||
                                  Admissions::GroupOf(*battle, call.userId) != 0);
  // The matchmaker also remembers matched battles whose rooms have closed, so this can still pass
  // where Admissions finds no battle.
  Require(isLetIn || call.server.Host().Get<Matchmaker>().IsMatched(report.roomId, call.userId),
          packet::Result::ERROR_GAME_ROOM_LOST);
}

void FinishBattle(const Call& call, const ReqFinishBattle& report, ResFinishBattle& answer) {
  const Account me = call.Me();
  // Filled for watchers as well as players, before the battle is checked, so an unknown room gives
  // an empty list here.
  answer.isAiPlayers = BotFlags(call.server.Host().Get<Admissions>().Find(report.roomId));
  if (report.isAudience) {
    RequireWatched(call, report);
  } else {
    Require(report.result != BATTLE_RESULT_NONE && report.score);
    const Admissions::Battle& battle = PlayedBattle(call, report);
    // Pay and hooks work from the settled report; only the choice of main hero and deck is taken
    // from what the client sent.
    const ReqFinishBattle settled = SettledReport(call.server.Tables(), battle, me.Id(), report);
    // Claimed ahead of every payment, and for custom battles too, so that the hooks run once for
    // each battle a player reports.
    ClaimBattle(me, battle.plan.battleId);
    if (report.isUpdateMainDeckHero) TakeMainDeck(me, report);
    if (battle.plan.battleType != BATTLE_TYPE_CUSTOM) PayBattle(me, settled, answer);
    for (const BattleReportHook hook : Hooks()) hook(me, settled, answer);
  }
  // Taken last, so that the record includes what the payment and the hooks changed.
  answer.user = me.UserRecord();
}

const bool kRegistered = Handle(FinishBattle);

}  // namespace

// Returns true so that a file can register its hook in the initialiser of a constant, chained with
// Handle by &&. Hooks run in the order they were added, and one added twice runs twice.
bool OnBattleReported(BattleReportHook hook) {
  Hooks().push_back(hook);
  return true;
}

}  // namespace varnex::standin

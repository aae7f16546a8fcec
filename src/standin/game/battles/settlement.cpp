#include "standin/game/battles/settlement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include "masterdata/records/packed_tables.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/player.h"
#include "standin/game/battles/play_limits.h"

namespace varnex::standin {
namespace {

using enum common::BattleResult;

// Nobody takes a land in less; the real capture takes several times as long.
constexpr double kShortestCaptureSeconds = 1;
// Nobody uses a skill, heals or changes form more often.
constexpr double kShortestSkillSeconds = 0.5;
// Every device holds another's hero to this speed, some ten times the fastest that a hero went in
// the snapshots of whole battles (11 a second), so no hero goes farther in a second of game time.
constexpr float kFastestMoveSpeed = 100;

struct Limits {
  int deaths = 0;
  // The deaths that the player's own device told the relay of its hero, which every other device
  // saw: a report claims no fewer.
  int seenDeaths = 0;
  // The deaths of the other team's heroes that a player may have had a hand in, as killer or as
  // helper, each once.
  int enemyDeaths = 0;
  // A helper is paid for each of its buffs on the killer and debuffs on the one who fell, so
  // several times for one death.
  int assists = 0;
  int captures = 0;
  // Card and hero skill uses, by the deck's cooldowns and the skill gauge's charge in the battle's
  // game time.
  int cardSkills = 0;
  int heroSkills = 0;
  // Heals, hero actions and attribute changes, by what the kit can make of them.
  int cardHeals = 0;
  int actionHeals = 0;
  int heroSkillHeals = 0;
  int heroActions = 0;
  int attributeChanges = 0;
  // The damage that the player's hero dealt and took, as the HP that its victims and it could
  // lose, and the power of those hits, as the relay heard the devices that drive their victims
  // tell them; the HP that the player's heals could give back. Unbounded where the relay saw
  // nothing of the battle.
  int sentDamage = std::numeric_limits<int>::max();
  int sentPower = std::numeric_limits<int>::max();
  int receivedDamage = std::numeric_limits<int>::max();
  int receivedPower = std::numeric_limits<int>::max();
  int healing = std::numeric_limits<int>::max();
  // Uses of any kind by the battle's length alone, where the relay saw nothing of the battle.
  int skills = 0;
  // The battle's game time.
  float seconds = 0;
};

// The battle's length at its game speed, as each device's time runs by its rules.
double GameSecondsOf(const Admissions::Battle& battle) {
  const double seconds = std::max(0.0, battle.end->seconds);
  return battle.plan.clock ? seconds * battle.plan.clock->speed : seconds;
}

const structure::Player* SeatOf(const Admissions::Battle& battle, int userId) {
  for (const Ptr<structure::Player>& player : battle.plan.players) {
    if (player->user && player->user->userId == userId) return player.get();
  }
  return nullptr;
}

// What the relay saw of a hero, or nothing where it saw nothing of the hero.
SeenPlay::Hero SeenOf(const Admissions::Battle& battle, int userId) {
  if (!battle.end->seen) return {};
  const auto seen = battle.end->seen->heroes.find(userId);
  return seen == battle.end->seen->heroes.end() ? SeenPlay::Hero{} : seen->second;
}

// Sums and multiples of HP stop far past the most that a count holds, before they could go round;
// so does the HP of a hero whose life the tables do not know.
constexpr int64_t kMostHp = std::numeric_limits<int64_t>::max() / 4;

int64_t SumOf(int64_t a, int64_t b) {
  return std::min(kMostHp, std::min(kMostHp, a) + std::min(kMostHp, b));
}

int64_t TimesOf(int64_t hp, int64_t times) { return hp > kMostHp / times ? kMostHp : hp * times; }

int Saturated(int64_t points) {
  return static_cast<int>(std::clamp<int64_t>(points, 0, std::numeric_limits<int>::max()));
}

// How much HP the heroes of a battle could lose and take back, by the tables and what the relay
// saw. A hero starts each of its lives full and ends it with no less than nothing, and takes back
// no more than it has lost and what a rise of its most life leaves free, so over the battle it
// takes back at most its lives' most life more than it loses, and loses at most as much more than
// it takes back. What it loses comes of the hits that the device that drives it tells, and what it
// takes back of its team's heals, which no device tells in full (a heal over time, a drain and the
// like are worked out on each device); so a hero is held to lose no more than its lives' life and
// its team's, which the tables give, and neither the device that drives it (its player's, or the
// host's for a bot) nor another can raise but by the deaths that it tells, no more than the
// battle's length holds.
class Lifelines {
 public:
  Lifelines(PackedTables& tables, const Admissions::Battle& battle) {
    const double respawn = std::max(1.0f, tables.Figure({"HR_RESPAWN_TIME", 1}));
    // A hero waits out its respawn in game time, which a fast game speed runs faster.
    const double seconds = std::max({0.0, battle.end->seconds, GameSecondsOf(battle)});
    const int mostLives = ToInt(std::floor(seconds / respawn)) + 1;
    for (const Ptr<structure::Player>& player : battle.plan.players) {
      if (!player->user) continue;
      const SeenPlay::Hero seen = SeenOf(battle, player->user->userId);
      const std::optional<int64_t> life = PlayLimits::MostLife(tables, battle.plan, *player);
      const int lives = std::min(seen.deaths, mostLives - 1) + 1;
      m_heroes[player->user->userId] = {.group = player->groupId,
                                        .livesLife = life ? TimesOf(*life, lives) : kMostHp,
                                        .took = seen.receivedDamage};
    }
  }

  // The HP that the hero lost at most, as the hits on it were told and the lives allow.
  int64_t Lost(int userId) const {
    const auto hero = m_heroes.find(userId);
    if (hero == m_heroes.end()) return 0;
    int64_t most = hero->second.livesLife;
    for (const auto& [mateId, mate] : m_heroes) {
      if (mate.group == hero->second.group) most = SumOf(most, mate.livesLife);
    }
    return std::min(hero->second.took, most);
  }

  // The HP that the heroes of the player's team could take back: what each could lose and its
  // lives' life.
  int64_t TakenBack(int userId) const {
    const auto player = m_heroes.find(userId);
    if (player == m_heroes.end()) return kMostHp;
    int64_t most = 0;
    for (const auto& [mateId, mate] : m_heroes) {
      if (mate.group == player->second.group)
        most = SumOf(most, SumOf(mate.livesLife, Lost(mateId)));
    }
    return most;
  }

  // The HP that the player's hero could take off itself: its lives' life and all that it could
  // take back.
  int64_t SelfLost(int userId) const {
    const auto player = m_heroes.find(userId);
    if (player == m_heroes.end()) return kMostHp;
    return SumOf(player->second.livesLife, TakenBack(userId));
  }

 private:
  struct Hero {
    int group = 0;
    int64_t livesLife = 0;
    int64_t took = 0;
  };

  std::map<int, Hero> m_heroes;
};

// Where the relay saw the battle, a hero's kills and assists come only of the deaths of the other
// team's heroes that their devices told, and its captures only of those that the host told it was
// in and the lands that its own device began to take; the rest by the battle's length.
Limits LimitsOf(PackedTables& tables, const Admissions::Battle& battle, int userId, int group) {
  const double seconds = std::max(0.0, battle.end->seconds);
  const double respawn = std::max(1.0f, tables.Figure({"HR_RESPAWN_TIME", 1}));
  int enemies = 0;
  for (const Ptr<structure::Player>& player : battle.plan.players) {
    enemies += player->groupId != group;
  }
  const int lives = ToInt(std::floor(seconds / respawn)) + 1;
  const int skills = ToInt(std::floor(seconds / kShortestSkillSeconds)) + 1;
  Limits limits{.deaths = lives,
                .enemyDeaths = enemies * lives,
                .assists = enemies * lives,
                .captures = ToInt(std::floor(seconds / kShortestCaptureSeconds)) + 1,
                .cardSkills = skills,
                .heroSkills = skills,
                .cardHeals = skills,
                .actionHeals = skills,
                .heroSkillHeals = skills,
                .heroActions = skills,
                .attributeChanges = skills,
                .skills = skills,
                .seconds = static_cast<float>(seconds)};
  if (!battle.end->seen) return limits;
  const double gameSeconds = GameSecondsOf(battle);
  limits.seconds = static_cast<float>(gameSeconds);
  int64_t perDeath = 0;
  if (const structure::Player* seat = SeatOf(battle, userId)) {
    perDeath = PlayLimits::AssistsPerDeath(tables, *seat, gameSeconds, kShortestSkillSeconds);
    limits.cardSkills =
        std::min(skills, PlayLimits::DeckUses(tables, *seat, gameSeconds, kShortestSkillSeconds));
    limits.heroSkills = std::min(
        skills,
        PlayLimits::HeroSkillUses(tables, battle.plan, *seat, gameSeconds).value_or(skills));
    const auto bound = [&](int& limit, int most) { limit = std::min(limit, most); };
    bound(limits.cardHeals,
          PlayLimits::CardHeals(tables, battle.plan, *seat, gameSeconds, kShortestSkillSeconds));
    bound(limits.actionHeals,
          PlayLimits::ActionHeals(tables, battle.plan, *seat, gameSeconds, kShortestSkillSeconds));
    bound(limits.heroSkillHeals, PlayLimits::HeroSkillHeals(tables, battle.plan, *seat, gameSeconds,
                                                            kShortestSkillSeconds));
    bound(limits.heroActions,
          PlayLimits::HeroActions(tables, *seat, gameSeconds, kShortestSkillSeconds));
    bound(limits.attributeChanges,
          PlayLimits::AttributeChanges(tables, *seat, gameSeconds, kShortestSkillSeconds));
  }
  int seenDeaths = 0;
  for (const auto& [heroId, hero] : battle.end->seen->heroes) {
    if (hero.group != 0 && hero.group != group) seenDeaths += hero.deaths;
  }
  limits.enemyDeaths = std::min(limits.enemyDeaths, seenDeaths);
  // An assist is paid for a death of the other team's, once for each buff of the player's on the
  // killer and each debuff on the one who fell.
  limits.assists = static_cast<int>(
      std::min<int64_t>(std::numeric_limits<int>::max(), int64_t{limits.enemyDeaths} * perDeath));
  const SeenPlay::Hero seen = SeenOf(battle, userId);
  limits.captures = std::min(limits.captures, seen.captures);
  // A hit deals no more HP than its victim could lose; its power is as its victim's device told.
  const Lifelines lifelines(tables, battle);
  int64_t dealt = 0;
  int64_t power = 0;
  for (const auto& [victim, hits] : seen.sentDamage) {
    dealt = SumOf(dealt, std::min(hits, lifelines.Lost(victim)));
    power = SumOf(power, hits);
  }
  // The power of a hit on itself is at most ten times the life that it takes, as the stall's
  // penalty's is.
  constexpr int64_t kMostPowerPerLife = 10;
  const int64_t selfLost = lifelines.SelfLost(userId);
  limits.sentDamage = Saturated(SumOf(dealt, std::min(seen.selfDamage, selfLost)));
  limits.sentPower =
      Saturated(SumOf(power, std::min(seen.selfDamage, TimesOf(selfLost, kMostPowerPerLife))));
  limits.receivedDamage = Saturated(lifelines.Lost(userId));
  limits.receivedPower = Saturated(seen.receivedDamage);
  limits.healing = Saturated(lifelines.TakenBack(userId));
  limits.seenDeaths = std::min(limits.deaths, seen.ownDeaths);
  return limits;
}

void Bound(int& count, int most) { count = std::clamp(count, 0, most); }
void Bound(float& seconds, float most) {
  seconds = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, most) : 0;
}

void BoundScore(PackedTables& tables, const Limits& limits, common::BattleScore& score) {
  for (int* count : {&score.killCount, &score.killAssistCount, &score.continuousKillMax}) {
    Bound(*count, limits.enemyDeaths);
  }
  Bound(score.assistCount, limits.assists);
  score.deathCount = std::clamp(score.deathCount, limits.seenDeaths, limits.deaths);
  Bound(score.captureCount, limits.captures);
  Bound(score.cardSkillCount, limits.cardSkills);
  Bound(score.specialSkillCount, limits.heroSkills);
  Bound(score.heroActionCount, limits.heroActions);
  Bound(score.changeAttrCount, limits.attributeChanges);
  Bound(score.cardHealCount, limits.cardHeals);
  Bound(score.actionHealCount, limits.actionHeals);
  Bound(score.heroSkillHealCount, limits.heroSkillHeals);
  for (float* seconds :
       {&score.expandingAreaTimeSeconds, &score.stayLandAreaTime, &score.stayRespawnAreaTime}) {
    Bound(*seconds, limits.seconds);
  }
  // The raw distance takes in warps and respawns too, and no record keeps it.
  Bound(score.movingDistance, kFastestMoveSpeed * limits.seconds);
  Bound(score.movingDistanceRaw, std::numeric_limits<float>::max());
  // Hits and heals take HP away or give it back; none takes away less than nothing. A hit deals
  // no more than its power, which the victim's device tells every other, nor more HP than the
  // victim could lose; heals give back no more than the player's team could lose and its lives
  // leave free.
  Bound(score.sentDamage, std::min(limits.sentDamage, limits.sentPower));
  Bound(score.sentDamageRaw, limits.sentPower);
  Bound(score.receivedDamage, std::min(limits.receivedDamage, limits.receivedPower));
  Bound(score.receivedDamageRaw, limits.receivedPower);
  Bound(score.heal, limits.healing);
  Bound(score.battleScore, BattleScoreOf(tables, score));
}

int TeamSize(const Admissions::Battle& battle, int group) {
  return static_cast<int>(std::ranges::count_if(
      battle.plan.players, [group](const auto& player) { return player->groupId == group; }));
}

// A team mate is ahead by a higher battle score, then more kills, then a lower player index, as
// each device ranks its player. The player's figures are its settled report's, and a mate's the
// latest score that its device told the room, settled in the same way; a mate whose index the plan
// does not give is not ahead by index.
int RankByRelay(PackedTables& tables, const Admissions::Battle& battle,
                const structure::Player& player, const common::BattleScore& score) {
  if (!battle.end->seen) return 1;
  const auto indexOf = [&battle](int userId) {
    for (const Ptr<structure::Player>& each : battle.plan.players) {
      if (each->user && each->user->userId == userId) return each->playerIndex;
    }
    return std::numeric_limits<int>::max();
  };
  const int userId = player.user->userId;
  int rank = 1;
  for (const auto& [mateId, mate] : battle.end->seen->heroes) {
    if (mateId == userId || mate.group != player.groupId || !mate.score) continue;
    common::BattleScore told = *mate.score;
    BoundScore(tables, LimitsOf(tables, battle, mateId, mate.group), told);
    const auto standing = [](const common::BattleScore& of, int index) {
      return std::tuple(of.battleScore, of.killCount, -index);
    };
    rank += standing(told, indexOf(mateId)) > standing(score, player.playerIndex);
  }
  return rank;
}

}  // namespace

int BattleScoreOf(PackedTables& tables, const common::BattleScore& score) {
  const auto weights = [&tables](int param) { return tables.Figure({"BT_SCORE_PARAM", param}); };
  const auto heal = [&tables](int param) { return tables.Figure({"BT_SCORE_PARAM_HEAL", param}); };
  const auto real = [](int count) { return static_cast<float>(count); };
  const int64_t total =
      int64_t{ToInt(weights(1) * real(score.captureCount))} +
      ToInt(weights(2) * real(score.killCount) + weights(3) * real(score.killAssistCount)) +
      ToInt(weights(3) * real(score.assistCount) + heal(1) * real(score.cardHealCount) +
            heal(2) * real(score.actionHealCount) + heal(3) * real(score.heroSkillHealCount)) +
      ToInt(weights(6) * real(score.cardSkillCount) + weights(6) * real(score.specialSkillCount) +
            weights(5) * std::floor(score.expandingAreaTimeSeconds));
  return ToInt(static_cast<double>(total));
}

int ToldCaptures(PackedTables& tables, const Admissions::Battle& battle, int userId) {
  const SeenPlay::Hero seen = SeenOf(battle, userId);
  if (!seen.score) return 0;
  common::BattleScore told = *seen.score;
  BoundScore(tables, LimitsOf(tables, battle, userId, seen.group), told);
  return told.captureCount;
}

message::ReqFinishBattle SettledReport(PackedTables& tables, const Admissions::Battle& battle,
                                       int userId, const message::ReqFinishBattle& report) {
  const Admissions::End& end = *battle.end;
  const structure::Player& player = *SeatOf(battle, userId);
  message::ReqFinishBattle settled = report;
  settled.result = end.winner == 0                ? BATTLE_RESULT_DRAW
                   : end.winner == player.groupId ? BATTLE_RESULT_WIN
                                                  : BATTLE_RESULT_LOSE;
  // A rank that no team has claims nothing.
  const int teamSize = TeamSize(battle, player.groupId);
  if (report.teamRank < 1 || report.teamRank > teamSize) settled.teamRank = teamSize;
  if (battle.plan.stageId != 0) settled.stageId = battle.plan.stageId;
  settled.blueTeamLandCount = end.blueLands;
  settled.redTeamLandCount = end.redLands;
  if (player.heroInfo && player.heroInfo->heroId > 0) settled.useHeroId = player.heroInfo->heroId;
  settled.score = MakePtr<common::BattleScore>(*report.score);
  const Limits limits = LimitsOf(tables, battle, userId, player.groupId);
  BoundScore(tables, limits, *settled.score);
  // Each card's uses as its cooldown lets them, of the player's own deck only.
  const double gameSeconds = GameSecondsOf(battle);
  for (Ptr<message::ReqFinishBattle::Card>* card :
       {&settled.card1, &settled.card2, &settled.card3, &settled.card4}) {
    if (!*card) continue;
    *card = MakePtr<message::ReqFinishBattle::Card>(**card);
    const int most = battle.end->seen ? PlayLimits::CardUses(tables, player, (*card)->cardId,
                                                             gameSeconds, kShortestSkillSeconds)
                                      : limits.skills;
    Bound((*card)->useCount, most);
  }
  // No better than the mates' scores that the room heard make it.
  settled.teamRank =
      std::max(settled.teamRank, RankByRelay(tables, battle, player, *settled.score));
  return settled;
}

}  // namespace varnex::standin

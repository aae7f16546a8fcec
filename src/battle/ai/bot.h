#pragma once

#include <functional>
#include <optional>

#include "battle/ai/ai_utility.h"
#include "battle/ai/battle_ai_param.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/stage/land/stage_land.h"

namespace varnex::bots {

// Whose a land or a hero is, as a bot sees it.
enum class Side { Any, Friend, Enemy, Free };

using PlayerTest = std::function<bool(const AcBattlePlayer&)>;

// Storage that a task reuses from one evaluation to the next.
struct Scratch {
  NavPath path;
  BattlePlayerList players;
  StageLandList lands;
};

// The battle as one hero sees it, for the length of one evaluation of a task. Heroes and lands
// share ids, so objects are compared by identity. A returned list lasts until the next of its type.
class Bot {
 public:
  // The blackboard must be valid.
  Bot(BtVarBattleAiParam& board, Scratch& scratch);

  Vec3 Position() const { return hero.Position(); }
  int GroupOf(Side side) const;
  bool IsOn(Side side, int groupId) const { return side == Side::Any || groupId == GroupOf(side); }
  bool IsSelf(const AcBattlePlayer& other) const { return other.Id() == hero.Id(); }
  bool IsMate(const AcBattlePlayer& other) const {
    return other.IsGroupId(group) && !IsSelf(other);
  }
  bool IsEnemy(const AcBattlePlayer& other) const { return IsOn(Side::Enemy, other.GroupId()); }
  bool IsTargetOf(const AcBattlePlayer& other) const;

  // Each is null unless the target is of that kind.
  AcBattleObject* Target() const { return control.TargetObj(); }
  AcStageLand* TargetLand() const;
  Ptr<AcBattlePlayer> TargetPlayer() const;
  // A hero of the team that opposes `groupId`, or of any team for 0.
  Ptr<AcBattlePlayer> TargetEnemyOf(int groupId) const;

  // Numbers count from 1. `OwnBase` is null too for a hero that is neither blue nor red.
  AcStageLand* Base(int baseNo) const;
  AcStageLand* OwnBase(int baseNo) const;
  Ptr<AcBattlePlayer> Member(Side side, int number) const;

  // Walking distances. A hero must be reachable; a land that is not merely counts as far away.
  std::optional<float> Walk(Vec3 from, Vec3 to) const;
  std::optional<float> WalkTo(const AcBattleObject& object) const;
  std::optional<float> WalkToward(const AcStageLand& land) const;
  // None also for a walk longer than `range`.
  std::optional<float> WalkWithin(Vec3 from, Vec3 to, float range) const;
  const BattlePlayerList& PlayersNear(Vec3 center, float range) const;
  const StageLandList& LandsNear(Vec3 center, float range) const;
  int CountPlayersNear(Vec3 center, float range, const PlayerTest& test) const;
  bool IsLandNear(Vec3 center, float range, int owner) const;

  const BattlePlayerList& Living(Side side) const;
  const StageLandList& Lands(Side side) const;
  // The first of that side's lands in which the object stands.
  AcStageLand* LandHolding(const AcBattleObject* object, Side side) const;
  // Whether the object stands in that land; false without either.
  bool IsInStageLand(const AcBattleObject* object, EStageLandId landId) const;
  // Whether a living hero of the bot's team, or with `reverse` of the other, is within `range` of
  // the land on the ground. False without the land.
  bool IsInStageLandRangeHero(EStageLandId landId, float range, bool reverse) const;

  // Null means staying where it is. Refused during a card skill, and for an invisible object.
  bool SetTarget(AcBattleObject* object) const;
  // The same, but nothing to go for is a failure.
  bool GoFor(AcBattleObject* object) const { return object && SetTarget(object); }
  bool GoFor(const Ptr<AcBattlePlayer>& other) const;
  void EquipCard(int slotNo) const;

  BtVarBattleAiParam& board;
  AcBattleHeroControl& control;
  AcBattleHero& hero;
  AcBattlePlayer& player;
  const int group;

 private:
  std::optional<float> Measure(Vec3 from, Vec3 to, bool mustArrive) const;

  Scratch& m_scratch;
};

// It exists, lives and can be seen.
bool IsValidTarget(const AcBattleObject* targetObject);
// Null unless the object is a hero.
Ptr<AcBattlePlayer> PlayerOf(const AcBattleObject* object);

// The candidate of the lowest cost, and of equals the first. One without a cost is passed over.
template <class List, class Cost>
typename List::value_type Cheapest(const List& candidates, Cost costOf) {
  typename List::value_type best;
  decltype(costOf(*best)) lowest;
  for (const auto& candidate : candidates) {
    const auto cost = costOf(*candidate);
    if (!cost || (lowest && !(*cost < *lowest))) continue;
    best = candidate;
    lowest = cost;
  }
  return best;
}

}  // namespace varnex::bots

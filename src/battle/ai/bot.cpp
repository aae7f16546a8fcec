/*
 * Answers a task's questions about the battle from one hero's standpoint, and passes its decisions
 * on to the controller. Sides are turned into group ids by GroupOf, walks are measured with the
 * hero's own area mask, and lists are filled into the task's Scratch. SetTarget, GoFor and
 * EquipCard are the calls that act on the battle; the rest only read it, apart from that scratch
 * storage.
 */
#include "battle/ai/bot.h"

#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_notices.h"
#include "battle/rules/queries/hero_queries.h"
#include "battle/rules/queries/target_queries.h"
#include "battle/rules/queries/teams.h"

namespace varnex::bots {

// The members are initialised in the order of their declaration, which matters here: hero and
// player come from control, and group from hero.
Bot::Bot(BtVarBattleAiParam& board, Scratch& scratch)
    : board(board),
      control(*board.BattleHeroControlLink),
      hero(*control.Hero()),
      player(*control.BattlePlayer()),
      group(hero.GroupId()),
      m_scratch(scratch) {}

// Any yields None, so Lands and IsOn deal with Any before they come here.
int Bot::GroupOf(Side side) const {
  if (side == Side::Friend) return group;
  if (side == Side::Enemy) return AcBattleUtility::GetGroupIdInverse(group);
  return static_cast<int>(side == Side::Free ? EGroupId::Free : EGroupId::None);
}

bool Bot::IsTargetOf(const AcBattlePlayer& other) const {
  return other.GetTargetBattleObject() == &hero;
}

AcStageLand* Bot::TargetLand() const { return dynamic_cast<AcStageLand*>(Target()); }

Ptr<AcBattlePlayer> Bot::TargetPlayer() const { return PlayerOf(Target()); }

Ptr<AcBattlePlayer> Bot::TargetEnemyOf(int groupId) const {
  return PlayerOf(
      AcBattleUtility::CheckTarget(Target(), battle::TARGET_TYPE::PLAYER, groupId, true));
}

AcStageLand* Bot::Base(int baseNo) const {
  const EStageLandId id = AcAIUtility::BaseNoToLandId(group, baseNo);
  // Numbers outside the range end here instead of being looked up as a land.
  if (id == EStageLandId::None) return nullptr;
  return AcBattleController::GetLandPoint(static_cast<int>(id));
}

AcStageLand* Bot::OwnBase(int baseNo) const {
  return AcBattleUtility::IsGroupIdRedOrBlue(group) ? Base(baseNo) : nullptr;
}

Ptr<AcBattlePlayer> Bot::Member(Side side, int number) const {
  // Trees count from 1 and the team list from 0, so number 1 asks for index 0; 0 and below give
  // null.
  return number > 0 ? AcAIUtility::GetPlayerByIndexInTeam(number - 1, GroupOf(side)) : nullptr;
}

std::optional<float> Bot::Measure(Vec3 from, Vec3 to, bool mustArrive) const {
  float distance = 0;
  const bool isFound = AcAIUtility::TryGetDistanceByNavMesh(from, to, m_scratch.path, distance,
                                                            control.GetAgentAreaMask(), mustArrive);
  // An empty result, unlike a distance of 0, makes Cheapest pass over the place instead of
  // preferring it.
  return isFound ? std::optional(distance) : std::nullopt;
}

std::optional<float> Bot::Walk(Vec3 from, Vec3 to) const { return Measure(from, to, true); }

std::optional<float> Bot::WalkWithin(Vec3 from, Vec3 to, float range) const {
  float distance = 0;
  const bool isNear = AcAIUtility::TryGetDistanceWithin(from, to, range, m_scratch.path, distance,
                                                        control.GetAgentAreaMask(), true);
  return isNear ? std::optional(distance) : std::nullopt;
}

std::optional<float> Bot::WalkTo(const AcBattleObject& object) const {
  return Walk(Position(), object.Position());
}

std::optional<float> Bot::WalkToward(const AcStageLand& land) const {
  return Measure(Position(), land.Position(), false);
}

const BattlePlayerList& Bot::PlayersNear(Vec3 center, float range) const {
  // Living fills the same list, so calling either in a loop over the other's result changes the
  // list under that loop.
  AcAIUtility::GetAlivePlayersInRangeNavMesh(center, range, m_scratch.path, m_scratch.players,
                                             control.GetAgentAreaMask());
  return m_scratch.players;
}

const StageLandList& Bot::LandsNear(Vec3 center, float range) const {
  // The final false also admits lands to which no complete path leads.
  AcAIUtility::GetLandsInRangeNavMesh(center, range, m_scratch.path, m_scratch.lands,
                                      control.GetAgentAreaMask(), false);
  return m_scratch.lands;
}

// The test comes first, since it is far cheaper than a path.
int Bot::CountPlayersNear(Vec3 center, float range, const PlayerTest& test) const {
  int count = 0;
  // Goes over the manager's list and leaves m_scratch.players alone, though the walks overwrite
  // m_scratch.path. The bot itself is counted too unless the test excludes it.
  for (const Ptr<AcBattlePlayer>& other : AcBattlePlayerManager::BattlePlayerList()) {
    if (!AcAIUtility::IsPlayerAlive(*other) || !test(*other)) continue;
    if (WalkWithin(center, other->HeroLink()->Position(), range)) ++count;
  }
  return count;
}

bool Bot::IsLandNear(Vec3 center, float range, int owner) const {
  return std::ranges::any_of(LandsNear(center, range),
                             [&](const AcStageLand* land) { return land->GroupId() == owner; });
}

const BattlePlayerList& Bot::Living(Side side) const {
  AcAIUtility::GetAlivePlayersByGroupId(GroupOf(side), m_scratch.players);
  return m_scratch.players;
}

const StageLandList& Bot::Lands(Side side) const {
  if (side == Side::Any) {
    m_scratch.lands = AcBattleController::GetAllLandPoint();
  } else {
    AcAIUtility::GetLandsByGroupId(GroupOf(side), m_scratch.lands);
  }
  return m_scratch.lands;
}

AcStageLand* Bot::LandHolding(const AcBattleObject* object, Side side) const {
  for (AcStageLand* land : Lands(side)) {
    if (object && land->IsIn(object)) return land;
  }
  return nullptr;
}

bool Bot::IsInStageLand(const AcBattleObject* object, EStageLandId landId) const {
  const Ref<AcStageLand> land = AcBattleController::GetLandPoint(static_cast<int>(landId));
  return object && land && land->IsIn(object);
}

bool Bot::IsInStageLandRangeHero(EStageLandId landId, float range, bool reverse) const {
  const Ref<AcStageLand> land = AcBattleController::GetLandPoint(static_cast<int>(landId));
  return land && AcBattleUtility::IsInRangeHero(land->Position(), range, group, reverse);
}

bool Bot::SetTarget(AcBattleObject* object) const {
  // A refusal leaves the controller's former target in place.
  if (hero.IsSkillAttacking() || (object && object->IsInvisible())) return false;
  control.SetTarget(object ? object->Position() : Position(), object);
  return true;
}

bool Bot::GoFor(const Ptr<AcBattlePlayer>& other) const {
  // A player without a hero fails too, since the overload for objects refuses null.
  return other && GoFor(other->HeroLink().Get());
}

void Bot::EquipCard(int slotNo) const {
  if (hero.IsSkillDisabledDebuff() || hero.IsStanDebuff()) return;
  // For the owner only a notice goes out and nothing is equipped here; for others the card is
  // equipped first and the change announced after.
  if (board.IsOwner()) {
    Notices().ownCardEquipped.Emit(slotNo);
    return;
  }
  player.EquipCard(slotNo);
  AcBattleController::NotifyChangeEquipCardPlayer(control, slotNo);
}

bool IsValidTarget(const AcBattleObject* targetObject) {
  return targetObject && targetObject->Hp() > 0 && !targetObject->IsInvisible();
}

Ptr<AcBattlePlayer> PlayerOf(const AcBattleObject* object) {
  // The type must be tested before the lookup: a land whose id equals a user's would otherwise
  // come back as that player.
  if (!object || object->Type() != battle::TARGET_TYPE::PLAYER) return nullptr;
  return AcBattlePlayerManager::GetBattlePlayerByUserId(object->Id());
}

}  // namespace varnex::bots

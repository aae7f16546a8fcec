/*
 * Selects the stage's lands by owner, distance and state, and turns land ids into letters. Queries
 * start from the controller's full list, filter it by group and range, and then take the nearest,
 * a random one or just whether one is left. The filters take a list and return a new one, so they
 * can be chained in whatever order a query needs. GetStageLandNearest closes most chains and gives
 * null for an empty list.
 */
#include "battle/rules/queries/land_queries.h"

#include "battle/players/battle_player.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/controller/if_present.h"
#include "battle/rules/object/battle_object.h"
#include "battle/rules/queries/hero_queries.h"
#include "battle/rules/queries/target_queries.h"
#include "battle/rules/queries/teams.h"
#include "battle/stage/land/stage_land.h"
#include "battle/stage/stage_manager.h"
#include "engine/base/random.h"
#include "masterdata/text/ac_text_setter.h"

namespace varnex::AcBattleUtility {
namespace {

constexpr int kLandIdsPerRow = 10;

// Each filter goes through here. Null entries are dropped before the test runs, so tests and later
// steps can dereference every land that remains. The list is taken by value, and a caller's own
// list changes only if it is moved in.
template <class Test>
StageLandList Where(StageLandList lands, Test keeps) {
  std::erase_if(lands, [&](const Ref<AcStageLand>& land) { return !land || !keeps(*land); });
  return lands;
}

StageLandList OwnedBy(StageLandList lands, int group) {
  // Group 0 keeps every land, including those of either team.
  return Where(std::move(lands),
               [=](const AcStageLand& land) { return group == 0 || land.GroupId() == group; });
}

}  // namespace

StageLandList GetStageLandList(GroupArg group, bool reverse) {
  return OwnedBy(AcBattleController::GetAllLandPoint(), ResolveGroup(group, reverse));
}

Ref<SceneObject> GetStageCenter() {
  return IfPresent(AcBattleController::StageManager(), &AcStageManager::GetStageCenter);
}

// A land exactly at the range is kept: with range 5, a squared distance of 25 passes.
StageLandList WhereStageLandListInRange(StageLandList lands, const Vec3& position, float range) {
  return Where(std::move(lands), [&](const AcStageLand& land) {
    return SqrPlanarDistance(land.Position(), position) <= range * range;
  });
}

// False does not switch the filter off but selects the lands that are not being captured.
StageLandList WhereStageLandListCapturingState(StageLandList lands, bool isCapturing) {
  return Where(std::move(lands),
               [=](const AcStageLand& land) { return land.IsCapturingLand() == isCapturing; });
}

StageLandList WhereStageLandListGuardingState(StageLandList lands, bool isGuarding) {
  return Where(std::move(lands),
               [=](const AcStageLand& land) { return land.IsGuardingArea() == isGuarding; });
}

// Reads every entry unchecked, so the list must hold no null. Lists from the filters above meet
// this. Of two lands equally near, the first in the list wins.
Ref<AcStageLand> GetStageLandNearest(const StageLandList& lands, const Vec3& position) {
  const auto nearest = std::ranges::min_element(lands, {}, [&](const Ref<AcStageLand>& land) {
    return SqrPlanarDistance(land->Position(), position);
  });
  return nearest == lands.end() ? nullptr : *nearest;
}

// A null object gives null before the lands are even fetched.
Ref<AcStageLand> GetStageLandNearest(const Ref<AcBattleObject>& object, GroupArg group,
                                     bool reverse) {
  return object ? GetStageLandNearest(GetStageLandList(group, reverse), object->Position())
                : nullptr;
}

Ref<AcStageLand> GetStageLandRandom(GroupArg group, bool reverse) {
  const StageLandList lands = GetStageLandList(group, reverse);
  return lands.empty() ? nullptr : Random::Pick(lands);
}

StageLandList GetStageLandListInRange(const Vec3& position, float range, GroupArg group,
                                      bool reverse) {
  return WhereStageLandListInRange(GetStageLandList(group, reverse), position, range);
}

bool IsInRangeBase(const Vec3& position, float range, GroupArg group, bool reverse) {
  return !GetStageLandListInRange(position, range, group, reverse).empty();
}

// The land found is only tested for being there, so this is true when at least one guarding land
// is in range.
bool IsStageLandGuardingInRange(const Vec3& position, float range, GroupArg group, bool reverse) {
  return GetStageLandGuardingStateInRangeNearest(position, range, group, reverse, true);
}

bool IsStageLandCapturingInRange(const Vec3& position, float range, GroupArg group, bool reverse) {
  return GetStageLandCapturingStateInRangeNearest(position, range, group, reverse, true);
}

// Range and state are both applied before the nearest is chosen, so a closer land in the other
// state cannot hide one that fits.
Ref<AcStageLand> GetStageLandCapturingStateInRangeNearest(const Vec3& position, float range,
                                                          GroupArg group, bool reverse,
                                                          bool isCapturing) {
  const StageLandList near = GetStageLandListInRange(position, range, group, reverse);
  return GetStageLandNearest(WhereStageLandListCapturingState(near, isCapturing), position);
}

Ref<AcStageLand> GetStageLandGuardingStateInRangeNearest(const Vec3& position, float range,
                                                         GroupArg group, bool reverse,
                                                         bool isGuarding) {
  const StageLandList near = GetStageLandListInRange(position, range, group, reverse);
  return GetStageLandNearest(WhereStageLandListGuardingState(near, isGuarding), position);
}

// Starts from the lands in range and strikes out each one that a hero of the second group has as
// its target. Targets that are not lands, or are out of range, match nothing in the list. If every
// land is taken, the result is null.
Ref<AcStageLand> GetStageLandInRangeNotTargetted(const Vec3& position, float range,
                                                 GroupArg landGroup, bool landReverse,
                                                 GroupArg heroGroup, bool heroReverse) {
  StageLandList lands = GetStageLandListInRange(position, range, landGroup, landReverse);
  // By identity: bots and lands share ids.
  for (const Ptr<AcBattlePlayer>& player : GetHeroList(heroGroup, heroReverse))
    std::erase(lands, player->GetTargetBattleObject());
  // Measured from the same position as the range, not from a hero.
  return GetStageLandNearest(lands, position);
}

// Filters the areas that the object has entered by owner, so with group 0 standing in any land is
// enough. A null object is in none.
bool IsInArea(const Ref<AcBattleObject>& object, GroupArg group, bool reverse) {
  return object && !OwnedBy(AcBattleController::GetEnteredBattleObjectArea(object),
                            ResolveGroup(group, reverse))
                        .empty();
}

void GetCaptureScore(int& blue, int& red) {
  // Callers must give both scores a value beforehand, since this return writes neither.
  if (AcBattleController::GetAllLandPoint().empty()) return;
  blue = AcBattleController::GetCapturedLandNum(GroupArg(EGroupId::Blue).id);
  red = AcBattleController::GetCapturedLandNum(GroupArg(EGroupId::Red).id);
}

// Keeps the last digit of the id, so 23 gives 3, which GetLandName shows as C. An id such as 30
// gives 0, which has no letter.
int GetLandIndexId(int landId) { return landId % kLandIdsPerRow; }

int GetLandIndexId(const Ref<AcBattleObject>& land) { return GetLandIndexId(land->Id()); }

std::string GetLandName(int landIndex) {
  using namespace AcTextSetter;
  // Holds the functions rather than their texts, so a letter is fetched only when it is asked for.
  constexpr std::array kLetters = {GetA, GetB, GetC, GetD, GetE};
  // The index counts from 1 and the array from 0, hence the shift. An index of 0 or 6 gives an
  // empty name instead of reading outside the array.
  return landIndex >= 1 && landIndex <= std::ssize(kLetters) ? kLetters[landIndex - 1]() : "";
}

}  // namespace varnex::AcBattleUtility

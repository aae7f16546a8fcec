#pragma once

#include "battle/rules/battle_types.h"
#include "engine/base/math.h"

namespace varnex {
class SceneObject;
}

// Questions about the stage's lands. Distances ignore height. Group 0 means every land, and
// `reverse` asks about the opposing group.
namespace varnex::AcBattleUtility {

StageLandList GetStageLandList(GroupArg group, bool reverse);
Ref<SceneObject> GetStageCenter();

StageLandList WhereStageLandListInRange(StageLandList lands, const Vec3& position, float range);
StageLandList WhereStageLandListCapturingState(StageLandList lands, bool isCapturing);
StageLandList WhereStageLandListGuardingState(StageLandList lands, bool isGuarding);

Ref<AcStageLand> GetStageLandNearest(const StageLandList& lands, const Vec3& position);
Ref<AcStageLand> GetStageLandNearest(const Ref<AcBattleObject>& object, GroupArg group,
                                     bool reverse);
Ref<AcStageLand> GetStageLandRandom(GroupArg group, bool reverse);

StageLandList GetStageLandListInRange(const Vec3& position, float range, GroupArg group,
                                      bool reverse);
bool IsInRangeBase(const Vec3& position, float range, GroupArg group, bool reverse);
bool IsStageLandGuardingInRange(const Vec3& position, float range, GroupArg group, bool reverse);
bool IsStageLandCapturingInRange(const Vec3& position, float range, GroupArg group, bool reverse);
Ref<AcStageLand> GetStageLandCapturingStateInRangeNearest(const Vec3& position, float range,
                                                          GroupArg group, bool reverse,
                                                          bool isCapturing);
Ref<AcStageLand> GetStageLandGuardingStateInRangeNearest(const Vec3& position, float range,
                                                         GroupArg group, bool reverse,
                                                         bool isGuarding);
// The nearest that no living hero of the second group is heading for.
Ref<AcStageLand> GetStageLandInRangeNotTargetted(const Vec3& position, float range,
                                                 GroupArg landGroup, bool landReverse,
                                                 GroupArg heroGroup, bool heroReverse);
// Whether the object stands in a land of the group.
bool IsInArea(const Ref<AcBattleObject>& object, GroupArg group, bool reverse);
// Leaves both as they are on a stage without lands.
void GetCaptureScore(int& blue, int& red);

// 1 to 5, which are shown as A to E.
int GetLandIndexId(int landId);
int GetLandIndexId(const Ref<AcBattleObject>& land);
std::string GetLandName(int landIndex);

}  // namespace varnex::AcBattleUtility

#pragma once

#include "engine/base/math.h"
#include "protocol/battle_enums.h"
#include "protocol/fwd.h"

// Sends for code that runs both in a battle and in the lobby world.
namespace varnex::AcNetworkControllerHub {

// Each goes over the lounge's room while the lounge's world carries the heroes' actions, and
// over the battle's relay otherwise.
void SendActionSendSkillSync(int userId, int skillNumber, Vec3 from, Vec3 to, float attackRate,
                             int attribute, int targetId, battle::TARGET_TYPE targetType);
void SendActionSkillRangeExec(int objectId, int userId);
void SendActionSendDavazoroHA(int userId, int skillNumber, float skillScaleRate, int syncCounter,
                              int targetId, battle::TARGET_TYPE targetType);
void SendActionDashSkillJump(int userId, Vec3 from, Vec3 to, Vec3 speed);
void SendActionDashBegin(int userId, Vec3 from, Vec3 direction);
void SendActionEndAttack(battle::TARGET_TYPE targetType, int targetId, Vec3 from, Vec3 to,
                         int userId);

// These two send nothing in the lobby.
void SendMltSyncLand(const battle::MltSyncLand& message);
void SendMltLandAction(const battle::MltLandAction& message);

}  // namespace varnex::AcNetworkControllerHub

/*
 * Chooses the carrier for each hero action, so that skill and movement code need not know whether
 * it runs in a battle or in the lobby. Every function asks InLobby afresh and keeps nothing, so a
 * change of world takes effect with the next send. The arguments pass through unchanged, which
 * means the two controllers must offer the same signatures for the shared actions. The two land
 * messages have no lobby branch.
 */
#include "net/battle/network_controller_hub.h"

#include "net/battle/network_sends.h"
#include "net/lobby/lobby_network_controller.h"

namespace varnex::AcNetworkControllerHub {
namespace {

// The test is whether the lobby carries hero actions, not merely whether a lobby exists; while it
// is false, sends go to the battle's controller.
bool InLobby() { return AcLobbyNetworkController::CarriesHeroActions(); }

}  // namespace

void SendActionSendSkillSync(int userId, int skillNumber, Vec3 from, Vec3 to, float attackRate,
                             int attribute, int targetId, battle::TARGET_TYPE targetType) {
  // The return ends the function after the lobby's send; without it the same action would go out
  // over the battle's relay as well.
  if (InLobby())
    return AcLobbyNetworkController::SendActionSendSkillSync(
        userId, skillNumber, from, to, attackRate, attribute, targetId, targetType);
  AcNetworkController::SendActionSendSkillSync(userId, skillNumber, from, to, attackRate, attribute,
                                               targetId, targetType);
}

void SendActionSkillRangeExec(int objectId, int userId) {
  if (InLobby()) return AcLobbyNetworkController::SendActionSkillRangeExec(objectId, userId);
  AcNetworkController::SendActionSkillRangeExec(objectId, userId);
}

void SendActionSendDavazoroHA(int userId, int skillNumber, float skillScaleRate, int syncCounter,
                              int targetId, battle::TARGET_TYPE targetType) {
  if (InLobby())
    return AcLobbyNetworkController::SendActionSendDavazoroHA(userId, skillNumber, skillScaleRate,
                                                              syncCounter, targetId, targetType);
  AcNetworkController::SendActionSendDavazoroHA(userId, skillNumber, skillScaleRate, syncCounter,
                                                targetId, targetType);
}

void SendActionDashSkillJump(int userId, Vec3 from, Vec3 to, Vec3 speed) {
  if (InLobby()) return AcLobbyNetworkController::SendActionDashSkillJump(userId, from, to, speed);
  AcNetworkController::SendActionDashSkillJump(userId, from, to, speed);
}

void SendActionDashBegin(int userId, Vec3 from, Vec3 direction) {
  if (InLobby()) return AcLobbyNetworkController::SendActionDashBegin(userId, from, direction);
  AcNetworkController::SendActionDashBegin(userId, from, direction);
}

void SendActionEndAttack(battle::TARGET_TYPE targetType, int targetId, Vec3 from, Vec3 to,
                         int userId) {
  if (InLobby())
    return AcLobbyNetworkController::SendActionEndAttack(targetType, targetId, from, to, userId);
  AcNetworkController::SendActionEndAttack(targetType, targetId, from, to, userId);
}

void SendMltSyncLand(const battle::MltSyncLand& message) {
  // In the lobby the message is dropped without a sign to the caller, so code that runs in both
  // worlds may call this unconditionally.
  if (!InLobby()) AcNetworkController::SendMltSyncLand(message);
}

void SendMltLandAction(const battle::MltLandAction& message) {
  if (!InLobby()) AcNetworkController::SendMltLandAction(message);
}

}  // namespace varnex::AcNetworkControllerHub

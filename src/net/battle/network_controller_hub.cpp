#include "net/battle/network_controller_hub.h"

#include "engine/base/global.h"
#include "net/battle/network_sends.h"

namespace varnex::AcNetworkControllerHub {
namespace {

// The subscription owns the pointer, so the route lapses with it.
struct ActiveRoute {
  std::weak_ptr<LobbyRoute*> route;
};

LobbyRoute* Lobby() {
  const auto route = Global<ActiveRoute>().route.lock();
  return route ? *route : nullptr;
}

}  // namespace

Subscription RouteToLobby(LobbyRoute& route) {
  const auto held = std::make_shared<LobbyRoute*>(&route);
  Global<ActiveRoute>().route = held;
  return Subscription([held] { *held = nullptr; });
}

void SendActionSendSkillSync(int userId, int skillNumber, Vec3 from, Vec3 to, float attackRate,
                             int attribute, int targetId, battle::TARGET_TYPE targetType) {
  if (Lobby())
    return Lobby()->SendActionSendSkillSync(userId, skillNumber, from, to, attackRate, attribute,
                                            targetId, targetType);
  AcNetworkController::SendActionSendSkillSync(userId, skillNumber, from, to, attackRate, attribute,
                                               targetId, targetType);
}

void SendActionSkillRangeExec(int objectId, int userId) {
  if (Lobby()) return Lobby()->SendActionSkillRangeExec(objectId, userId);
  AcNetworkController::SendActionSkillRangeExec(objectId, userId);
}

void SendActionSendDavazoroHA(int userId, int skillNumber, float skillScaleRate, int syncCounter,
                              int targetId, battle::TARGET_TYPE targetType) {
  if (Lobby())
    return Lobby()->SendActionSendDavazoroHA(userId, skillNumber, skillScaleRate, syncCounter,
                                             targetId, targetType);
  AcNetworkController::SendActionSendDavazoroHA(userId, skillNumber, skillScaleRate, syncCounter,
                                                targetId, targetType);
}

void SendActionDashSkillJump(int userId, Vec3 from, Vec3 to, Vec3 speed) {
  if (Lobby()) return Lobby()->SendActionDashSkillJump(userId, from, to, speed);
  AcNetworkController::SendActionDashSkillJump(userId, from, to, speed);
}

void SendActionDashBegin(int userId, Vec3 from, Vec3 direction) {
  if (Lobby()) return Lobby()->SendActionDashBegin(userId, from, direction);
  AcNetworkController::SendActionDashBegin(userId, from, direction);
}

void SendActionEndAttack(battle::TARGET_TYPE targetType, int targetId, Vec3 from, Vec3 to,
                         int userId) {
  if (Lobby()) return Lobby()->SendActionEndAttack(targetType, targetId, from, to, userId);
  AcNetworkController::SendActionEndAttack(targetType, targetId, from, to, userId);
}

void SendMltSyncLand(const battle::MltSyncLand& message) {
  if (!Lobby()) AcNetworkController::SendMltSyncLand(message);
}

void SendMltLandAction(const battle::MltLandAction& message) {
  if (!Lobby()) AcNetworkController::SendMltLandAction(message);
}

}  // namespace varnex::AcNetworkControllerHub

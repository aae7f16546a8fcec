#pragma once

#include "engine/reactive/observable.h"
#include "net/lobby/lobby_udp_actions.h"
#include "protocol/common/geometry.h"
#include "protocol/common/message_type.h"
#include "protocol/common/skill_object.h"

namespace varnex {

class AcBattleObject;
class AcBattleSkillRange;
class AcSkillParamGrowth;
struct AttackParam;

// The lobby's networking beside the datagram transport: wire records of a lobby hero's values,
// lounge chat, the switch between lobby servers, and the pause of all lobby networking at once.
namespace AcLobbyNetworkUtility {

using namespace LobbyUdpAction;

// Type NONE and id 0 for an absent or destroyed object.
Ptr<common::Target> CreateTargetId(const AcBattleObject* object);
// Absent for an object that is not synchronised or not the local player's.
Ptr<common::SyncSkillObjInfo> CreateSyncSkillObjInfo(AcBattleSkillRange* object);
Ptr<common::BattleAttackParam> ConvertAttackParam(const AttackParam& attack);
Ptr<common::BattleSkillParam> ConvertSkillParam(int userId, const AcSkillParamGrowth& growth);

// False, and nothing sent, while the cooldown of that kind of line runs; false too if it fails.
Observable<bool> SendChat(common::MessageType messageType, std::string text, int stampId);
// Closes the lobby socket when the lounge is on another lobby server, so that the next request
// connects there.
Observable<Unit> ChangeChatServerIfNeeded(int lobbyServerId);

// The datagram transport, the push queues and the heartbeat, together. Pauses do not nest.
void PauseNetwork();
void ResumeNetwork();
bool IsPauseNetwork();

}  // namespace AcLobbyNetworkUtility
}  // namespace varnex

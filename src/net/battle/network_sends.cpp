/*
 * Wraps battle messages for the process's AcNetworkManager and chooses whom they address: the
 * whole room by default, the host for requests, one client for answers. Nothing is kept here. The
 * manager drops a message while it cannot send, fills in the own user for a `userId` of 0, and
 * decides from the content whether delivery is guaranteed.
 */
#include "net/battle/network_sends.h"

#include "engine/base/global.h"
#include "net/battle/network_manager.h"
#include "net/battle/network_utility.h"

namespace varnex::AcNetworkController {

namespace {

AcNetworkManager& Network() { return Global<AcNetworkManager>(); }

}  // namespace

// Send takes its own copy of the message, but records behind its Ptr fields stay shared with the
// caller.
void SendMltAction(const battle::MltAction& message, int userId) {
  Network().Send(message, userId);
}

void SendMltCaptureLand(const battle::MltCaptureLand& message) { Network().Send(message); }

void SendMltLandAction(const battle::MltLandAction& message) { Network().Send(message); }

void SendActionDead(const Ptr<battle::MltDamage>& lastDamage, int userId,
                    const Ptr<structure::BattleEventHeader>& battleEventHeader,
                    int attackerHeroId) {
  const int attackerId = lastDamage && lastDamage->from_id ? lastDamage->from_id->id : 0;
  // Receivers count on `damage` being present, so a death without a last hit carries an empty
  // record and an attackerId of 0. The attackerHeroId is passed on as given, whatever the damage
  // says.
  const battle::MltDead dead{.damage = lastDamage ? lastDamage : MakePtr<battle::MltDamage>(),
                             .attackerId = attackerId,
                             .battleEventHeader = battleEventHeader,
                             .attackerHeroId = attackerHeroId};
  Network().Send(dead, userId);
}

void SendCaptureLand(int landId, int capturingHeroId, const std::vector<int>& heroIdsInArea) {
  using AcNetworkUtility::CreateTargetId;
  constexpr auto kHero = battle::TARGET_TYPE::PLAYER;
  battle::MltCaptureLand capture{.landId = landId,
                                 .from_id = CreateTargetId(kHero, capturingHeroId)};
  // Keeps the caller's order and repeats; an empty list still sends the capture, with no entries.
  for (const int heroId : heroIdsInArea) capture.entry.push_back(CreateTargetId(kHero, heroId));
  SendMltCaptureLand(capture);
}

void SendMltPos(const battle::MltPos& message, int userId) { Network().Send(message, userId); }

void SendMltDamage(const battle::MltDamage& message, int userId) {
  Network().Send(message, userId);
}

void SendMltDamageList(const battle::MltDamageList& message, int userId) {
  Network().Send(message, userId);
}

// When host 7 speaks for bot 12, the header gets userId 12 but keeps senderId 7, so the receiver
// raises the event for 12 and checks for repeats under 7.
void SendMltSyncPlayer(const battle::MltSyncPlayer& message, int userId) {
  Network().Send(message, userId);
}

void SendMltSyncHero(const battle::MltSyncHero& message, int userId) {
  Network().Send(message, userId);
}

void SendMltSyncHeroBuff(const battle::MltSyncHeroBuff& message, int userId) {
  Network().Send(message, userId);
}

void SendMltSyncSkillObject(const battle::MltSyncSkillObject& message, int userId) {
  Network().Send(message, userId);
}

void SendMltCreateSkillObject(const battle::MltCreateSkillObject& message, int userId) {
  Network().Send(message, userId);
}

void SendMltPosSkillRangeObject(const battle::MltPosSkillRangeObject& message, int userId) {
  Network().Send(message, userId);
}

void SendMltBattleScoreSync(const Ptr<common::BattleScore>& ownScore,
                            const std::vector<Ptr<structure::BattleScoreInfo>>& cpuScores,
                            bool isFinal) {
  // Sent in the own user's name; the heroes of the AI travel in the list, not as messages of their
  // own. Setting isFinal is what moves it to the guaranteed path.
  Network().Send(
      battle::MltSyncBattleScore{.score = ownScore, .scoreList = cpuScores, .isFinal = isFinal});
}

void SendChat(const std::string& text, int userId, const std::string& extraMessage) {
  // Without text, an extraMessage is dropped too.
  if (!text.empty()) Network().Send(battle::MltChat{.chat = text, .ex_msg = extraMessage}, userId);
}

void SendMltSyncLand(const battle::MltSyncLand& message) { Network().Send(message); }

void SendPshGameReady(const battle::PshGameReady& message) { Network().Send(message); }

void SendPshGameTeamAppearance(const battle::PshGameTeamAppearance& message) {
  Network().Send(message);
}

void SendPshGameCountdown(const battle::PshGameCountdown& message) { Network().Send(message); }

void SendPshGameStart(const battle::PshGameStart& message) { Network().Send(message); }

// A state with isEnded set also marks the game as ended on this device, as SendPshGameEnd does,
// without waiting for anything to come back.
void SendPshSyncGame(const battle::PshSyncGame& message) { Network().Send(message); }

void SendPshGameEnd(const battle::PshGameEnd& message) { Network().Send(message); }

void SendPshRequestSyncHero(const battle::PshRequestSyncHero& message) { Network().Send(message); }

// The host is looked up at the moment of sending, so a ChangeHostUser call made before redirects
// this and the other requests to the new host. An id of 0 would address the whole room.
void SendReqGameRule(const battle::ReqGameRule& message) {
  Network().Send(message, 0, Network().HostUserId());
}

void SendReqReceivedGameEnd(const battle::ReqReceivedGameEnd& message) {
  Network().Send(message, 0, Network().HostUserId());
}

void SendReqPlayerReturn(const battle::ReqPlayerReturn& message) {
  Network().Send(message, 0, Network().HostUserId());
}

void SendReqChangeHostComplete(const battle::ReqChangeHostComplete& message) {
  Network().Send(message, 0, Network().HostUserId());
}

// Left to the manager, which alone can reach the packet counters.
void SendReqAltPlayer(int userId) { Network().SendReqAltPlayer(userId); }

// A clientId of 0 would go to the whole room instead of one client.
void SendResGameRule(const battle::ResGameRule& message, int clientId) {
  Network().Send(message, 0, clientId);
}

void SendResPlayerReturn(int userId) { Network().SendResPlayerReturn(userId); }

}  // namespace varnex::AcNetworkController

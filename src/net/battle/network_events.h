#pragma once

#include "engine/base/event.h"
#include "protocol/fwd.h"

// One event per received message, raised in arrival order before the frame's updates:
//   AcNetworkController::MltActionCallback().Subscribe(this,
//       [this](int userId, const battle::MltAction& action) { OnMltActionCallback(userId, action);
//       });
// Every float is finite, and `damage`, `syncGame`, `rule`, a capture's `from_id` and a hit's
// `to_id` (a hero) are present. Other sub-records may be absent, and any id or slot may be out of
// range.
namespace varnex::AcNetworkController {

// Gives the user whose hero the message speaks for, which may be a bot.
template <class Message>
using PeerEvent = Event<int, const Message&>;

template <class Message>
using RoomEvent = Event<const Message&>;

PeerEvent<battle::MltPos>& MltPosCallback();
PeerEvent<battle::MltAction>& MltActionCallback();
PeerEvent<battle::MltDamage>& MltDamageCallback();
PeerEvent<battle::MltDamageList>& MltDamageListCallback();
PeerEvent<battle::MltDead>& MltDeadCallback();
PeerEvent<battle::MltCaptureLand>& MltCaptureLandCallback();
PeerEvent<battle::MltSyncPlayer>& MltSyncPlayerCallback();
PeerEvent<battle::MltSyncHero>& MltSyncHeroCallback();
PeerEvent<battle::MltSyncHeroBuff>& MltSyncHeroBuffCallback();
PeerEvent<battle::MltSyncSkillObject>& MltSyncSkillObjectCallback();
PeerEvent<battle::MltCreateSkillObject>& MltCreateSkillObjectCallback();
PeerEvent<battle::MltPosSkillRangeObject>& MltPosSkillRangeObjectCallback();
PeerEvent<battle::MltSyncBattleScore>& MltSyncBattleScoreCallback();
PeerEvent<battle::MltSyncLand>& MltSyncLandCallback();
PeerEvent<battle::MltLandAction>& MltLandActionCallback();
PeerEvent<battle::MltChat>& MltChatCallback();
PeerEvent<battle::MltCheckArrivalTime>& MltCheckArrivalTimeCallback();
PeerEvent<battle::NtfReceiveArrivalTime>& NtfReceiveArrivalTimeCallback();
PeerEvent<battle::ReqGameRule>& ReqGameRuleCallback();
PeerEvent<battle::ReqPlayerReturn>& ReqPlayerReturnCallback();

RoomEvent<battle::ResJoinGame>& ResJoinGameCallback();
RoomEvent<battle::ResJoinGameAudience>& ResJoinGameAudienceCallback();
RoomEvent<battle::ResGameRule>& ResGameRuleCallback();
RoomEvent<battle::PshGameReady>& PshGameReadyCallback();
RoomEvent<battle::PshGameTeamAppearance>& PshGameTeamAppearanceCallback();
RoomEvent<battle::PshGameCountdown>& PshGameCountdownCallback();
RoomEvent<battle::PshGameStart>& PshGameStartCallback();
RoomEvent<battle::PshSyncGame>& PshSyncGameCallback();
RoomEvent<battle::PshRequestSyncGame>& PshRequestSyncGameCallback();
RoomEvent<battle::PshRequestSyncHero>& PshRequestSyncHeroCallback();
RoomEvent<battle::PshGameEnd>& PshGameEndCallback();
RoomEvent<battle::ResReceivedGameEnd>& ResReceivedGameEndCallback();
RoomEvent<battle::PshAllReceivedGameEnd>& PshAllReceivedGameEndCallback();
RoomEvent<battle::PshChangeHost>& PshChangeHostCallback();
RoomEvent<battle::ResChangeHostComplete>& ResChangeHostCompleteCallback();
RoomEvent<battle::PshPlayerTimeOut>& PshPlayerTimeOutCallback();
RoomEvent<battle::ResAltPlayer>& ResAltPlayerCallback();
RoomEvent<battle::PshTimeOut>& PshTimeOutCallback();
RoomEvent<battle::ResPlayerReturn>& ResPlayerReturnCallback();
RoomEvent<battle::ResCheckRoomAlive>& ResCheckRoomAliveCallback();
RoomEvent<battle::PshGameLost>& PshGameLostCallback();

// The room has been joined again after a lost connection; gives its host.
Event<int>& ReloginCallback();

// Raises the event of the message inside, as if it had just been received.
void ReceivePacket(const datagram::GameData& datagram);

}  // namespace varnex::AcNetworkController

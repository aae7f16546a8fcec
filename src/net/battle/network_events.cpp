/*
 * Turns a received datagram into typed events and hands out those events for subscription. A
 * datagram has one optional slot per message type, and ReceivePacket raises an event for each
 * listed slot that is filled. Peer events carry the sender's user id along with the message; room
 * events carry the message alone. Each event is a Global found by its message type, so the raising
 * side and the accessors below meet at the same object without a table between them. The relogin
 * event is the exception, as it belongs to the network manager.
 */
#include "net/battle/network_events.h"

#include "engine/base/global.h"
#include "net/battle/network_manager.h"

namespace varnex::AcNetworkController {

namespace {

// Expands to one test and one Emit per argument, run from left to right, so the order of the
// arguments is the order of the events. A null message is skipped. For example, if user 7 sends a
// datagram with only mltPos and mltDead filled, MltPos is raised first and MltDead second, both
// with id 7. The void() gives the skipped branch the same type as an Emit that returns nothing.
template <class... Messages>
void RaiseFromPeer(int userId, const Ptr<Messages>&... messages) {
  ((messages ? Global<PeerEvent<Messages>>().Emit(userId, *messages) : void()), ...);
}

// Works as RaiseFromPeer does, but leaves the sender out: handlers of these events get no user id.
template <class... Messages>
void RaiseFromRoom(const Ptr<Messages>&... messages) {
  ((messages ? Global<RoomEvent<Messages>>().Emit(*messages) : void()), ...);
}

}  // namespace

// Both `data` and, for the peer messages, `header` are dereferenced without a test, so the caller
// must pass a datagram that has them. Single messages inside `data` may be null.
void ReceivePacket(const datagram::GameData& datagram) {
  const datagram::Data& data = *datagram.data;
  // Peer messages are raised before room messages, whatever the datagram holds. The list has to
  // agree with the accessors: a type with an accessor but no entry here would take subscribers and
  // never reach them from a datagram, and a type moved to the other list would raise an event of
  // the other kind, which its subscribers do not hear.
  RaiseFromPeer(datagram.header->userId, data.mltPos, data.mltAction, data.mltDamage,
                data.mltDamageList, data.mltDead, data.mltCaptureLand, data.mltSyncPlayer,
                data.mltSyncHero, data.mltSyncHeroBuff, data.mltSyncSkillObject,
                data.mltCreateSkillObject, data.mltPosSkillRangeObject, data.mltSyncBattleScore,
                data.mltSyncLand, data.mltLandAction, data.mltChat, data.mltCheckArrivalTime,
                data.ntfReceiveArrivalTime, data.reqGameRule, data.reqPlayerReturn);
  RaiseFromRoom(data.resJoinGame, data.resJoinGameAudience, data.resGameRule, data.pshGameReady,
                data.pshGameTeamAppearance, data.pshGameCountdown, data.pshGameStart,
                data.pshSyncGame, data.pshRequestSyncGame, data.pshRequestSyncHero, data.pshGameEnd,
                data.resReceivedGameEnd, data.pshAllReceivedGameEnd, data.pshChangeHost,
                data.resChangeHostComplete, data.pshPlayerTimeOut, data.resAltPlayer,
                data.pshTimeOut, data.resPlayerReturn, data.resCheckRoomAlive, data.pshGameLost);
}

// This accessor and the peer ones that follow return the very object that RaiseFromPeer emits on,
// because both name the same PeerEvent type. Subscribing is therefore possible before any datagram
// has come.
PeerEvent<battle::MltPos>& MltPosCallback() { return Global<PeerEvent<battle::MltPos>>(); }

PeerEvent<battle::MltAction>& MltActionCallback() { return Global<PeerEvent<battle::MltAction>>(); }

PeerEvent<battle::MltDamage>& MltDamageCallback() { return Global<PeerEvent<battle::MltDamage>>(); }

PeerEvent<battle::MltDamageList>& MltDamageListCallback() {
  return Global<PeerEvent<battle::MltDamageList>>();
}

PeerEvent<battle::MltDead>& MltDeadCallback() { return Global<PeerEvent<battle::MltDead>>(); }

PeerEvent<battle::MltCaptureLand>& MltCaptureLandCallback() {
  return Global<PeerEvent<battle::MltCaptureLand>>();
}

PeerEvent<battle::MltSyncPlayer>& MltSyncPlayerCallback() {
  return Global<PeerEvent<battle::MltSyncPlayer>>();
}

PeerEvent<battle::MltSyncHero>& MltSyncHeroCallback() {
  return Global<PeerEvent<battle::MltSyncHero>>();
}

PeerEvent<battle::MltSyncHeroBuff>& MltSyncHeroBuffCallback() {
  return Global<PeerEvent<battle::MltSyncHeroBuff>>();
}

PeerEvent<battle::MltSyncSkillObject>& MltSyncSkillObjectCallback() {
  return Global<PeerEvent<battle::MltSyncSkillObject>>();
}

PeerEvent<battle::MltCreateSkillObject>& MltCreateSkillObjectCallback() {
  return Global<PeerEvent<battle::MltCreateSkillObject>>();
}

PeerEvent<battle::MltPosSkillRangeObject>& MltPosSkillRangeObjectCallback() {
  return Global<PeerEvent<battle::MltPosSkillRangeObject>>();
}

PeerEvent<battle::MltSyncBattleScore>& MltSyncBattleScoreCallback() {
  return Global<PeerEvent<battle::MltSyncBattleScore>>();
}

PeerEvent<battle::MltSyncLand>& MltSyncLandCallback() {
  return Global<PeerEvent<battle::MltSyncLand>>();
}

PeerEvent<battle::MltLandAction>& MltLandActionCallback() {
  return Global<PeerEvent<battle::MltLandAction>>();
}

PeerEvent<battle::MltChat>& MltChatCallback() { return Global<PeerEvent<battle::MltChat>>(); }

PeerEvent<battle::MltCheckArrivalTime>& MltCheckArrivalTimeCallback() {
  return Global<PeerEvent<battle::MltCheckArrivalTime>>();
}

PeerEvent<battle::NtfReceiveArrivalTime>& NtfReceiveArrivalTimeCallback() {
  return Global<PeerEvent<battle::NtfReceiveArrivalTime>>();
}

PeerEvent<battle::ReqGameRule>& ReqGameRuleCallback() {
  return Global<PeerEvent<battle::ReqGameRule>>();
}

PeerEvent<battle::ReqPlayerReturn>& ReqPlayerReturnCallback() {
  return Global<PeerEvent<battle::ReqPlayerReturn>>();
}

// From here on the accessors give room events. BeginBattle subscribes its `onJoined` to this one,
// and BeginAudience uses the next; ClearCallbacks empties both.
RoomEvent<battle::ResJoinGame>& ResJoinGameCallback() {
  return Global<RoomEvent<battle::ResJoinGame>>();
}

RoomEvent<battle::ResJoinGameAudience>& ResJoinGameAudienceCallback() {
  return Global<RoomEvent<battle::ResJoinGameAudience>>();
}

RoomEvent<battle::ResGameRule>& ResGameRuleCallback() {
  return Global<RoomEvent<battle::ResGameRule>>();
}

RoomEvent<battle::PshGameReady>& PshGameReadyCallback() {
  return Global<RoomEvent<battle::PshGameReady>>();
}

RoomEvent<battle::PshGameTeamAppearance>& PshGameTeamAppearanceCallback() {
  return Global<RoomEvent<battle::PshGameTeamAppearance>>();
}

RoomEvent<battle::PshGameCountdown>& PshGameCountdownCallback() {
  return Global<RoomEvent<battle::PshGameCountdown>>();
}

RoomEvent<battle::PshGameStart>& PshGameStartCallback() {
  return Global<RoomEvent<battle::PshGameStart>>();
}

RoomEvent<battle::PshSyncGame>& PshSyncGameCallback() {
  return Global<RoomEvent<battle::PshSyncGame>>();
}

RoomEvent<battle::PshRequestSyncGame>& PshRequestSyncGameCallback() {
  return Global<RoomEvent<battle::PshRequestSyncGame>>();
}

RoomEvent<battle::PshRequestSyncHero>& PshRequestSyncHeroCallback() {
  return Global<RoomEvent<battle::PshRequestSyncHero>>();
}

RoomEvent<battle::PshGameEnd>& PshGameEndCallback() {
  return Global<RoomEvent<battle::PshGameEnd>>();
}

RoomEvent<battle::ResReceivedGameEnd>& ResReceivedGameEndCallback() {
  return Global<RoomEvent<battle::ResReceivedGameEnd>>();
}

RoomEvent<battle::PshAllReceivedGameEnd>& PshAllReceivedGameEndCallback() {
  return Global<RoomEvent<battle::PshAllReceivedGameEnd>>();
}

RoomEvent<battle::PshChangeHost>& PshChangeHostCallback() {
  return Global<RoomEvent<battle::PshChangeHost>>();
}

RoomEvent<battle::ResChangeHostComplete>& ResChangeHostCompleteCallback() {
  return Global<RoomEvent<battle::ResChangeHostComplete>>();
}

RoomEvent<battle::PshPlayerTimeOut>& PshPlayerTimeOutCallback() {
  return Global<RoomEvent<battle::PshPlayerTimeOut>>();
}

RoomEvent<battle::ResAltPlayer>& ResAltPlayerCallback() {
  return Global<RoomEvent<battle::ResAltPlayer>>();
}

RoomEvent<battle::PshTimeOut>& PshTimeOutCallback() {
  return Global<RoomEvent<battle::PshTimeOut>>();
}

RoomEvent<battle::ResPlayerReturn>& ResPlayerReturnCallback() {
  return Global<RoomEvent<battle::ResPlayerReturn>>();
}

RoomEvent<battle::ResCheckRoomAlive>& ResCheckRoomAliveCallback() {
  return Global<RoomEvent<battle::ResCheckRoomAlive>>();
}

RoomEvent<battle::PshGameLost>& PshGameLostCallback() {
  return Global<RoomEvent<battle::PshGameLost>>();
}

// No datagram slot feeds this event: the manager raises it itself once it has joined again, and it
// carries an int instead of a message. ClearCallbacks clears it together with the two join
// answers.
Event<int>& ReloginCallback() { return Global<AcNetworkManager>().Rejoined(); }

}  // namespace varnex::AcNetworkController

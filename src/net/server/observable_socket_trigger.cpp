/*
 * Turns the frames that the two servers send unasked into one typed stream per kind of message. An
 * AsObservable method creates or finds the slot for its message through StreamOf; OnCreate
 * subscribes to the client's Push, and Dispatch hands the messages of a frame to the slots that
 * match. Kinds that nobody has asked for have no slot and are passed over. The streams complete
 * when the component is destroyed.
 */
#include "net/server/observable_socket_trigger.h"

#include "engine/scene/schema.h"
#include "net/server/observable_lobby_socket.h"
#include "net/server/observable_socket.h"
#include "protocol/packet/game_packet.h"

namespace varnex::Network::WebSocket {

// Table gives the command id and the name of Message, so the same code serves packet::Rpc and
// lobbypacket::LbyRpc. Asking twice for one message finds the same slot, and both callers share
// its stream.
template <class Table, class Message>
Observable<Ptr<Message>> PushTrigger::StreamOf() {
  constexpr int kId = Table::template kIdOf<Message>;
  Slot& slot = m_slots[Table::NameOf(kId)];
  slot.commandId = kId;
  // The slot carries untyped pointers. The cast fits because Dispatch feeds a slot only with what
  // it finds under commandId, the id of this very Message.
  return slot.stream.Select([](const std::shared_ptr<void>& push) {
    return Ptr<Message>(std::static_pointer_cast<Message>(push));
  });
}

// Goes through the slots, not through the frame: a frame with two messages that both have slots
// feeds both streams, in the order of m_slots.
void PushTrigger::Dispatch(const wire::CommandRows& rpc) {
  for (const auto& [name, slot] : m_slots) {
    if (const std::shared_ptr<void> push = rpc.Find(slot.commandId)) slot.stream.OnNext(push);
  }
}

void PushTrigger::OnDestroy() {
  // Completing tells subscribers that outlive this component that nothing more will come.
  for (const auto& [name, slot] : m_slots) slot.stream.OnCompleted();
}

void ObservableSocketTrigger::OnCreate() {
  ObservableSocket::Push().Subscribe(this, [this](const Ptr<packet::GamePacket>& frame) {
    // A frame can come without an rpc, and then there is nothing to hand out.
    if (frame && frame->rpc) Dispatch(*frame->rpc);
  });
}

Observable<Ptr<message::PshAnnounce>> ObservableSocketTrigger::OnAnnounceAsObservable() {
  return StreamOf<packet::Rpc, message::PshAnnounce>();
}

Observable<Ptr<message::PshArenaRoom>> ObservableSocketTrigger::OnArenaRoomAsObservable() {
  return StreamOf<packet::Rpc, message::PshArenaRoom>();
}

Observable<Ptr<message::PshCompeBattle>> ObservableSocketTrigger::OnCompeBattleAsObservable() {
  return StreamOf<packet::Rpc, message::PshCompeBattle>();
}

Observable<Ptr<message::PshCompeBattleLogUpdate>>
ObservableSocketTrigger::OnCompeBattleLogUpdateAsObservable() {
  return StreamOf<packet::Rpc, message::PshCompeBattleLogUpdate>();
}

Observable<Ptr<message::PshCompeBattleStart>>
ObservableSocketTrigger::OnCompeBattleStartAsObservable() {
  return StreamOf<packet::Rpc, message::PshCompeBattleStart>();
}

Observable<Ptr<message::PshCompeCommentUpdate>>
ObservableSocketTrigger::OnCompeCommentUpdateAsObservable() {
  return StreamOf<packet::Rpc, message::PshCompeCommentUpdate>();
}

Observable<Ptr<message::PshCustomRoom>> ObservableSocketTrigger::OnCustomRoomAsObservable() {
  return StreamOf<packet::Rpc, message::PshCustomRoom>();
}

Observable<Ptr<message::PshDbgCompeServerRestart>>
ObservableSocketTrigger::OnDbgCompeServerRestartAsObservable() {
  return StreamOf<packet::Rpc, message::PshDbgCompeServerRestart>();
}

// The lobby server has a PshLobbyRoom of its own, in lobbymessage; this one comes over the game
// server's connection.
Observable<Ptr<message::PshLobbyRoom>> ObservableSocketTrigger::OnLobbyRoomAsObservable() {
  return StreamOf<packet::Rpc, message::PshLobbyRoom>();
}

Observable<Ptr<message::PshMemberListUpdate>>
ObservableSocketTrigger::OnMemberListUpdateAsObservable() {
  return StreamOf<packet::Rpc, message::PshMemberListUpdate>();
}

Observable<Ptr<message::PshRankMatch>> ObservableSocketTrigger::OnRankMatchAsObservable() {
  return StreamOf<packet::Rpc, message::PshRankMatch>();
}

Observable<Ptr<message::PshSendChat>> ObservableSocketTrigger::OnSendChatAsObservable() {
  return StreamOf<packet::Rpc, message::PshSendChat>();
}

Observable<Ptr<message::PshTopPlayer>> ObservableSocketTrigger::OnTopPlayerAsObservable() {
  return StreamOf<packet::Rpc, message::PshTopPlayer>();
}

VARNEX_COMPONENT(ObservableSocketTrigger);

void ObservableLobbySocketTrigger::OnCreate() {
  ObservableLobbySocket::Push().Subscribe(this, [this](const Ptr<lobbypacket::LobbyPacket>& frame) {
    if (frame && frame->rpc) Dispatch(*frame->rpc);
  });
}

Observable<Ptr<lobbymessage::PshJoinPlayar>>
ObservableLobbySocketTrigger::OnJoinPlayarAsObservable() {
  return StreamOf<lobbypacket::LbyRpc, lobbymessage::PshJoinPlayar>();
}

Observable<Ptr<lobbymessage::PshLobbyRoom>>
ObservableLobbySocketTrigger::OnLobbyRoomAsObservable() {
  return StreamOf<lobbypacket::LbyRpc, lobbymessage::PshLobbyRoom>();
}

// message::PshSendChat of the game server is another type with another stream, so a screen that
// wants the chat of both servers needs both triggers.
Observable<Ptr<lobbymessage::PshSendChat>> ObservableLobbySocketTrigger::OnSendChatAsObservable() {
  return StreamOf<lobbypacket::LbyRpc, lobbymessage::PshSendChat>();
}

Observable<Ptr<lobbymessage::PshUpdatePlayerStatus>>
ObservableLobbySocketTrigger::OnUpdatePlayerStatusAsObservable() {
  return StreamOf<lobbypacket::LbyRpc, lobbymessage::PshUpdatePlayerStatus>();
}

Observable<Ptr<lobbymessage::PshUpdateRoomStatus>>
ObservableLobbySocketTrigger::OnUpdateRoomStatusAsObservable() {
  return StreamOf<lobbypacket::LbyRpc, lobbymessage::PshUpdateRoomStatus>();
}

VARNEX_COMPONENT(ObservableLobbySocketTrigger);

}  // namespace varnex::Network::WebSocket

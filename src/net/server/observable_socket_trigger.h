#pragma once

#include <map>

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "protocol/command_table.h"
#include "protocol/fwd.h"

namespace varnex::Network::WebSocket {

// Splits a server's pushes by kind for as long as its object lives, and then completes the streams.
// A push of a kind that nobody has asked for is lost.
class PushTrigger : public Component {
 public:
  void OnDestroy() override;

 protected:
  template <class Table, class Message>
  Observable<Ptr<Message>> StreamOf();
  void Dispatch(const wire::CommandRows& rpc);

 private:
  struct Slot {
    int commandId = 0;
    Subject<std::shared_ptr<void>> stream;
  };

  // By name, the order in which a frame with several pushes is told.
  std::map<std::string_view, Slot> m_slots;
};

// The pushes of the game server.
class ObservableSocketTrigger final : public PushTrigger {
 public:
  Observable<Ptr<message::PshAnnounce>> OnAnnounceAsObservable();
  Observable<Ptr<message::PshArenaRoom>> OnArenaRoomAsObservable();
  Observable<Ptr<message::PshCompeBattle>> OnCompeBattleAsObservable();
  Observable<Ptr<message::PshCompeBattleLogUpdate>> OnCompeBattleLogUpdateAsObservable();
  Observable<Ptr<message::PshCompeBattleStart>> OnCompeBattleStartAsObservable();
  Observable<Ptr<message::PshCompeCommentUpdate>> OnCompeCommentUpdateAsObservable();
  Observable<Ptr<message::PshCustomRoom>> OnCustomRoomAsObservable();
  Observable<Ptr<message::PshDbgCompeServerRestart>> OnDbgCompeServerRestartAsObservable();
  Observable<Ptr<message::PshLobbyRoom>> OnLobbyRoomAsObservable();
  Observable<Ptr<message::PshMemberListUpdate>> OnMemberListUpdateAsObservable();
  Observable<Ptr<message::PshRankMatch>> OnRankMatchAsObservable();
  Observable<Ptr<message::PshSendChat>> OnSendChatAsObservable();
  Observable<Ptr<message::PshTopPlayer>> OnTopPlayerAsObservable();

  void OnCreate() override;
};

// The pushes of the lobby server.
class ObservableLobbySocketTrigger final : public PushTrigger {
 public:
  Observable<Ptr<lobbymessage::PshJoinPlayar>> OnJoinPlayarAsObservable();
  Observable<Ptr<lobbymessage::PshLobbyRoom>> OnLobbyRoomAsObservable();
  Observable<Ptr<lobbymessage::PshSendChat>> OnSendChatAsObservable();
  Observable<Ptr<lobbymessage::PshUpdatePlayerStatus>> OnUpdatePlayerStatusAsObservable();
  Observable<Ptr<lobbymessage::PshUpdateRoomStatus>> OnUpdateRoomStatusAsObservable();

  void OnCreate() override;
};

}  // namespace varnex::Network::WebSocket

/*
 * Moves the player between lounges through chains of socket requests that end in a scene change. A
 * move connects to the lobby server of the target room, reserves a seat there and then loads the
 * lounge scene, which makes the order of these steps essential: a request goes to whichever lobby
 * server is connected at that moment. AcGameStatus carries the chosen room across the scene
 * change, and the user data keeps the history of public lounges visited. MovePublicLounge and
 * LeaveChatRoomIfNeeded hand errors to their subscriber, while the custom and re-entry moves end
 * in the fatal dialog themselves.
 */
#include "lobby/world/lobby_utility.h"

#include "app/game_status.h"
#include "app/scene_manager.h"
#include "app/scene_name_define.h"
#include "common/dialogs/common_dialog.h"
#include "common/dialogs/common_dialog_manager.h"
#include "common/fade_type.h"
#include "data/observable_user_data.h"
#include "engine/base/time.h"
#include "engine/reactive/scene_observables.h"
#include "lobby/ui/lobby_gui_controller.h"
#include "lobby/world/lobby_network_utility.h"
#include "lobby/world/stage/lobby_team_color_changer.h"
#include "lobby/world/status/lobby_player_status_manager.h"
#include "masterdata/records/tunable.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "minigame/mini_game_manager.h"
#include "net/server/observable_lobby_socket.h"
#include "net/server/observable_socket.h"
#include "net/server/result_exception.h"
#include "outgame/home/main_content_view_manager.h"
#include "protocol/common/chat_message.h"
#include "protocol/lobbymessage/chat_room.h"
#include "protocol/message/chat_room.h"

namespace varnex::AcLobbyUtility {
namespace {

using common::LobbyPlayerStatusReason;
using Main::CacheData::ObservableUserData;
using Network::WebSocket::LobbyResultException;
using Network::WebSocket::ObservableLobbySocket;
using Network::WebSocket::ObservableSocket;
using enum lobbypacket::Result;

constexpr float kDefaultSearchSeconds = 60;

struct History {
  std::optional<float> maxPublicLoungeHistory;
};

// The tunable is looked up once and then kept, so a later change of the table has no effect on it.
// Without the tunable the limit is 0, and MoveLobbyScene then removes each id as soon as it has
// added it.
float MaxPublicLoungeHistory() {
  std::optional<float>& limit = Global<History>().maxPublicLoungeHistory;
  if (!limit) {
    limit = TunableOr({"LOBBY_MAX_PUBLIC_LOUNGE_HISTORY", 1}, 0.0f);
  }
  return *limit;
}

// An error can occur before the text tables are loaded, so the caller supplies a plain text for
// that case.
std::string TextOr(TextKey key, const char* fallback) {
  return AcMasterDataText::IsTextReady(key.group) ? AcMasterDataText::GetText(key) : fallback;
}

void ShowFatal(const std::string& title, const std::string& message, TextKey defaultMessage,
               const char* fallback, const std::string& sceneName) {
  // The pause comes before the dialog, so that no lobby traffic is handled while the player reads
  // it.
  AcLobbyNetworkUtility::PauseNetwork();
  // The texts are settled here and captured by value, because the dialog is filled in by a
  // callback that may run after this function has returned.
  const std::string shownTitle =
      title.empty() ? TextOr(TEXT_ID_MAIN("TX_HOME_COMMON_ERROR"), "Error") : title;
  const std::string shownMessage = message.empty() ? TextOr(defaultMessage, fallback) : message;
  // With no dialog manager there is nothing to wait for, so the scene changes at once.
  if (!CommonDialogManager::IsValid()) return ChangeSceneWithCloseTransitionBlack(sceneName);
  CommonDialogManager::Instance()
      ->ShowDialogAsObservable("LOBBY_ERROR",
                               [=](CommonDialog& dialog) {
                                 dialog.SetTitleText(shownTitle);
                                 dialog.SetBodyText(shownMessage);
                                 dialog.AddButton(DialogButtonRole::Ok,
                                                  TextOr(TEXT_ID_MAIN("TX_HOME_COMMON_OK"), "OK"),
                                                  0, true);
                               })
      .SelectMany([](const Ref<CommonDialog>& dialog) { return dialog->OnReturnAsObservable(); })
      .Subscribe(ProcessOwner(),
                 [sceneName](int) { ChangeSceneWithCloseTransitionBlack(sceneName); });
}

// The session's room id is set before the request goes out. The answer's content is dropped, as
// callers only need to know that the reserve succeeded.
Observable<Unit> Reserve(int64_t roomId, std::string password) {
  ObservableLobbySocket::SetSessionRoomId(roomId);
  return ObservableLobbySocket::Request(
             lobbymessage::ReqReserveChatRoom{.roomId = roomId, .password = std::move(password)})
      .AsUnit();
}

// As gives null for any other kind of error, so a broken connection is never taken for a full
// room.
bool IsCapacityOver(const StreamError& error) {
  const auto* refusal = error.As<LobbyResultException>();
  return refusal && refusal->Result() == ERROR_CHATROOM_PUBLICROOM_CAPACITY_OVER;
}

// The first offered room that is not in the history and whose reserve succeeds.
Routine RequestReservePublicLounge(Observer<Ptr<common::ChatRoomInfo>> observer,
                                   Ptr<message::ResGetAvailablePublicRoom> answer,
                                   int joinedServerId, int64_t joinedRoomId) {
  // The limit is tested between rooms and does not cut off a running request. With 60 seconds, an
  // attempt begun at second 59 is completed, and the search stops before the next room.
  const double start = Time::Real();
  const float seconds = TunableOr({"LOBBY_TIMEOUT_TIME", 1}, kDefaultSearchSeconds);
  std::deque<int64_t>& history = ObservableUserData::JoinedPublicLoungeRoomIds();
  bool isFirst = true;
  for (const Ptr<common::ChatRoomInfo>& room : answer->chatRoomList) {
    if (Time::Real() - start > seconds) break;
    // Visited rooms are skipped before isFirst is used up, so the held lounge is left only when
    // there is a real candidate. With 11 in the history and 11, 12 and 13 on offer, 11 is passed
    // over, the held lounge is left for 12, and if 12 is full 13 is tried.
    if (!room || std::ranges::find(history, room->roomId) != history.end()) continue;
    const int serverId = room->serverInfo ? room->serverInfo->serverId : 0;
    std::optional<StreamError> failure;
    try {
      // The exchange clears the flag before the wait, so the held lounge is left at most once
      // however many rooms are tried.
      if (std::exchange(isFirst, false)) {
        co_await LeaveChatRoomIfNeeded(joinedServerId, joinedRoomId, serverId, room->roomId);
      }
      // Offered rooms may be on different servers, and leaving may have connected to the old one,
      // so the switch is made for each candidate and after the leave.
      co_await AcLobbyNetworkUtility::ChangeChatServerIfNeeded(serverId);
      co_await Reserve(room->roomId, "");
    } catch (const std::exception&) {
      // The error is carried out of the handler, and the choice between trying the next room and
      // giving up is made below.
      failure = StreamError(std::current_exception());
    }
    // Only a full room leads on to the next one; any other error ends the search and reaches the
    // subscriber.
    if (failure && IsCapacityOver(*failure)) continue;
    if (failure) {
      observer.OnError(*failure);
      co_return;
    }
    observer.Finish(room);
    co_return;
  }
  // Reached when the offers are used up and also when time runs out. Forgetting the visited
  // lounges lets the next search consider them again; otherwise a player who has seen them all
  // would keep being turned away.
  history.clear();
  observer.OnError(StreamError(LobbyResultException(ERROR_CHATROOM_PUBLICROOM_CAPACITY_OVER)));
}

}  // namespace

void MoveLobbyScene(common::ChatType chatType, int64_t roomId, std::string roomName,
                    int hostUserId) {
  if (chatType == common::ChatType::CHAT_TYPE_PUBLIC) {
    const float limit = MaxPublicLoungeHistory();
    std::deque<int64_t>& history = ObservableUserData::JoinedPublicLoungeRoomIds();
    // The newest id goes to the back and the oldest drops off the front: with a limit of 2, adding
    // 13 to 11, 12 leaves 12, 13. One pop is enough, since each call adds one id.
    history.push_back(roomId);
    if (static_cast<float>(history.size()) > limit) history.pop_front();
  }
  AcGameStatus& status = *AcGameStatus::Instance();
  status.battleMode = AcGameStatus::EBattleMode::Lobby;
  // A new record replaces the previous room's, so nothing of the old one leaks into the new.
  // Fields not named here, the password among them, take their defaults.
  status.lobbyRoom =
      MakePtr<AcGameStatus::LobbyRoom>(AcGameStatus::LobbyRoom{.roomId = roomId,
                                                               .roomType = chatType,
                                                               .roomName = std::move(roomName),
                                                               .hostUserId = hostUserId});
  if (Main::Common::MainContentViewManager::IsValid()) {
    Main::Common::MainContentViewManager::Instance()->SetBlocking(true);
  }
  ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Lobby);
}

// The list of rooms comes over the game socket, while leaving and reserving use the lobby socket.
// The scene changes only after a seat is reserved; an error skips that step and goes to the
// subscriber, without a dialog from here.
Observable<Unit> MovePublicLounge(int joinedServerId, int64_t joinedRoomId) {
  return ObservableSocket::Request(message::ReqGetAvailablePublicRoom{})
      .SelectMany([joinedServerId,
                   joinedRoomId](const Ptr<message::ResGetAvailablePublicRoom>& answer) {
        return Observe::FromRoutine<Ptr<common::ChatRoomInfo>>(
            [answer, joinedServerId, joinedRoomId](Observer<Ptr<common::ChatRoomInfo>> observer) {
              // The answer is passed by value, because the coroutine is suspended between requests
              // and must keep the room list alive itself.
              return RequestReservePublicLounge(observer, answer, joinedServerId, joinedRoomId);
            });
      })
      .Select([](const Ptr<common::ChatRoomInfo>& room) {
        MoveLobbyScene(room->roomType, room->roomId, room->roomName, room->hostUserId);
        return kUnit;
      });
}

Observable<Unit> LeaveChatRoomIfNeeded(int joinedServerId, int64_t joinedRoomId, int nextServerId,
                                       int64_t nextRoomId) {
  // A server or room id of 0 means that no lounge is held. The target may also be the held room,
  // and leaving it would give up the very place the player wants: held 2/11 and next 2/11 returns
  // at once, while next 2/12 leaves room 11.
  if (joinedServerId == 0 || joinedRoomId == 0 ||
      (joinedServerId == nextServerId && joinedRoomId == nextRoomId)) {
    return Observe::Return();
  }
  // The leave must reach the server that holds the room. Afterwards the socket is still on that
  // server, so the caller has to switch to the next one itself.
  return AcLobbyNetworkUtility::ChangeChatServerIfNeeded(joinedServerId)
      .SelectMany([joinedRoomId](Unit) {
        ObservableLobbySocket::SetSessionRoomId(joinedRoomId);
        return ObservableLobbySocket::Request(lobbymessage::ReqLeaveChatRoom{
            .roomId = joinedRoomId,
            .reason = LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_MOVE_OTHER_LOUNGE});
      })
      .Select([](const auto&) {
        // The cached list of joined rooms is emptied only after the server has answered; a failed
        // request leaves it as it was.
        if (const auto& joined = ObservableUserData::JoinedChatRoom()) {
          joined->joinedChatRoomList.clear();
        }
        return kUnit;
      });
}

Observable<Unit> MoveCustomLounge(int64_t createRoomId, int serverId, std::string password) {
  // Deferred, so blocking the interface and pausing the network happen on subscription and not
  // when the chain is built.
  return Observe::Defer([=] {
    if (AcLobbyGuiController::IsValid()) AcLobbyGuiController::Instance()->SetBlocking(true);
    AcLobbyNetworkUtility::PauseNetwork();
    const Ptr<common::LobbyPlayer> own =
        AcLobbyPlayerStatusManager::IsValid()
            ? AcLobbyPlayerStatusManager::Instance()->OwnLobbyPlayer()
            : nullptr;
    return PlayEffectTransferAllJoinMember(own)
        .SelectMany([](Unit) {
          AcSceneManager::Instance()->PlayCloseTransition();
          if (AcLobbyGuiController::IsValid()) AcLobbyGuiController::Instance()->Loading(true);
          const Ptr<AcGameStatus::LobbyRoom>& room = AcGameStatus::Instance()->lobbyRoom;
          // This leave uses the present connection and so has to come before ReEntryLobby, which
          // may switch to another server.
          return ObservableLobbySocket::Request(lobbymessage::ReqLeaveChatRoom{
              .roomId = room ? room->roomId : 0,
              .reason = LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_MOVE_OTHER_LOUNGE});
        })
        .SelectMany([=](const auto&) {
          return ReEntryLobby(common::ChatType::CHAT_TYPE_PRIVATE, createRoomId, serverId,
                              password);
        })
        .Catch([](const StreamError&) {
          // Handles failures of the effect and of the leave. ReEntryLobby catches its own and
          // completes empty, so the dialog is not shown a second time.
          ShowErrorDialogAndReloadMainScene({}, {});
          return Observe::Empty<Unit>();
        });
  });
}

Observable<Unit> ReEntryLobby(common::ChatType chatRoomType, int64_t createRoomId, int serverId,
                              std::string password) {
  return Observe::Defer([=] {
    // The pause may already be in force when MoveCustomLounge calls this. Pauses do not nest, so
    // repeating it does not call for a second resume.
    AcLobbyNetworkUtility::PauseNetwork();
    return AcLobbyNetworkUtility::ChangeChatServerIfNeeded(serverId)
        .SelectMany([=](Unit) { return Reserve(createRoomId, password); })
        .Select([=](Unit) {
          // The stored room is changed only after the reserve succeeded, so a refusal leaves the
          // old id in place. The lounge scene is loaded even when there is no record to update.
          if (const Ptr<AcGameStatus::LobbyRoom>& room = AcGameStatus::Instance()->lobbyRoom) {
            room->roomId = createRoomId;
            room->roomType = chatRoomType;
          }
          ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Lobby);
          return kUnit;
        })
        .Catch([](const StreamError&) {
          ShowErrorDialogAndReloadMainScene({}, {});
          return Observe::Empty<Unit>();
        });
  });
}

Observable<Unit> ReEntrySameLobby() {
  const AcGameStatus& status = *AcGameStatus::Instance();
  // Without a room there is nothing to enter again, and the caller simply gets a completed step.
  if (!status.lobbyRoom) return Observe::Return();
  return ReEntryLobby(status.lobbyRoom->roomType, status.lobbyRoom->roomId, status.LobbyServerId,
                      status.lobbyRoom->password);
}

Observable<Ptr<lobbymessage::ResJoinChatRoom>> ReserveAndJoinChatRoom(int64_t createRoomId,
                                                                      int serverId,
                                                                      std::string password,
                                                                      bool isSkipReserve) {
  return AcLobbyNetworkUtility::ChangeChatServerIfNeeded(serverId)
      .SelectMany([=](Unit) {
        // Automatic rejoining is off while this chain does the joining itself, and is turned on
        // again once the join is answered.
        ObservableLobbySocket::SetEnableAutoReJoin(false);
        // Skipping the reserve leaves the password unused and also leaves the session's room id as
        // it was, since Reserve is what sets it.
        return isSkipReserve ? Observe::Return() : Reserve(createRoomId, password);
      })
      .SelectMany([createRoomId](Unit) {
        return ObservableLobbySocket::Request(
            lobbymessage::ReqJoinChatRoom{.roomId = createRoomId});
      })
      .Do([](const auto&) { ObservableLobbySocket::SetEnableAutoReJoin(true); })
      .Catch([](const StreamError&) {
        ShowErrorDialogAndReloadMainScene({}, {});
        return Observe::Empty<Ptr<lobbymessage::ResJoinChatRoom>>();
      });
}

// Networking is paused, the mini game hidden and the team colour registrations dropped before the
// transition starts, so that the old scene is quiet while it closes.
void ChangeSceneWithCloseTransitionBlack(const std::string& sceneName) {
  AcLobbyNetworkUtility::PauseNetwork();
  if (AcMiniGameManager::IsValid()) {
    AcMiniGameManager::Instance()->SetVisible(Main::Common::FadeType::BACKWARD_OUT, 0);
  }
  AcLobbyTeamColorChanger::UnregistAll();
  AcSceneManager::Instance()->ChangeSceneWithCloseTransitionBlack(sceneName);
}

void ShowErrorDialogAndReloadLobbyScene(const std::string& title, const std::string& message) {
  ShowFatal(title, message, TEXT_ID_LOBBY("TX_LOBBY_ERROR_NETWORK_RELOAD"),
            "The connection was lost. The lounge will be reloaded.", AcSceneNameDefine::Lobby);
}

void ShowErrorDialogAndReloadMainScene(const std::string& title, const std::string& message) {
  ShowFatal(title, message, TEXT_ID_LOBBY("TX_LOBBY_ERROR_NETWORK_REBOOT"),
            "The connection was lost. Back to the home.", AcSceneNameDefine::Main);
}

void FallIntoAnotherPublicLounge() {
  AcLobbyNetworkUtility::PauseNetwork();
  if (AcMiniGameManager::IsValid()) {
    AcMiniGameManager::Instance()->SetVisible(Main::Common::FadeType::BACKWARD_OUT, 0);
  }
  // The ids are copied out now, because the chain below uses them only after the gate has been
  // left.
  const AcGameStatus& status = *AcGameStatus::Instance();
  const int64_t roomId = status.lobbyRoom ? status.lobbyRoom->roomId : 0;
  const int serverId = status.LobbyServerId;
  const Observable<Unit> leaveGate =
      AcLobbyPlayerStatusManager::IsValid()
          ? AcLobbyPlayerStatusManager::Instance()->LeaveMatchingRoomAsObservable(true)
          : Observe::Return();
  // Leaving the gate precedes the search for a lounge. Success needs no handler, as
  // MovePublicLounge changes the scene itself.
  leaveGate.SelectMany([serverId, roomId](Unit) { return MovePublicLounge(serverId, roomId); })
      .Subscribe(ProcessOwner(), {}, [](const StreamError& error) {
        // Only the lack of a free lounge has a text of its own; for other errors the empty message
        // makes ShowFatal use its default.
        const std::string message =
            IsCapacityOver(error)
                ? TextOr(TEXT_ID_NETWORK("ERROR_CHATROOM_PUBLICROOM_CAPACITY_OVER"), "")
                : std::string();
        ShowErrorDialogAndReloadMainScene({}, message);
      });
}

}  // namespace varnex::AcLobbyUtility

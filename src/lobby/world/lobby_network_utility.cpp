/*
 * Serves the lounge's network needs: it passes conversions on to the battle's network utility,
 * sends chat lines under a cooldown, switches the chat server, and pauses or resumes the lobby
 * traffic. The pause state is one shared flag, which the hero control reads before it brings back
 * a fallen hero.
 */
#include "lobby/world/lobby_network_utility.h"

#include "app/game_status.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/rules/object/attack_param.h"
#include "battle/skills/battle_network_utility.h"
#include "battle/skills/range/battle_skill_range.h"
#include "engine/base/global.h"
#include "engine/reactive/observe.h"
#include "lobby/ui/lobby_gui_controller.h"
#include "lobby/world/lobby_push_manager.h"
#include "lobby/world/root/lobby_heartbeat.h"
#include "net/lobby/lobby_network_controller.h"
#include "net/server/observable_lobby_socket.h"
#include "net/server/ui/observable_socket_ui.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "protocol/common/skill_object.h"
#include "protocol/lobbymessage/chat_room.h"

namespace varnex::AcLobbyNetworkUtility {
namespace {

using Network::WebSocket::ObservableLobbySocket;

struct PauseFlag {
  bool isPaused = false;
};

// Starts the cooldown of the line's kind, or reports that it runs.
bool TakeSendSlot(common::MessageType messageType) {
  // Without the lobby GUI there is no cooldown to ask, so the line may go.
  if (!AcLobbyGuiController::IsValid()) return true;
  AcLobbyGuiController& gui = *AcLobbyGuiController::Instance();
  switch (messageType) {
    // Fixed phrases and stamps share one cooldown, while free text has its own. Sending a stamp
    // therefore holds back a fixed phrase but not a typed line.
    case common::MessageType::MESTYPE_FIXED:
    case common::MessageType::MESTYPE_STAMP:
      if (gui.IsRestrictedSendingStampAndFixedPhrese()) return false;
      gui.RestrictSendStampAndFixPhrase();
      return true;
    case common::MessageType::MESTYPE_FREE:
      if (gui.IsRestrictedSendingChat()) return false;
      gui.RestrictSendChat();
      return true;
    default: return true;
  }
}

}  // namespace

Ptr<common::Target> CreateTargetId(const AcBattleObject* object) {
  return AcNetworkUtility::CreateTargetId(object);
}

Ptr<common::SyncSkillObjInfo> CreateSyncSkillObjInfo(AcBattleSkillRange* object) {
  return AcNetworkUtility::CreateSyncSkillObjInfo(object);
}

Ptr<common::BattleAttackParam> ConvertAttackParam(const AttackParam& attack) {
  return AcNetworkUtility::ConvertAttackParam(attack);
}

Ptr<common::BattleSkillParam> ConvertSkillParam(int userId, const AcSkillParamGrowth& growth) {
  return AcNetworkUtility::ConvertSkillParam(userId, growth);
}

Observable<bool> SendChat(common::MessageType messageType, std::string text, int stampId) {
  // Deferred, so the cooldown starts and the request is sent on subscription, not when SendChat is
  // called.
  return Observe::Defer([messageType, text = std::move(text), stampId]() -> Observable<bool> {
    if (!TakeSendSlot(messageType)) return Observe::Return(false);
    const Ptr<AcGameStatus::LobbyRoom>& room = AcGameStatus::Instance()->lobbyRoom;
    auto request = MakePtr<lobbymessage::ReqSendChat>(
        lobbymessage::ReqSendChat{.roomId = room ? room->roomId : 0,
                                  .chatMessage = text,
                                  .messageType = messageType,
                                  .stampId = stampId});
    return ObservableLobbySocket::Request(request)
        .Select([](const auto&) { return true; })
        .Catch([messageType](const StreamError& error) {
          if (messageType != common::MessageType::MESTYPE_SYSTEM) ShowErrorDialog(error);
          return Observe::Return(false);
        });
  });
}

Observable<Unit> ChangeChatServerIfNeeded(int lobbyServerId) {
  AcGameStatus& status = *AcGameStatus::Instance();
  // An id of 0 means that no server has been recorded yet. In that case, or with the same id,
  // there is no connection to change and the id is simply stored.
  if (status.LobbyServerId == 0 || status.LobbyServerId == lobbyServerId) {
    status.LobbyServerId = lobbyServerId;
    return Observe::Return();
  }
  // Going from server 3 to 5 shows the loading sign at once, but the socket closes and 5 is stored
  // only on subscription. The caller has to subscribe, or the sign stays.
  Network::WebSocket::ObservableSocketUI::Loading(true);
  return Observe::Defer([lobbyServerId] {
    ObservableLobbySocket::Close();
    Network::WebSocket::ObservableSocketUI::Loading(false);
    AcGameStatus::Instance()->LobbyServerId = lobbyServerId;
    return Observe::Return();
  });
}

// Stops the controller, the push messages and the heartbeat together; the last two are skipped
// when they do not exist. ResumeNetwork must follow to undo it, and calls are not counted, so one
// resume ends several pauses of the flag.
void PauseNetwork() {
  AcLobbyNetworkController::Pause();
  if (AcLobbyPushManager::IsValid()) AcLobbyPushManager::Instance()->Pause();
  if (AcLobbyHeartbeat::IsValid()) AcLobbyHeartbeat::Instance()->Pause();
  Global<PauseFlag>().isPaused = true;
}

void ResumeNetwork() {
  AcLobbyNetworkController::Resume();
  if (AcLobbyPushManager::IsValid()) AcLobbyPushManager::Instance()->Resume();
  if (AcLobbyHeartbeat::IsValid()) AcLobbyHeartbeat::Instance()->Resume();
  Global<PauseFlag>().isPaused = false;
}

bool IsPauseNetwork() { return Global<PauseFlag>().isPaused; }

}  // namespace varnex::AcLobbyNetworkUtility

/*
 * Connects the server's tournament pushes to one handler for each kind. At creation the component
 * adds an ObservableSocketTrigger to its own object and subscribes to seven streams with itself as
 * the owner, so no other code has to wire it up.
 */
#include "outgame/tournaments/compe_top_push_manager.h"

#include "engine/scene/schema.h"
#include "net/server/observable_socket_trigger.h"
#include "protocol/message/competition_battle.h"
#include "protocol/message/competition_chat.h"

namespace varnex::Main::Competition {

using namespace message;

void CompeTopPushManager::OnCreate() {
  // The trigger sits on the same scene object as this component, so the two share that object's
  // life.
  auto& trigger = Object().AddComponent<Network::WebSocket::ObservableSocketTrigger>();
  trigger.OnSendChatAsObservable().Subscribe(
      this, [this](const Ptr<PshSendChat>& push) { OnSendChat(*push); });
  trigger.OnMemberListUpdateAsObservable().Subscribe(
      this, [this](const Ptr<PshMemberListUpdate>& push) { OnMemberListUpdate(*push); });
  trigger.OnCompeBattleLogUpdateAsObservable().Subscribe(
      this, [this](const Ptr<PshCompeBattleLogUpdate>& push) { OnBattleLogUpdate(*push); });
  trigger.OnCompeCommentUpdateAsObservable().Subscribe(
      this, [this](const Ptr<PshCompeCommentUpdate>& push) { OnCommentUpdate(*push); });
  trigger.OnTopPlayerAsObservable().Subscribe(
      this, [this](const Ptr<PshTopPlayer>& push) { OnTopPlayer(*push); });
  // The start of a battle and the battle itself are separate messages, each with its own handler.
  trigger.OnCompeBattleStartAsObservable().Subscribe(
      this, [this](const Ptr<PshCompeBattleStart>& push) { OnBattleStart(*push); });
  trigger.OnCompeBattleAsObservable().Subscribe(
      this, [this](const Ptr<PshCompeBattle>& push) { OnCompeBattle(*push); });
}

// TODO(outgame/tournaments): each of these updates the room's part that it names.
void CompeTopPushManager::OnSendChat(const PshSendChat&) {}
void CompeTopPushManager::OnMemberListUpdate(const PshMemberListUpdate&) {}
void CompeTopPushManager::OnBattleLogUpdate(const PshCompeBattleLogUpdate&) {}
void CompeTopPushManager::OnCommentUpdate(const PshCompeCommentUpdate&) {}
void CompeTopPushManager::OnTopPlayer(const PshTopPlayer&) {}
void CompeTopPushManager::OnBattleStart(const PshCompeBattleStart&) {}
void CompeTopPushManager::OnCompeBattle(const PshCompeBattle&) {}

// The class has no fields to fill from the scene, so it declares no Describe.
VARNEX_COMPONENT(CompeTopPushManager);

}  // namespace varnex::Main::Competition

// What the lounge's datagrams do, and the shared objects that the room's host keeps in step.

#include "battle/hero/battle_hero_control.h"
#include "battle/rules/battle_controller.h"
#include "lobby/world/flow/battle_manager_lobby.h"
#include "lobby/world/heroes/lobby_extension_method.h"
#include "lobby/world/heroes/lobby_hero_control.h"
#include "lobby/world/lobby_network_utility.h"
#include "lobby/world/lobby_utility.h"
#include "lobby/world/movable/lobby_movable_object.h"
#include "lobby/world/movable/lobby_movable_object_manager.h"
#include "masterdata/text/text_table.h"
#include "net/battle/network_utility.h"
#include "net/lobby/lobby_network_controller.h"
#include "protocol/battle/action.h"
#include "protocol/common/movable_object.h"
#include "protocol/lobbybattle/session.h"
#include "protocol/lobbybattle/sync.h"
#include "protocol/structure/player.h"
#include "protocol/structure/skill_object.h"
#include "protocol/structure/user.h"

namespace varnex {
namespace {

using AcLobbyExtensionMethod::Carry;

// The skill object's owner is the sender's own hero.
bool IsOwnedBy(const structure::SyncSkillObjInfo& record, int userId) {
  // The kind is checked before the id, because ids of different kinds may coincide: a target with
  // id 7 that isn't a hero doesn't belong to user 7.
  return AcNetworkUtility::IsHeroTarget(record.ownerId) && record.ownerId->id == userId;
}

}  // namespace

// An unknown sender, or one whose hero isn't a lobby hero, fails the cast and gives false. Heroes
// in simple display or not yet initialized are refused too, so handlers that pass this check have
// a complete hero to work on.
bool AcBattleManagerLobby::IsUsableSender(int userId) const {
  const auto* hero = dynamic_cast<const AcLobbyHeroControl*>(GetPlayerHero(userId));
  return hero && !hero->IsSimpleDisplay() && hero->IsInitialized();
}

// Lobby motions are played here; every other action is converted to the battle's own message and
// goes through the handler that battles use.
void AcBattleManagerLobby::OnUdpActionCallback(int userId, const lobbybattle::UdpAction& action) {
  if (!CanProcessPacket() || !IsUsableSender(userId)) return;
  if (action.actionId == static_cast<int>(battle::ACTION_ID::LOBBY_MOTION)) {
    // A motion that names none is ignored.
    if (!action.id) return;
    // The unchecked cast relies on IsUsableSender, which has just proved both that the hero exists
    // and that it is of this type.
    auto& hero = static_cast<AcLobbyHeroControl&>(*GetPlayerHero(userId));
    hero.PlayLobbyMotion(action.id->id, static_cast<EAttributeType>(action.id->type));
    // A member's first motion creates the entry at 0, so the count then stands at 1.
    ++m_playedMotions[userId];
    return;
  }
  // Carry works on pointers, so the action is copied into one first. An action that it can't
  // convert comes back null and is dropped.
  const Ptr<battle::MltAction> converted =
      Carry<battle::MltAction>(MakePtr<lobbybattle::UdpAction>(action));
  if (converted) OnMltActionCallback(userId, *converted);
}

void AcBattleManagerLobby::OnUdpMltCreateSkillObjectCallback(
    int userId, const lobbybattle::UdpMltCreateSkillObject& message) {
  // The null check on obj has to stand before IsOwnedBy, which dereferences it.
  if (!CanProcessPacket() || IsGameEnded() || !message.obj || !IsUsableSender(userId)) return;
  if (IsOwnedBy(*message.obj, userId)) _syncSkillObject(userId, *message.obj);
}

// A member speaks only for its own objects.
void AcBattleManagerLobby::OnUdpMltSyncSkillObjectCallback(
    int userId, const lobbybattle::UdpMltSyncSkillObject& message) {
  if (!CanProcessPacket() || IsGameEnded() || !IsUsableSender(userId)) return;
  // Gathers just the records that were applied. If user 7 sends one record of its own and one of
  // user 9, only the first is applied and kept here.
  std::vector<Ptr<structure::SyncSkillObjInfo>> records;
  for (const Ptr<structure::SyncSkillObjInfo>& record : message.objs) {
    if (!record || !IsOwnedBy(*record, userId)) continue;
    _syncSkillObject(userId, *record);
    records.push_back(record);
  }
  // The cleanup runs only if the sender lists itself among the owners, and then for the sender
  // alone, whatever other ids the list holds. It runs with an empty record list too, so a member
  // with no objects left can still say so.
  const bool speaksForItself =
      std::ranges::find(message.ownerUserIds, userId) != message.ownerUserIds.end();
  if (speaksForItself) _deleteSyncSkillObj({userId}, records);
}

// Messages from members other than the host aren't dropped here; SyncObj is told whether the
// sender is the host. The sender's hero isn't checked, because these objects belong to no member.
void AcBattleManagerLobby::OnUdpMltSyncMovableObjectCallback(
    int userId, const lobbybattle::UdpMltSyncMovableObject& message) {
  if (!CanProcessPacket() || IsGameEnded() || !AcLobbyMovableObjectManager::IsValid()) return;
  AcLobbyMovableObjectManager::Instance()->SyncObj(
      message, userId == AcLobbyNetworkController::HostUserId());
}

AcBattleObject* AcBattleManagerLobby::GetMovableObject(int id) const {
  return AcLobbyMovableObjectManager::IsValid()
             ? AcLobbyMovableObjectManager::Instance()->GetMovableObject(id)
             : nullptr;
}

// Sends the state of all shared objects at intervals, but only from the room's host. With the
// initial interval of 0.3 and frames of 0.125 s, the timer reaches 0.125, 0.25 and 0.375, so the
// third frame sends; the surplus 0.075 is dropped by the reset.
void AcBattleManagerLobby::UpdateMovableObject(float deltaTime) {
  // The timer stands still in these states, so waiting time doesn't build up while loading or
  // after the end.
  if (!m_player || !m_isLoadingCompleted || AcBattleController::IsGameLost() || m_isExitBattle ||
      IsGameEnded()) {
    return;
  }
  m_syncMovableTimer += deltaTime;
  if (m_syncMovableTimer < m_syncMovableInterval) return;
  if (AcLobbyNetworkController::IsHostUser() && AcLobbyMovableObjectManager::IsValid()) {
    lobbybattle::UdpMltSyncMovableObject message;
    for (AcLobbyMovableObject* object :
         AcLobbyMovableObjectManager::Instance()->GetMovableObjects()) {
      if (object) message.infoList.push_back(object->GetInfo());
    }
    AcLobbyNetworkController::SendUdpMltSyncMovableObject(message, m_player->UserId());
  }
  // Reset on every device, host or not. One that becomes host therefore starts from a running
  // interval instead of sending at once with a timer long overdue.
  m_syncMovableTimer = 0;
}

void AcBattleManagerLobby::OnUdpResJoinChatRoomCallback(int,
                                                        const lobbybattle::UdpResJoinChatRoom&) {
  // The arrival alone counts: neither the sender nor the content is read.
  m_isReturnedUdpJoinChatRoom = true;
}

void AcBattleManagerLobby::OnUdpChangeHostCallback(int, const lobbybattle::UdpChangeHost& message) {
  // The sending and the receiving of shared objects both ask the controller for the host each
  // time, so the change holds from the next update or message on.
  AcLobbyNetworkController::ChangeHostUser(message.hostId);
}

void AcBattleManagerLobby::OnUdpGameLostCallback(int, const lobbybattle::UdpGameLost&) {
  // The pause doubles as a guard: a repeated notice finds the network already paused and returns,
  // so the dialog appears once. Pausing must therefore come before showing it.
  if (AcLobbyNetworkUtility::IsPauseNetwork()) return;
  AcLobbyNetworkUtility::PauseNetwork();
  const TextKey message = TEXT_ID_LOBBY("TX_LOBBY_ERROR_LOUNGE_NOT_FOUND");
  // The lobby's texts may not be loaded when the notice comes, so a fixed English line stands in
  // for them.
  AcLobbyUtility::ShowErrorDialogAndReloadMainScene({}, AcMasterDataText::IsTextReady(message.group)
                                                            ? AcMasterDataText::GetText(message)
                                                            : "The lounge is gone.");
}

void AcBattleManagerLobby::OnUdpNotJoinedCallback(int, const lobbybattle::UdpNotJoined&) {
  // Joining again takes several steps with waits between them, so it runs as a routine and the
  // handler returns at once.
  StartRoutine(_reJoinChatRoom());
}

void AcBattleManagerLobby::OnAddPlayerCallback(const Ptr<structure::Player>& player) {
  // A member who already has a hero is skipped, so a repeated notice makes no second one.
  if (!player || !player->user || GetPlayerHero(player->user->userId)) return;
  // A bot is run as Cpu on the battle's host alone; on the other devices it is Other, like a human
  // member, so that just one device controls it.
  const EUserType userType =
      player->isBot && AcBattleController::IsHost() ? EUserType::Cpu : EUserType::Other;
  // The base class is named to pick its CreateHero, which takes a structure::Player, over the
  // lobby's own, which takes a LobbyPlayer. The hero is registered only once it has been created.
  StartRoutine(AcBattleManagerBase::CreateHero(
      player, userType, [this](AcBattleHeroControl* hero) { RegisterOtherHero(*hero); }));
}

}  // namespace varnex

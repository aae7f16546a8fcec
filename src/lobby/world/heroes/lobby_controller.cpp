/*
 * Runs the lounge's side of the battle controller. Heroes come in through AddPlayer or, for this
 * machine's own player, SetManualPlayer, and go out through LeavePlayer. Room news arrives as one
 * push in UpdateRoomStatus, which spreads it to the stored room in AcGameStatus, the password
 * display and the battle manager. The managers and the stored room may each be absent, and the
 * calls then skip that part.
 */
#include "lobby/world/heroes/lobby_controller.h"

#include "app/game_status.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/battle_hud_parts.h"
#include "battle/hud/controls/battle_stick_input.h"
#include "battle/rules/battle_flow.h"
#include "battle/skills/battle_area_manager.h"
#include "engine/scene/schema.h"
#include "lobby/ui/lobby_gui_controller.h"
#include "lobby/ui/lobby_password_controller.h"
#include "lobby/ui/plates/lobby_gui_player_name_manager.h"
#include "lobby/world/effects/lobby_effect_manager.h"
#include "lobby/world/flow/battle_manager_lobby.h"
#include "lobby/world/heroes/lobby_hero_control.h"
#include "lobby/world/heroes/lobby_player_manager.h"
#include "lobby/world/root/lobby_main.h"
#include "lobby/world/stage/lobby_team_color_changer.h"
#include "masterdata/hero/hero_camera_table.h"
#include "masterdata/text/server_date_time.h"
#include "net/lobby/lobby_network_controller.h"
#include "protocol/common/lobby_room.h"
#include "protocol/lobbymessage/chat_room.h"

namespace varnex {

void AcLobbyController::Describe(Schema<AcLobbyController>& schema) {
  schema.Extends<AcBattleController>();
}

VARNEX_COMPONENT(AcLobbyController);

AcLobbyController* AcLobbyController::Lobby() {
  return dynamic_cast<AcLobbyController*>(Current().Get());
}

// Null both when no battle manager is linked and when the linked one is not the lobby's, so
// callers test it before use.
AcBattleManagerLobby* AcLobbyController::Manager() const {
  return dynamic_cast<AcBattleManagerLobby*>(m_BattleManager.Get());
}

bool AcLobbyController::_isOnline() const { return AcLobbyNetworkController::IsOnline(); }
bool AcLobbyController::_isGameLost() const { return AcLobbyNetworkController::IsGameRoomLost(); }
bool AcLobbyController::_isServer() const { return AcLobbyNetworkController::IsServer(); }
bool AcLobbyController::_isHost() const { return AcLobbyNetworkController::IsHost(); }
bool AcLobbyController::_isClient() const { return AcLobbyNetworkController::IsClient(); }
std::string AcLobbyController::_roomId() const { return AcLobbyNetworkController::GetRoomId(); }

void AcLobbyController::AddPlayer(const Ptr<common::LobbyPlayer>& member, EUserType userType,
                                  AcLobbyHeroControl& hero) {
  // The conditional makes a temporary Ref, and binding it to a const reference keeps it alive to
  // the end of the function.
  const Ref<AcLobbyPlayerManager>& players =
      AcLobbyMain::IsValid() ? AcLobbyMain::Instance()->LobbyPlayerManagerLink() : nullptr;
  if (players) players->RegistPlayer(member, userType, &hero);
  if (m_AreaManager) m_AreaManager->RegistDynamicObject(*hero.Hero());
}

void AcLobbyController::SetManualPlayer(const Ptr<common::LobbyPlayer>& member,
                                        AcLobbyHeroControl& hero) {
  const Ref<AcLobbyPlayerManager>& players =
      AcLobbyMain::IsValid() ? AcLobbyMain::Instance()->LobbyPlayerManagerLink() : nullptr;
  if (players) players->RegistPlayer(member, EUserType::Owner, &hero);
  SetupVarnex(&hero, 1);
  m_localPlayer = &hero;
  if (m_AreaManager) m_AreaManager->RegistDynamicObject(*hero.Hero());
}

void AcLobbyController::OnCreate() {
  AcBattleController::OnCreate();
  Lobby::AcLobbyPasswordController::Subscribe(*this);
}

// Flips the local hero between groups 1 and 2: 1 becomes 2, while 2 or any other value becomes 1.
// The body and the team colour changer get the same number, so change both together. Until
// SetManualPlayer has set m_localPlayer, nothing happens.
void AcLobbyController::ChangeManualPlayerOutlineColor() {
  if (!m_localPlayer) return;
  AcBattleHero& body = *m_localPlayer->Hero();
  const int group = body.GroupColorId() == 1 ? 2 : 1;
  body.SetGroupColorId(group);
  AcLobbyTeamColorChanger::ChangeTeamColor(static_cast<EGroupId>(group), m_localPlayer->UserId());
}

void AcLobbyController::LeavePlayer(int userId) {
  // The transfer effect needs the hero's object, so it is played before the manager is told of the
  // leaving. A user without a hero gets no effect but is still reported.
  if (AcBattleHeroControl* hero = Flow().GetPlayerHero(userId)) {
    AcLobbyEffectManager::PlayEffectTransfer(hero->Object());
  }
  if (AcBattleManagerLobby* manager = Manager()) manager->LeavePlayer(userId);
}

void AcLobbyController::ResetMovableObjSyncInterval() {
  if (AcBattleManagerLobby* manager = Manager()) manager->ResetMovableObjSyncInterval();
}

void AcLobbyController::UpdateRoomStatus(const lobbymessage::PshUpdateRoomStatus& push) {
  ChangeRoomHostUser(push.hostUserId);
  ChangeRoomPassword(push.password);
  // A push without stage info leaves the music as it is, whereas host and password are taken from
  // every push.
  if (push.stageInfo) ChangeRoomBgm(push.stageInfo->bgmId);
}

void AcLobbyController::ChangeRoomHostUser(int userId) {
  if (const Ptr<AcGameStatus::LobbyRoom>& room = AcGameStatus::Instance()->lobbyRoom) {
    room->hostUserId = userId;
  }
}

void AcLobbyController::ChangeRoomPassword(const std::string& password) {
  if (const Ptr<AcGameStatus::LobbyRoom>& room = AcGameStatus::Instance()->lobbyRoom) {
    room->password = password;
  }
  if (AcLobbyGuiController::IsValid()) AcLobbyGuiController::Instance()->UpdatePassword(password);
}

void AcLobbyController::ChangeRoomBgm(int bgmId) {
  if (AcBattleManagerLobby* manager = Manager()) manager->ChangeBgm(bgmId);
}

int64_t AcLobbyController::GetStartRoomUnixTime() const {
  const AcBattleManagerLobby* manager = Manager();
  return manager ? manager->StartRoomUnixTime() : 0;
}

// On the server's clock, which the jets compare it with.
DateTime AcLobbyController::RoomStartDateTime() const {
  // The start time counts milliseconds, not seconds. Without a lobby battle manager the value
  // converted here is 0.
  return Network::WebSocket::ServerDateTime::FromUnixTimeMilliseconds(GetStartRoomUnixTime());
}

void AcLobbyController::_setPlayerCameraParam(Hero hero, const CameraRecordPtr& record) {
  AimPlayerCamera(hero, record);
  AcBattleHudParts::SetIsStickXZOnly(true);
  // Only a visible_ui_name of 1 shows the names. A null record leaves them as they were, though
  // the stick setting above is applied either way.
  if (record) AcLobbyGuiPlayerNameManager::SetIsShow(record->visible_ui_name == 1);
}

void AcLobbyController::_notifyRespawnPlayer(Hero hero, bool ignoreRebirthBuff) {
  RespawnHero(hero, ignoreRebirthBuff);
  // Every hero respawns locally, but only the local player's respawn is sent, so this member does
  // not announce the respawns of others.
  if (hero->IsLocalPlayer()) AcLobbyNetworkController::SendActionRespawn(hero->UserId());
}

// The lounge has no minimap: only the stick is set up.
void AcLobbyController::_setupVarnex(Hero hero, int groupId) { AcBattleHudParts::BindStick(); }

}  // namespace varnex

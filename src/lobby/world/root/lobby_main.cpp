/*
 * Serves as the meeting point of the lobby's managers and hands the local hero on to those that
 * need it. The manager links are described to the schema, while the hero and its member record are
 * filled in by Init.
 */
#include "lobby/world/root/lobby_main.h"

#include "engine/scene/schema.h"
#include "lobby/ui/lobby_gui_controller.h"
#include "lobby/world/heroes/lobby_controller.h"
#include "lobby/world/heroes/lobby_factory.h"
#include "lobby/world/heroes/lobby_hero_control.h"
#include "lobby/world/heroes/lobby_player.h"
#include "lobby/world/heroes/lobby_player_manager.h"
#include "lobby/world/lobby_push_manager.h"
#include "lobby/world/stage/lobby_stage_manager.h"
#include "lobby/world/status/lobby_player_status_manager.h"

namespace varnex {

void AcLobbyMain::Describe(Schema<AcLobbyMain>& schema) {
  schema.VARNEX_FIELD(m_lobbyController);
  schema.VARNEX_FIELD(m_lobbyPlayerManager);
  schema.VARNEX_FIELD(m_lobbyFactory);
  schema.VARNEX_FIELD(m_pushManager);
  schema.VARNEX_FIELD(m_stageManager);
  schema.VARNEX_FIELD(m_playerStatusManager);
}

VARNEX_COMPONENT(AcLobbyMain);

void AcLobbyMain::Init(AcLobbyHeroControl& hero) {
  // Stored before the calls below, so that code they run can already read the hero and its record
  // from here.
  m_ownerHero = hero;
  // A battle player of another type leaves the member record as it was, which is null before the
  // first Init.
  if (const auto player = std::dynamic_pointer_cast<AcLobbyPlayer>(hero.BattlePlayer())) {
    m_ownerLobbyPlayer = player->LobbyPlayerLink();
  }
  if (m_playerStatusManager) m_playerStatusManager->Init(hero);
  if (AcLobbyGuiController::IsValid()) AcLobbyGuiController::Instance()->Init(hero);
}

}  // namespace varnex

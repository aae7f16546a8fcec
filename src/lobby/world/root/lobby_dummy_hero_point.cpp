/*
 * Makes a lobby member record out of the values described to the schema, so that a scene object
 * can take a member's place. The component keeps no record of its own and changes nothing when
 * asked.
 */
#include "lobby/world/root/lobby_dummy_hero_point.h"

#include "engine/scene/schema.h"
#include "protocol/common/lobby_player.h"
#include "protocol/common/lobby_status.h"

namespace varnex {

void AcLobbyDummyHeroPoint::Describe(Schema<AcLobbyDummyHeroPoint>& schema) {
  schema.VARNEX_FIELD(m_heroId);
  schema.VARNEX_FIELD(m_costumeNo);
  schema.VARNEX_FIELD(m_battleRank);
  schema.VARNEX_FIELD(m_iconNo);
  schema.VARNEX_FIELD(m_playerName);
  schema.VARNEX_FIELD(m_guildShortName);
}

VARNEX_COMPONENT(AcLobbyDummyHeroPoint);

Ptr<common::LobbyPlayer> AcLobbyDummyHeroPoint::GetLobbyPlayer() const {
  // Each call makes a new record and a new status. Only the join status is set here: fields not
  // named, such as the status's adapterId, keep their defaults.
  return MakePtr<common::LobbyPlayer>(common::LobbyPlayer{
      .name = m_playerName,
      .heroId = m_heroId,
      .costumeNo = m_costumeNo,
      .iconNo = m_iconNo,
      .battleRank = m_battleRank,
      .guildShortName = m_guildShortName,
      .statusInfo = MakePtr<common::LobbyPlayerStatusInfo>(common::LobbyPlayerStatusInfo{
          .status = common::LobbyPlayerStatus::LOBBY_PLAYER_STATUS_JOIN}),
  });
}

}  // namespace varnex

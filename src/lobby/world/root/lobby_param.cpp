/*
 * Describes the lobby's tunables to the schema by name and registers the singleton that holds
 * them. A new tunable needs its own line in Describe, or the schema does not know it.
 */
#include "lobby/world/root/lobby_param.h"

#include "engine/scene/schema.h"

namespace varnex {

void AcLobbyParam::Describe(Schema<AcLobbyParam>& schema) {
  schema.VARNEX_FIELD(FALLING_HEIGHT);
  schema.VARNEX_FIELD(RESPAWN_HEIGHT);
  schema.VARNEX_FIELD(MAX_DISPLAY_HERO);
  schema.VARNEX_FIELD(ROOM_MEMBER_CAPACITY);
  schema.VARNEX_FIELD(NOTIFY_RANKING_ORDER);
  schema.VARNEX_FIELD(MOVABLE_OBJECT_WARP_DISTANCE);
  schema.VARNEX_FIELD(MOVABLE_OBJECT_AUTO_RESPAWN_SECOND);
  schema.VARNEX_FIELD(MOVABLE_OBJECT_NOT_AUTO_RESPAWN_DISTANCE);
}

VARNEX_COMPONENT(AcLobbyParam);

}  // namespace varnex

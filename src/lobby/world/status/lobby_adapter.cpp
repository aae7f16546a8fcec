#include "lobby/world/status/lobby_adapter.h"

#include "engine/scene/schema.h"

namespace varnex {

void AcLobbyAdapter::Describe(Schema<AcLobbyAdapter>& schema) { schema.VARNEX_FIELD(m_adapterId); }

VARNEX_COMPONENT(AcLobbyAdapter);

}  // namespace varnex

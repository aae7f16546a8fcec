#include "lobby/ui/lobby_gui_create_lounge.h"

#include "engine/scene/schema.h"
#include "outgame/home/main_content_view_manager.h"

namespace varnex {

void AcLobbyGuiCreateLounge::Describe(Schema<AcLobbyGuiCreateLounge>& schema) {
  schema.Extends<MainContentView>();
}

VARNEX_COMPONENT(AcLobbyGuiCreateLounge);

void AcLobbyGuiCreateLounge::ForceClose() {
  if (Object().IsActive()) Manager()->OnClickBackButton();
}

}  // namespace varnex

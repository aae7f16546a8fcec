/*
 * Writes the lounge's name and switches the lock object on or off. Init sets both, and SetLockMark
 * can change the lock alone; both references must be set in the scene.
 */
#include "lobby/ui/root/lobby_gui_header_controller.h"

#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"

namespace varnex {

void AcLobbyGuiHeaderController::Describe(Schema<AcLobbyGuiHeaderController>& schema) {
  schema.VARNEX_FIELD(m_txtRoomName).Required();
  schema.VARNEX_FIELD(m_goLockIcon).Required();
}

VARNEX_COMPONENT(AcLobbyGuiHeaderController);

void AcLobbyGuiHeaderController::Init(const std::string& roomName, bool isLocked) {
  m_txtRoomName->SetText(roomName);
  SetLockMark(isLocked);
}

void AcLobbyGuiHeaderController::SetLockMark(bool isShown) { m_goLockIcon->SetActive(isShown); }

}  // namespace varnex

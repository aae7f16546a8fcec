#include "lobby/ui/lobby_gui_dummy_root_view.h"

#include "engine/scene/schema.h"
#include "outgame/home/main_content_view_manager.h"

namespace varnex {

void AcLobbyGuiDummyRootView::Describe(Schema<AcLobbyGuiDummyRootView>& schema) {
  schema.Extends<MainContentView>();
}

VARNEX_COMPONENT(AcLobbyGuiDummyRootView);

// It is the current view from the start, as the home's top view is in the home.
void AcLobbyGuiDummyRootView::OnStart() {
  MainContentView::OnStart();
  // The back key on it takes the view stack's ordinary way.
  BtnBack2BtnOther = true;
  Manager()->ShowContentView(this);
}

}  // namespace varnex

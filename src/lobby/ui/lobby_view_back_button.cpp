/*
 * Passes clicks on the UiButton beside it to the main content view manager as a back click;
 * Describe requires that button, so OnStart dereferences it untested, and without a manager a
 * click does nothing.
 */
#include "lobby/ui/lobby_view_back_button.h"

#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "outgame/home/button_extensions.h"
#include "outgame/home/main_content_view_manager.h"

namespace varnex {

void AcLobbyViewBackButton::Describe(Schema<AcLobbyViewBackButton>& schema) {
  schema.Requires<UiButton>();
}

VARNEX_COMPONENT(AcLobbyViewBackButton);

void AcLobbyViewBackButton::OnStart() {
  ButtonExtensions::OnClickUniqueAsObservable(*GetComponent<UiButton>()).Subscribe(this, [] {
    if (Main::Common::MainContentViewManager::IsValid()) {
      Main::Common::MainContentViewManager::Instance()->OnClickBackButton();
    }
  });
}

}  // namespace varnex

/*
 * Shows the footer while the view stack is empty and hides it otherwise. OnStart sets the first
 * state at once; later view changes go through the tween. The group's interactable flag doubles as
 * the record of which state the footer is in.
 */
#include "lobby/ui/root/lobby_gui_footer_controller.h"

#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "outgame/home/close_panel_controller.h"
#include "outgame/home/main_content_view.h"
#include "outgame/home/main_content_view_manager.h"

namespace varnex::Lobby {
namespace {

using Main::Common::MainContentViewManager;

}  // namespace

void AcLobbyGuiFooterController::Describe(Schema<AcLobbyGuiFooterController>& schema) {
  schema.VARNEX_FIELD(rootTweener).Required();
  schema.VARNEX_FIELD(closePanelController);
}

VARNEX_COMPONENT(AcLobbyGuiFooterController);

UiGroup& AcLobbyGuiFooterController::Group() const {
  return rootTweener->Object().GetOrAddComponent<UiGroup>();
}

void AcLobbyGuiFooterController::OnStart() {
  // The tween stays disabled until SetVisibleRoot first needs it and enables it before the replay.
  rootTweener->SetEnabled(false);
  SetVisibleRootImmediate(true);
  if (!MainContentViewManager::IsValid()) return;
  // The first notification is dropped, so the footer keeps the state set above until the next one.
  MainContentViewManager::Instance()->OnViewChangedAsObservable().Skip(1).Subscribe(
      this, [this](const Ref<Main::Common::MainContentView>& view) {
        SetVisibleRoot(MainContentViewManager::Instance()->ViewStack().empty());
        // A null view leaves the close panel as it was.
        if (closePanelController && view) closePanelController->SetVisible(!view->hideBackButton);
      });
}

void AcLobbyGuiFooterController::SetVisibleRootImmediate(bool isVisible) {
  rootTweener->Stop();
  UiGroup& group = Group();
  group.SetAlpha(isVisible ? 1 : 0);
  group.SetInteractable(isVisible);
  group.SetTakesPointer(isVisible);
}

// The footer stops taking taps as its fade out begins.
void AcLobbyGuiFooterController::SetVisibleRoot(bool isVisible) {
  UiGroup& group = Group();
  // Opening a second view over the first asks for hidden again; returning here keeps the fade from
  // restarting.
  if (group.IsInteractable() == isVisible) return;
  rootTweener->SetEnabled(true);
  rootTweener->Replay(isVisible ? TweenDirection::Forward : TweenDirection::Reverse);
  group.SetInteractable(isVisible);
  group.SetTakesPointer(isVisible);
}

}  // namespace varnex::Lobby

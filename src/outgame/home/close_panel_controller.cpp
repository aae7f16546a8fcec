/*
 * Plays the background tween when visibility changes and picks one of two button objects by the
 * depth of the view stack. The choice is made again at each call, since the depth can change while
 * the panel stays visible.
 */
#include "outgame/home/close_panel_controller.h"

#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "outgame/home/main_content_view_manager.h"

namespace varnex::Main {

void ClosePanelController::Describe(Schema<ClosePanelController>& schema) {
  schema.VARNEX_FIELD(backgroundTweener).Required();
  schema.VARNEX_FIELD(m_singleLevel).Required();
  schema.VARNEX_FIELD(m_deeper).Required();
}
VARNEX_COMPONENT(ClosePanelController);

void ClosePanelController::OnCreate() {
  // Matches m_isVisible = false, so the first SetVisible(true) counts as a change.
  backgroundTweener->SkipToEnd(TweenDirection::Reverse);
  backgroundTweener->Object().RequireComponent<UiGroup>().SetTakesPointer(false);
}

void ClosePanelController::SetVisible(bool visible) {
  if (std::exchange(m_isVisible, visible) != visible) {
    backgroundTweener->Replay(DirectionOf(visible));
    backgroundTweener->Object().RequireComponent<UiGroup>().SetTakesPointer(visible);
  }
  Common::MainContentViewManager& views = *Common::MainContentViewManager::Instance();
  // Two stacked views show m_deeper unless the current one sets hideCloseAllButton; a single view
  // shows m_singleLevel.
  const bool isDeep = views.ViewStack().size() > 1 && !views.CurrentView()->hideCloseAllButton;
  m_deeper->SetActive(visible && isDeep);
  m_singleLevel->SetActive(visible && !isDeep);
}

}  // namespace varnex::Main

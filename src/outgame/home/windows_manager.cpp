/*
 * Keeps the scene's windows by their class and opens them one after another: a request waits in a
 * routine until no window is open, then makes its own the current one. Closing, waiting and the
 * observable all go by that current window. The window mode is a separate switch for what lies
 * behind.
 */
#include "outgame/home/windows_manager.h"

#include "engine/reactive/message_broker.h"
#include "engine/scene/schema.h"
#include "outgame/home/block_input.h"
#include "outgame/home/main_content_view.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_events.h"

namespace varnex::Main::Windows {

// The key is what Get looks up by class, so a second window of the same class replaces the first.
void WindowsManager::Add(WindowBase& window) { windowMap[typeid(window)] = window; }

WindowBase* WindowsManager::Find(std::type_index type) const {
  const auto found = windowMap.find(type);
  return found == windowMap.end() ? nullptr : found->second.Get();
}

void WindowsManager::OpenInTurn(WindowBase& window, WindowBase::Action opened) {
  StartRoutine(WaitOtherWindow(window, std::move(opened)));
}

Routine WindowsManager::WaitOtherWindow(Ref<WindowBase> window, WindowBase::Action opened) {
  // Tests whichever window is current in that moment, so a request goes on waiting if another has
  // opened since it was made.
  co_await Until([this] { return !IsActiveWindow(); });
  current = window;
  window->Open();
  if (opened) opened();
}

void WindowsManager::CloseWindow() {
  if (IsActiveWindow()) current->Close();
}

Observable<bool> WindowsManager::WindowIsActiveAsObservable() {
  return Observe::EveryUpdate()
      .Where([] { return IsValid(); })
      .Select([] { return Instance()->IsActiveWindow(); })
      .DistinctUntilChanged();
}

void WindowsManager::ShowWindowMode(bool windowmode, bool hideBottom, bool hideCurrentView) {
  blockInput->SetBlock(windowmode);
  // The blocker is already set by now, so it follows the mode even without a view.
  if (!Common::MainContentViewManager::IsValid()) return;
  Common::MainContentViewManager& views = *Common::MainContentViewManager::Instance();
  Common::MainContentView* view = views.CurrentView();
  if (!view) return;
  if (hideBottom && !view->hideBackButton) {
    MessageBroker::Default().Publish(
        Events::MainFooterMenuEvents::RequestSetVisibleButtonsPanel::Get(
            !windowmode, static_cast<int>(views.ViewStack().size())));
  }
  if (hideCurrentView) view->Hide(windowmode);
}

void WindowsManager::Describe(Schema<WindowsManager>& schema) {
  schema.VARNEX_FIELD(blockInput).Required();
}
VARNEX_COMPONENT(WindowsManager);

}  // namespace varnex::Main::Windows

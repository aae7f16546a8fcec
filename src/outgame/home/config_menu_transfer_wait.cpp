#include "outgame/home/config_menu_transfer_wait.h"

#include "engine/scene/schema.h"
#include "outgame/home/windows_manager.h"

namespace varnex::Main::Windows {

Observable<> AcConfigMenuTransferWait::OnCloseAsObservable() { return Observe::FromEvent(OnClose); }

Observable<> AcConfigMenuTransferWait::ShowWhileSubscribed() {
  return Observe::Create([](const Observer<>& observer) {
    const Ref window = Manager().Get<AcConfigMenuTransferWait>();
    const auto watch = [window, observer] {
      // The position can arrive while the window still waits for its turn.
      if (observer.IsStopped()) return window->CloseImmediate();
      window->OnCloseAsObservable().Subscribe(observer);
      // A scene that is torn down may have lost its window manager first.
      observer.Lifetime()->Own(Subscription([window] {
        if (window && WindowsManager::IsValid()) window->Close();
      }));
    };
    Manager().ShowAsObservable<AcConfigMenuTransferWait>().Subscribe(window.Get(), watch);
  });
}
VARNEX_COMPONENT(AcConfigMenuTransferWait);

}  // namespace varnex::Main::Windows

#pragma once

#include <map>
#include <typeindex>

#include "core/singleton.h"
#include "engine/reactive/observe.h"
#include "outgame/home/base_window.h"

namespace varnex::Main::Windows {

// Shows the scene's modal windows, one at a time.
//
//   WindowsManager::Instance()->Show<InputPassword>(InputPassword::Info{old, notice}, onSubmit);
class WindowsManager final : public Singleton<WindowsManager> {
 public:
  static void Describe(Schema<WindowsManager>& schema);

  void Add(WindowBase& window);

  // Null if the scene has no such window.
  template <class W>
  W* Get() const {
    return static_cast<W*>(Find(typeid(W)));
  }

  // Takes the item, the submit delegate and the close delegate, as far as the window has them; the
  // delegates are optional. Readies the window at once, and opens it when no other is open. Throws
  // if the scene has no such window.
  template <class W, class... Arguments>
  void Show(Arguments&&... arguments) {
    const Ref<W> window = Get<W>();
    window->Ready(std::forward<Arguments>(arguments)...);
    OpenInTurn(*window, {});
  }

  // Shows it at each subscription, and emits once it has begun to open.
  template <class W>
  Observable<> ShowAsObservable(WindowBase::Action closeDelegate = {}) {
    return Observe::Create([self = Ref(this), closeDelegate](const Observer<>& observer) {
      const Ref<W> window = self->template Get<W>();
      window->Ready(closeDelegate);
      self->OpenInTurn(*window, [observer] {
        observer.OnNext(kUnit);
        observer.OnCompleted();
      });
    });
  }

  bool IsActiveWindow() const { return current && current->IsOpen(); }
  void CloseWindow();
  // Samples each frame in which there is a manager, and passes on the changes.
  static Observable<bool> WindowIsActiveAsObservable();

  // Raises or lowers the modal blocker, and hides or restores the footer and the current view.
  void ShowWindowMode(bool windowmode, bool hideBottom, bool hideCurrentView);

 private:
  WindowBase* Find(std::type_index type) const;
  void OpenInTurn(WindowBase& window, WindowBase::Action opened);
  Routine WaitOtherWindow(Ref<WindowBase> window, WindowBase::Action opened);

  Ref<BlockInput> blockInput;
  std::map<std::type_index, Ref<WindowBase>> windowMap;
  Ref<IOpenClose> current;
};

}  // namespace varnex::Main::Windows

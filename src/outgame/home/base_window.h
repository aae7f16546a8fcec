#pragma once

#include <functional>
#include <utility>

#include "assets/ui/tween_list.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace varnex {
class BlockInput;
class UiButton;
}  // namespace varnex

namespace varnex::Main::Common {
// The item of a window that takes none.
struct VoidItem {};
}  // namespace varnex::Main::Common

namespace varnex::Main::Windows {

class WindowsManager;

// What the manager needs to drive a window.
class IOpenClose {
 public:
  virtual ~IOpenClose() = default;
  virtual void Open() = 0;
  virtual void Close() = 0;
  // True from the start of the opening to the end of the closing.
  virtual bool IsOpen() const = 0;
};

// The part of a modal window that does not depend on its item. It is placed active in the scene;
// when it starts it registers under its own class and hides. Derive from one of the two templates
// below, and say `schema.Extends<WindowBase>()`.
class WindowBase : public Component, public IOpenClose {
 public:
  using Action = std::function<void()>;

  static void Describe(Schema<WindowBase>& schema);

  void Open() final;
  // Does nothing unless IsShowing.
  void Close() override;
  // Without the tweens and without the close delegate.
  void CloseImmediate();
  bool IsOpen() const final { return Object().IsActiveSelf(); }
  // Opening or open, but not closing.
  bool IsShowing() const { return m_isInWindowMode; }

  void OnCreate() override;
  void OnStart() final;
  void OnDisable() override;

  Event<> OnOpen;
  Event<> OnClose;

 protected:
  // Wires the window's own buttons, once.
  virtual void OnWindowStart() {}
  // Runs at each opening, once the object is active.
  virtual void BeforeOpen() {}
  virtual bool RegistersItself() const { return true; }

  static WindowsManager& Manager();
  void OnClick(UiButton* button, Action action);
  // For windows with pages: shows the next button, or on the last page the close button.
  void OfferNextOrClose(UiButton* btnNext, bool hasMorePages) const;

  Ref<UiButton> btnClose;
  Ref<SceneObject> contentsRoot;
  TweenList tweeners;
  Action closeDelegate;

 private:
  void PlayTweens(bool close);
  Routine Tweening(bool close, Action closed);
  void EndTweening();
  void SetWindowMode(bool isOn);

  bool hideBottomMenu = false;
  bool hideCurrentView = false;
  bool opening = false;
  bool closing = false;
  bool m_isInWindowMode = false;
  RoutineHandle m_tweening;
  // Set while this window holds a block on it.
  Ref<BlockInput> m_heldBlock;
};

// A window that is shown with an item.
template <class T = Common::VoidItem>
class BaseWindow : public WindowBase {
 public:
  static constexpr bool kTakesNoItem = std::is_same_v<T, Common::VoidItem>;

  void Ready(T given, Action closed = {}) {
    closeDelegate = std::move(closed);
    item = std::move(given);
    BeforeOpen(item);
  }

  void Ready(Action closed = {})
    requires kTakesNoItem
  {
    Ready(T(), std::move(closed));
  }

 protected:
  void BeforeOpen() override {}
  // Runs inside Show, while the object may be inactive and another window still on screen.
  virtual void BeforeOpen(const T& shown) {}

  T item{};
};

// A window that also reports the player's answer.
template <class T1, class T2>
class BaseWindowCallback : public BaseWindow<T1> {
 public:
  using Submit = std::function<void(const T2&)>;

  void Ready(T1 given, Submit submit = {}, WindowBase::Action closed = {}) {
    submitDelegate = std::move(submit);
    BaseWindow<T1>::Ready(std::move(given), std::move(closed));
  }

  // For a caller that only waits for the closing.
  void Ready(T1 given, WindowBase::Action closed) {
    Ready(std::move(given), {}, std::move(closed));
  }

  void Ready(Submit submit = {}, WindowBase::Action closed = {})
    requires BaseWindow<T1>::kTakesNoItem
  {
    Ready(T1(), std::move(submit), std::move(closed));
  }

  void Ready(WindowBase::Action closed)
    requires BaseWindow<T1>::kTakesNoItem
  {
    Ready(T1(), {}, std::move(closed));
  }

 protected:
  // At most once for each Ready. The delegate may show this window again.
  void DoSubmitDelegate(const T2& output) {
    if (const Submit submit = std::exchange(submitDelegate, {})) submit(output);
  }

  // Closes the window and answers, unless it is closing already.
  void CloseWith(const T2& output) {
    if (!this->IsShowing()) return;
    WindowBase::Close();
    DoSubmitDelegate(output);
  }

 private:
  Submit submitDelegate;
};

// Waits for the tweens that play once. One that cannot run is passed over.
Routine WaitForTweens(TweenList tweens);

}  // namespace varnex::Main::Windows

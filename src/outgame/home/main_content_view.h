#pragma once

#include <array>
#include <vector>

#include "common/fade_type.h"
#include "engine/base/event.h"
#include "engine/reactive/observable.h"
#include "engine/ui/rect.h"

namespace varnex {
class Tween;
}  // namespace varnex

namespace varnex::Main::Common {

class MainContentViewManager;

// A full-screen view. It lives as long as its scene, and the manager shows and hides it. A subclass
// that overrides OnCreate or OnStart calls the base first. docs/recipes.md adds one.
class MainContentView : public UiComponent {
 public:
  static void Describe(Schema<MainContentView>& schema);
  static Ref<MainContentViewManager> Manager();

  // Show keeps the current view to come back to; ShowNoStack drops it.
  void Show();
  void ShowNoStack();
  void Back();
  bool IsVisible() const { return m_isVisible; }

  // True puts OnReady before BeforeDisplay, so that the caller can finish writing MainViewArgs.
  virtual bool UseMainArgs() { return false; }
  virtual Observable<> OnReady();
  // Fetches what the view shows. False or an error keeps the current view. `preview` may be null.
  virtual Observable<bool> BeforeDisplay(MainContentView* preview);
  virtual void BeforeDisplayOnBack(MainContentView* preview) {}
  // Runs whenever the view is left or dropped from the stack. Only "back" heeds a false.
  virtual Observable<bool> OnBackButton(MainContentView* preview);
  virtual void OnActive(bool active) {}
  virtual void SetVisible(bool visible);
  // Makes it transparent, but leaves it active.
  virtual void Hide(bool hide) { SetCanvasGroupAlpha(hide ? 0 : 1); }
  virtual void SetVisible(FadeType fadeType);
  virtual void OnConnect(bool connect) {}

  // Chooses the tweens of the next fade.
  void SetTweenGroupWithBannar(int group);
  void SetCanvasGroupAlpha(float alpha);

  void OnCreate() override;
  void OnStart() override;

  // Another view that comes and goes with this one.
  Ref<MainContentView> withBanner;
  bool hideTopProfile = false;
  bool hideBackButton = false;
  bool hideCloseAllButton = false;
  // "Back" reaches OnBackButton even though the back button is hidden.
  bool BtnBack2BtnOther = false;

  // Became visible; is being left; has faded in; was shown while current; "back" was accepted.
  Event<> OnViewGo;
  Event<> OnViewBack;
  Event<> OnViewComplate;
  Event<> OnSameViewGo;
  Event<> OnBackPrev;

 protected:
  // By fade type.
  std::array<std::vector<Ref<Tween>>, 4> tweener;

 private:
  void CopyTweens(FadeType fadeType, const SceneObject* own);
  std::vector<Ref<Tween>> StartTweens(FadeType fadeType);
  Routine DoTween(FadeType fadeType);

  // Objects that carry the tweens of a fade. Unset, the manager's serve.
  Ref<SceneObject> forFowardIn;
  Ref<SceneObject> forFowardOut;
  Ref<SceneObject> forBackwardIn;
  Ref<SceneObject> forBackwardOut;
  int tweenGroup = 0;
  bool m_isVisible = false;
  RoutineHandle m_fade;
};

}  // namespace varnex::Main::Common

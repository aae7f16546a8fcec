#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "outgame/home/main_content_view.h"

namespace varnex {
class BlockInput;
class UiButton;
}  // namespace varnex

namespace varnex::Main::Common {

// Moves between the full-screen views of a scene, and blocks input while it does.
class MainContentViewManager final : public Singleton<MainContentViewManager> {
 public:
  using View = Ref<MainContentView>;

  static void Describe(Schema<MainContentViewManager>& schema);
  // Fades the banners of the view that goes and of the one that comes; either may be null.
  static void WithBannerView(MainContentView* outBanner, FadeType outType,
                             MainContentView* inBanner, FadeType inType);

  View CurrentView() const { return viewChangedReactiveProperty.Value(); }
  // The views to go back to, the latest last.
  std::vector<View>& ViewStack() { return viewStack; }
  bool IsStacked(const MainContentView* view) const;
  View GetPreviousContentView() const { return viewStack.empty() ? View() : viewStack.back(); }
  const SceneObject* FadeTemplate(FadeType fadeType) const;

  // The current view at once, null at first, and then every change.
  Observable<View> OnViewChangedAsObservable() const { return viewChangedReactiveProperty; }
  Observable<> OnPreShowContentViewAsObservable() const { return preShowContentView; }
  // The answer to each show request; false also for a check that failed.
  Observable<bool> BeforeDisplayAsObservable() const { return beforeDisplay; }

  // Show requests, which ask the view first.
  void Initialize() { ShowContentView(rootView); }
  void ShowContentView(MainContentView* nextView) { RequestShow(nextView, true); }
  void ShowContentViewNoStack(MainContentView* nextView) { RequestShow(nextView, false); }

  // The switches themselves.
  void ForwardView(MainContentView* nextView, bool stack);
  void BackwardView();
  // First drops that many stacked views.
  void BackwardView(int skip);

  void OnClickBackButton();
  void OnClickCloseAllButton();
  // Both take over one block that the caller has raised.
  void BackToTopView();
  void JumpToOtherTopView(MainContentView* topView);

  const Ref<varnex::BlockInput>& BlockInput() const { return blockInput; }
  void SetBlocking(bool isBlocked);
  void SetBlockByTween(float blocktime);

  // Counts one forward move, and past `unloadCountMax` of them has the assets that nothing
  // uses any more unloaded.
  void UnloadUnusedAssets();

  void OnStart() override;

 private:
  void RequestShow(const View& next, bool stack);
  void GoBackFrom(const View& view);
  // Asks the stacked views above the lowest `keep` to leave. Then lowers one block, and goes on
  // unless one failed.
  void Unwind(size_t keep, const std::function<void()>& next);

  View rootView;
  Ref<varnex::BlockInput> blockInput;
  Ref<UiButton> btnClose;
  Ref<UiButton> btnBack;
  Ref<UiButton> btnCloseAll;
  // By fade type, for the views that name none of their own.
  std::vector<Ref<SceneObject>> m_fadeTemplates;
  int unloadCountMax = 20;
  int unloadCounter = 0;

  std::vector<View> viewStack;
  ReactiveProperty<View> viewChangedReactiveProperty;
  Subject<> preShowContentView;
  Subject<bool> beforeDisplay;
};

}  // namespace varnex::Main::Common

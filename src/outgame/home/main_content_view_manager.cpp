/*
 * Moves between full-screen views. A show request raises one input block, asks the next view
 * whether it may appear, and on a yes fades it in, fades the old one out and publishes the new
 * current view. The back button asks the current view to leave, then pops the stack and fades the
 * other way. The current view lives in a reactive property and those to return to in `viewStack`,
 * so a switch has to keep both in step. A path that raises a block must lower it on success and on
 * failure.
 */
#include "outgame/home/main_content_view_manager.h"

#include "core/lc_utility_platform.h"
#include "data/observable_master_data.h"
#include "engine/base/log.h"
#include "engine/scene/asset_unloading.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/block_input.h"
#include "outgame/home/button_extensions.h"

namespace varnex::Main::Common {
namespace {

void TellThatBackIsRefused(Owner* owner) {
  CacheData::ObservableMasterData::LoadText(TEXT_GROUP_INDEX::COMMON).Subscribe(owner, [] {
    LcUtility::ShowToastMessage(
        AcMasterDataText::GetText(TEXT_ID_COMMON("TX_COMMON_INVALID_BACK_KEY")));
  });
}

// A view may refuse by failing, but using something absent is a fault.
void ReportFailedCheck(const StreamError& error) {
  Log(error.As<std::logic_error>() ? LogLevel::Exception : LogLevel::Info, error.Message());
}

// OnBackButton runs at subscription, not here, so Unwind can collect the answers while it is still
// popping, and no view reacts before the stack is trimmed.
Observable<bool> AskToLeave(const Ref<MainContentView>& view) {
  return Observe::Defer([view] { return view->OnBackButton(nullptr); });
}

}  // namespace

void MainContentViewManager::Describe(Schema<MainContentViewManager>& schema) {
  schema.VARNEX_FIELD(rootView);
  schema.VARNEX_FIELD(blockInput).Required();
  schema.VARNEX_FIELD(btnClose);
  schema.VARNEX_FIELD(btnBack);
  schema.VARNEX_FIELD(btnCloseAll);
  schema.VARNEX_FIELD(m_fadeTemplates);
  schema.VARNEX_FIELD(unloadCountMax);
  schema.VARNEX_OPERATION(OnClickBackButton);
  schema.VARNEX_OPERATION(OnClickCloseAllButton);
}
VARNEX_COMPONENT(MainContentViewManager);

void MainContentViewManager::OnStart() {
  Network::WebSocket::ObservableSocket::OnConnect().Subscribe(this, [this](bool isConnected) {
    if (const View view = CurrentView()) view->OnConnect(isConnected);
  });
  for (UiButton* button : {btnClose.Get(), btnBack.Get()}) {
    if (button) Own(ButtonExtensions::OnClickUnique(*button, [this] { OnClickBackButton(); }));
  }
  if (btnCloseAll) {
    Own(ButtonExtensions::OnClickUnique(*btnCloseAll, [this] { OnClickCloseAllButton(); }));
  }
}

bool MainContentViewManager::IsStacked(const MainContentView* view) const {
  return std::ranges::find(viewStack, view) != viewStack.end();
}

const SceneObject* MainContentViewManager::FadeTemplate(FadeType fadeType) const {
  const auto index = static_cast<size_t>(fadeType);
  return index < m_fadeTemplates.size() ? m_fadeTemplates[index].Get() : nullptr;
}

void MainContentViewManager::SetBlocking(bool isBlocked) { blockInput->SetBlock(isBlocked); }

void MainContentViewManager::SetBlockByTween(float blocktime) {
  blockInput->SetBlockByTween(blocktime);
}

void MainContentViewManager::UnloadUnusedAssets() {
  // With the default of 20, calls 1 to 20 just count; the 21st unloads and starts again from zero.
  if (++unloadCounter <= unloadCountMax) return;
  AssetLibrary::UnloadUnused();
  unloadCounter = 0;
}

void MainContentViewManager::RequestShow(const View& next, bool stack) {
  if (!next) return;
  SetBlocking(true);
  // Listeners run before the view is asked, so MainControl's clearing of MainViewArgs precedes
  // OnReady and BeforeDisplay.
  preShowContentView.OnNext();
  // A failed check is logged and ends empty, and FirstOrDefault turns that into false, so the
  // block raised above is lowered in that case too.
  const auto answer = [this, next, stack](bool mayShow) {
    if (mayShow) Guarded("showing a view", [&] { ForwardView(next, stack); });
    beforeDisplay.OnNext(mayShow);
    SetBlocking(false);
  };
  (next->UseMainArgs() ? next->OnReady() : Observe::Return())
      .SelectMany([this, next] { return next->BeforeDisplay(CurrentView()); })
      .CatchIgnore(ReportFailedCheck)
      .FirstOrDefault()
      .Subscribe(this, answer);
}

void MainContentViewManager::ForwardView(MainContentView* nextView, bool stack) {
  if (!nextView) return;
  const View left = CurrentView();
  // Showing the current view again changes neither the stack nor the unload count.
  if (nextView == left) {
    nextView->OnSameViewGo.Emit();
    return;
  }
  nextView->SetVisible(FadeType::FOWARD_IN);
  WithBannerView(left ? left->withBanner.Get() : nullptr, FadeType::FOWARD_OUT,
                 nextView->withBanner, FadeType::FOWARD_IN);
  if (left) {
    left->SetVisible(FadeType::FOWARD_OUT);
    if (stack) viewStack.push_back(left);
  }
  // Set last: while the fades start, CurrentView() still names the view being left.
  viewChangedReactiveProperty.SetValue(nextView);
  UnloadUnusedAssets();
}

void MainContentViewManager::WithBannerView(MainContentView* outBanner, FadeType outType,
                                            MainContentView* inBanner, FadeType inType) {
  // A banner shared by both views stays as it is. Two different banners both fade regardless; a
  // lone one fades only if that changes its visibility.
  if (outBanner == inBanner) return;
  if (outBanner && (inBanner || outBanner->IsVisible())) outBanner->SetVisible(outType);
  if (inBanner && (outBanner || !inBanner->IsVisible())) inBanner->SetVisible(inType);
}

void MainContentViewManager::BackwardView() {
  if (viewStack.empty()) return;
  const View left = CurrentView();
  const View previous = viewStack.back();
  viewStack.pop_back();
  previous->BeforeDisplayOnBack(left);
  left->SetVisible(FadeType::BACKWARD_OUT);
  previous->SetVisible(FadeType::BACKWARD_IN);
  WithBannerView(left->withBanner, FadeType::BACKWARD_OUT, previous->withBanner,
                 FadeType::BACKWARD_IN);
  viewChangedReactiveProperty.SetValue(previous);
}

void MainContentViewManager::BackwardView(int skip) {
  // Clamped to the stack's size: with three stacked, a skip of 1 returns to the second, while a
  // skip of 3 or more empties the stack and leaves the current view showing.
  viewStack.resize(viewStack.size() - std::min<size_t>(std::max(skip, 0), viewStack.size()));
  BackwardView();
}

void MainContentViewManager::OnClickBackButton() {
  const View view = CurrentView();
  if (!view) return;
  if (view->hideBackButton && !view->BtnBack2BtnOther) {
    TellThatBackIsRefused(this);
    return;
  }
  view->OnBackButton(GetPreviousContentView())
      .CatchIgnore(ReportFailedCheck)
      .Subscribe(this, [this, view](bool mayLeave) {
        if (mayLeave) GoBackFrom(view);
      });
}

void MainContentViewManager::GoBackFrom(const View& view) {
  view->OnBackPrev.Emit();
  if (viewStack.empty()) {
    ShowContentView(rootView);
  } else {
    BackwardView();
  }
}

void MainContentViewManager::OnClickCloseAllButton() {
  const View view = CurrentView();
  if (!view) {
    ShowContentViewNoStack(rootView);
    return;
  }
  if (view->hideBackButton || view == rootView) return;
  SetBlocking(true);
  // The answer's value is not looked at; an error is what keeps the current view. On success the
  // block passes to JumpToOtherTopView.
  AskToLeave(view)
      .First()
      .DoOnError(ReportFailedCheck)
      .Subscribe(this, [this] { JumpToOtherTopView(rootView); }, [this] { SetBlocking(false); });
}

void MainContentViewManager::BackToTopView() {
  Unwind(1, [this] { BackwardView(); });
}

void MainContentViewManager::JumpToOtherTopView(MainContentView* topView) {
  Unwind(0, [this, top = View(topView)] { ShowContentViewNoStack(top); });
}

// The views are popped at once and asked afterwards. From a stack of home, A and B, a `keep` of 1
// asks B and A and leaves home for BackwardView; 0 asks all three. `next` runs after the block is
// lowered, because a show request started there raises its own.
void MainContentViewManager::Unwind(size_t keep, const std::function<void()>& next) {
  std::vector<Observable<bool>> answers;
  for (; viewStack.size() > keep; viewStack.pop_back()) {
    answers.push_back(AskToLeave(viewStack.back()));
  }
  const auto goOn = [this, next] {
    SetBlocking(false);
    next();
  };
  Observe::WhenAllDone(answers).DoOnError(ReportFailedCheck).Subscribe(this, goOn, [this] {
    SetBlocking(false);
  });
}

}  // namespace varnex::Main::Common

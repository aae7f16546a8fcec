#include "outgame/home/main_content_view.h"

#include "assets/ui/ui_tweens.h"
#include "engine/anim/tween/tweens.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "outgame/home/home_transition_effect.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_view_args.h"

namespace varnex::Main::Common {
namespace {

// What a fade may move the view by; a template's other tweens are left out.
bool IsFadeKind(const Tween& tween) {
  return dynamic_cast<const AlphaTween*>(&tween) ||
         dynamic_cast<const AnchoredPositionTween*>(&tween) ||
         dynamic_cast<const PositionTween*>(&tween) ||
         dynamic_cast<const UiTweenRelativeAnchoredPosition*>(&tween) ||
         dynamic_cast<const RotationTween*>(&tween) || dynamic_cast<const ScaleTween*>(&tween);
}

// The home's flash stands full over the screen: the views that change under it, as on the way from
// a battle to the screen that it returns to, are not seen.
bool IsUnderTheFullFlash() {
  return HomeTransitionEffect::IsValid() && HomeTransitionEffect::Instance()->IsCovering();
}

}  // namespace

void MainContentView::Describe(Schema<MainContentView>& schema) {
  schema.Requires<UiGroup>();
  schema.VARNEX_FIELD(forFowardIn);
  schema.VARNEX_FIELD(forFowardOut);
  schema.VARNEX_FIELD(forBackwardIn);
  schema.VARNEX_FIELD(forBackwardOut);
  schema.VARNEX_FIELD(withBanner);
  schema.VARNEX_FIELD(hideTopProfile);
  schema.VARNEX_FIELD(hideBackButton);
  schema.VARNEX_FIELD(hideCloseAllButton);
  schema.VARNEX_FIELD(OnViewGo);
  schema.VARNEX_FIELD(OnViewBack);
  schema.VARNEX_FIELD(OnViewComplate);
  schema.VARNEX_FIELD(OnSameViewGo);
  schema.VARNEX_FIELD(OnBackPrev);
  schema.VARNEX_OPERATION(Show);
  schema.VARNEX_OPERATION(ShowNoStack);
  schema.VARNEX_OPERATION(Back);
}
VARNEX_COMPONENT(MainContentView);

Ref<MainContentViewManager> MainContentView::Manager() {
  return MainContentViewManager::Instance();
}

void MainContentView::OnCreate() {
  CopyTweens(FadeType::FOWARD_IN, forFowardIn);
  CopyTweens(FadeType::FOWARD_OUT, forFowardOut);
  CopyTweens(FadeType::BACKWARD_IN, forBackwardIn);
  CopyTweens(FadeType::BACKWARD_OUT, forBackwardOut);
}

void MainContentView::OnStart() { Object().SetActive(m_isVisible); }

void MainContentView::CopyTweens(FadeType fadeType, const SceneObject* own) {
  const auto* manager = FindComponent<MainContentViewManager>();
  const SceneObject* source = own || !manager ? own : manager->FadeTemplate(fadeType);
  if (!source) return;
  std::vector<Ref<Tween>>& tweens = tweener.at(static_cast<size_t>(fadeType));
  const std::vector<Ref<Tween>> copies = CopyTweensTo(*source, Object(), IsFadeKind);
  tweens.insert(tweens.end(), copies.begin(), copies.end());
}

void MainContentView::Show() { Manager()->ShowContentView(this); }
void MainContentView::ShowNoStack() { Manager()->ShowContentViewNoStack(this); }
void MainContentView::Back() { Manager()->OnClickBackButton(); }

Observable<> MainContentView::OnReady() { return MainViewArgs::Instance()->OnReady(); }

Observable<bool> MainContentView::BeforeDisplay(MainContentView* preview) {
  return Observe::Return(true);
}

Observable<bool> MainContentView::OnBackButton(MainContentView* preview) {
  OnViewBack.Emit();
  return Observe::Return(true);
}

void MainContentView::SetVisible(bool visible) {
  m_isVisible = visible;
  Object().SetActive(visible);
  if (!visible) return;
  OnActive(true);
  OnViewGo.Emit();
}

void MainContentView::SetVisible(FadeType fadeType) {
  // A fade-out that is overtaken must not hide the view that has come back.
  m_fade.Stop();
  if (IsFadeIn(fadeType)) SetVisible(true);
  if (Object().IsActive()) m_fade = StartRoutine(DoTween(fadeType));
}

void MainContentView::SetTweenGroupWithBannar(int group) {
  tweenGroup = group;
  if (withBanner) withBanner->tweenGroup = group;
}

void MainContentView::SetCanvasGroupAlpha(float alpha) {
  if (UiGroup* group = GetComponent<UiGroup>()) group->SetAlpha(alpha);
}

std::vector<Ref<Tween>> MainContentView::StartTweens(FadeType fadeType) {
  for (const auto& tweens : tweener) {
    for (const Ref<Tween>& tween : tweens) tween->Stop();
  }
  OwnRect().SetAnchoredX(0);
  Object().SetLocalScale(kOne);
  SetCanvasGroupAlpha(1);

  const int group = std::exchange(tweenGroup, 0);
  std::vector<Ref<Tween>> started;
  float length = 0;
  for (const Ref<Tween>& tween : tweener.at(static_cast<size_t>(fadeType))) {
    if (tween->group != group) continue;
    length = std::max(length, tween->TotalTime());
    tween->PlayForward();
    started.push_back(tween);
  }
  Manager()->SetBlockByTween(length);
  return started;
}

// A fade that nobody sees takes its end at once, and the view goes on a frame later (not inside the
// change of view that began it), so that the next screen comes sooner and the flash lifts sooner.
Routine MainContentView::DoTween(FadeType fadeType) {
  const std::vector<Ref<Tween>> tweens = StartTweens(fadeType);
  if (!tweens.empty() && IsUnderTheFullFlash()) {
    for (const Ref<Tween>& tween : tweens) tween->SkipToEnd();
    co_await NextFrame();
  }
  for (const Ref<Tween>& tween : tweens) {
    co_await Until([&] { return !tween || !tween->IsEnabled(); });
  }
  if (IsFadeIn(fadeType)) {
    OnViewComplate.Emit();
  } else {
    SetVisible(false);
    OnActive(false);
  }
}

}  // namespace varnex::Main::Common

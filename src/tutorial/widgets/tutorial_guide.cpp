#include "tutorial/widgets/tutorial_guide.h"

#include "core/update_order.h"
#include "engine/anim/tween/tweens.h"
#include "engine/base/global.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "tutorial/widgets/tutorial_widget_list.h"

namespace varnex {
namespace {

// How far the frame stands off its target, in units of the guide's canvas.
constexpr float kFrameMargin = 8;

}  // namespace

void AcTutorialGuide::OnCreate() { TutorialWidgetList<AcTutorialGuide>::Add(this); }

void AcTutorialGuide::OnDestroy() { TutorialWidgetList<AcTutorialGuide>::Remove(this); }

void AcTutorialGuide::OnStart() { FindFade(); }

void AcTutorialGuide::FindFade() {
  if (tweenAlpha) return;
  tweenAlpha = Object().GetComponent<AlphaTween>();
  if (tweenAlpha) tweenAlpha->Finished().Subscribe(this, [this] { OnFadeFinished(); });
}

void AcTutorialGuide::OnFadeFinished() {
  if (tweenAlpha->Direction() != TweenDirection::Reverse) return;
  Destroy(&Object());
  onCloseSubject.Finish();
}

void AcTutorialGuide::SetTargetRectTransform(UiRect* rect, bool isRectUICameraNull) {
  target.Set(rect);
  UpdatePosition();
}

// The guide frames its target, a little larger than it whatever its scale, so that it leaves the
// words and figures around the target readable.
void AcTutorialGuide::UpdatePosition() {
  const std::optional<Vec2> point = target.ScreenPoint();
  if (!point || !GuiRootRectTransform) return;
  PlaceAtScreenPoint(GuiRootRectTransform->Object(), *point);
  const Vec2 pixels = OwnRect().ScreenRect().Size();
  if (pixels.x <= 0 || pixels.y <= 0) return;
  const Vec2 unitsPerPixel = OwnRect().Size() / pixels;
  const Vec2 framed = target.Target()->ScreenRect().Size() * unitsPerPixel + 2 * kFrameMargin;
  const Vec3 scale = GuiRootRectTransform->Object().LocalScale();
  if (scale.x <= 0 || scale.y <= 0) return;
  const Vec2 size = framed / Vec2(scale);
  if (GuiRootRectTransform->Size() != size) GuiRootRectTransform->SetSize(size);
}

void AcTutorialGuide::SetScale(const Vec3& scale) {
  if (GuiRootRectTransform) GuiRootRectTransform->Object().SetLocalScale(scale);
}

void AcTutorialGuide::SetIsActiveBackgroundRoot(bool isActive) {
  if (!backgroundTweenScale) return;
  SceneObject& root = backgroundTweenScale->Object();
  if (root.IsActiveSelf() != isActive) root.SetActive(isActive);
}

void AcTutorialGuide::SetIsShowGuide(bool isShown) {
  if (CircleImage && CircleImage->IsEnabled() != isShown) CircleImage->SetEnabled(isShown);
}

void AcTutorialGuide::Close() {
  if (std::exchange(isClosed, true)) return;
  // A guide closed before its first frame has not looked for its fade yet.
  FindFade();
  if (tweenAlpha) tweenAlpha->Play(TweenDirection::Reverse);
  // A glow that is hidden has nothing to close: its tween waits unplayed and goes with the guide,
  // which the frame's fade alone takes away.
  if (backgroundTweenScale) backgroundTweenScale->Play(TweenDirection::Reverse);
}

Observable<> AcTutorialGuide::CloseAsObservable() {
  return Observe::Defer([self = Ref(this)] {
    if (!self) return Observe::Return();
    self->Close();
    return self->OnCloseAsObservable();
  });
}

Observable<> AcTutorialGuide::CloseAfterAsObservable(float delaySeconds) {
  return Observe::Timer(delaySeconds).SelectMany([self = Ref(this)] {
    return self ? self->CloseAsObservable() : Observe::Return();
  });
}

void AcTutorialGuide::CloseAll() { TutorialWidgetList<AcTutorialGuide>::CloseAll(); }

Observable<> AcTutorialGuide::CloseAllAsObservable() {
  return TutorialWidgetList<AcTutorialGuide>::CloseAllAsObservable();
}

void AcTutorialGuide::Describe(Schema<AcTutorialGuide>& schema) {
  schema.VARNEX_FIELD(GuiRootRectTransform).Required();
  schema.VARNEX_FIELD(backgroundTweenScale).Required();
  schema.VARNEX_FIELD(CircleImage);
  schema.UpdateOrder(UpdateOrder::kTutorialFrames);
}
VARNEX_COMPONENT(AcTutorialGuide);

}  // namespace varnex

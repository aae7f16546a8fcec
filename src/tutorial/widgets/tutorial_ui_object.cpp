#include "tutorial/widgets/tutorial_ui_object.h"

#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/words_box.h"

namespace varnex {
namespace {

// How far into the target the fingertip reaches from the edge, as a part of the finger's height.
constexpr float kTipReach = 0.12f;

bool Meet(const Rect& a, const Rect& b) {
  const Rect shared = a.Intersection(b);
  return shared.width > 1 && shared.height > 1;
}

// Whether the rectangle shares more than a pixel's width and height with the words of a label of
// the canvas.
bool MeetsAWord(const UiCanvas& canvas, const Rect& box) {
  for (UiText* label : canvas.Object().GetComponentsInChildren<UiText>()) {
    if (!Meet(UiRect::Of(label->Object()).ScreenRect(), box)) continue;
    if (Meet(WordsScreenRect(*label), box)) return true;
  }
  return false;
}

// The rectangle at its full size, while the finger's beat shrinks it about its middle.
Rect Unbeaten(const Rect& box, float beat) {
  if (beat <= 0) return box;
  const Vec2 size = box.Size() / beat;
  return Rect::FromMinMax(box.Center() - size * 0.5f, box.Center() + size * 0.5f);
}

}  // namespace

void AcTutorialUIObject::OnLateUpdate() {
  UpdatePosition();
  if (keepsFingerOffWords) PlaceFinger();
}

void AcTutorialUIObject::SetTargetRectTransform(UiRect* rect, bool reverseScaleY,
                                                bool isRectUICameraNull) {
  target.Set(rect);
  fixedPoint.reset();
  UpdatePosition();
  Object().SetLocalScale(reverseScaleY ? Vec3(1, -1, 1) : Vec3(1));
}

void AcTutorialUIObject::SetTargetPositionOnce(UiRect* rect) {
  target.Set(rect);
  if (const std::optional<Vec2> point = target.ScreenPoint()) SetScreenPositionOnce(*point);
  target.Set(nullptr);
}

// Kept, and placed again each frame: a widget placed while it is still hidden would lose the place
// to the layout that shows it.
void AcTutorialUIObject::SetScreenPositionOnce(Vec2 screenPoint) {
  target.Set(nullptr);
  fixedPoint = screenPoint;
  UpdatePosition();
}

void AcTutorialUIObject::UpdatePosition() {
  if (const std::optional<Vec2> point = target.ScreenPoint()) {
    PlaceAtScreenPoint(Object(), *point);
  } else if (fixedPoint) {
    PlaceAtScreenPoint(Object(), *fixedPoint);
  }
}

// The screen's y goes up. A finger drawn the right way up hangs below its tip; a mirrored one
// stands above it.
void AcTutorialUIObject::PlaceFinger() {
  SceneObject* fingerObject = Object().FindChild("Finger");
  UiRect* aimed = target.Target();
  const UiCanvas* canvas = aimed ? UiCanvas::Root(aimed->Object()) : nullptr;
  const UiCanvas* own = UiCanvas::Root(Object());
  if (!fingerObject || !canvas || !own) return;
  UiRect& finger = UiRect::Of(*fingerObject);
  if (!fingerHome) fingerHome = finger.AnchoredPosition();
  finger.SetAnchoredPosition(*fingerHome);
  const Rect home = Unbeaten(finger.ScreenRect(), fingerObject->LocalScale().y);
  const Rect aim = aimed->ScreenRect();
  const float flip = Object().LocalScale().y < 0 ? -1.0f : 1.0f;
  const float reach = kTipReach * home.height;
  const float shifts[] = {
      0,
      flip > 0 ? aim.y + reach - home.Max().y : aim.Max().y - reach - home.y,
      flip > 0 ? aim.Max().y - home.Max().y : aim.y - home.y,
  };
  for (const float shift : shifts) {
    Rect box = home;
    box.y += shift;
    if (MeetsAWord(*canvas, box)) continue;
    const float perUnit = own->ScaleFactor() * flip;
    finger.SetAnchoredPosition(*fingerHome + Vec2(0, shift / perUnit));
    return;
  }
}

void AcTutorialUIObject::Close() {
  if (std::exchange(isDestroyed, true)) return;
  Destroy(&Object());
  onCloseSubject.Finish();
}

Observable<> AcTutorialUIObject::CloseAsObservable() {
  return Observe::Defer([self = Ref(this)] {
    if (!self) return Observe::Return();
    self->Close();
    return self->OnCloseAsObservable();
  });
}

Observable<> AcTutorialUIObject::CloseAfterAsObservable(float delaySeconds) {
  return Observe::Timer(delaySeconds).SelectMany([self = Ref(this)] {
    return self ? self->CloseAsObservable() : Observe::Return();
  });
}

void AcTutorialUIObject::Describe(Schema<AcTutorialUIObject>& schema) {}
VARNEX_COMPONENT(AcTutorialUIObject);

}  // namespace varnex

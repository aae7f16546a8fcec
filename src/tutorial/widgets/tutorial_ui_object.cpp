#include "tutorial/widgets/tutorial_ui_object.h"

#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"

namespace varnex {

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

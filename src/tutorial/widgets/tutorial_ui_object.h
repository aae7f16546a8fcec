#pragma once

#include "engine/reactive/subject.h"
#include "engine/ui/rect.h"
#include "tutorial/widgets/tutorial_target.h"

namespace varnex {

// A gesture hint: an animated finger that taps, holds, swipes or drags on a control. It follows
// the control, or is placed once, and closes at once.
class AcTutorialUIObject final : public UiComponent {
 public:
  static void Describe(Schema<AcTutorialUIObject>& schema);

  void SetTargetRectTransform(UiRect* target, bool reverseScaleY = false,
                              bool isRectUICameraNull = false);
  // Stays where the target is now, or at that point of the screen, without following it.
  void SetTargetPositionOnce(UiRect* target);
  void SetScreenPositionOnce(Vec2 screenPoint);
  void SetScale(const Vec3& scale) { Object().SetLocalScale(scale); }
  void SetScale(float scale) { SetScale(Vec3(scale)); }

  void Close();
  Observable<> CloseAsObservable();
  Observable<> CloseAfterAsObservable(float delaySeconds);
  Observable<> OnCloseAsObservable() const { return onCloseSubject.AsObservable(); }

  void OnLateUpdate() override { UpdatePosition(); }

 private:
  void UpdatePosition();

  ResultSubject<> onCloseSubject;
  TutorialTarget target;
  std::optional<Vec2> fixedPoint;
  bool isDestroyed = false;
};

}  // namespace varnex

#pragma once

#include "engine/reactive/subject.h"
#include "engine/ui/rect.h"
#include "tutorial/widgets/tutorial_target.h"

namespace varnex {

class AlphaTween;
class ScaleTween;
class UiImage;

// The highlight that frames a control of the game's screens, follows it, and fades out to close.
class AcTutorialGuide final : public UiComponent {
 public:
  static void Describe(Schema<AcTutorialGuide>& schema);

  void SetTargetRectTransform(UiRect* target, bool isRectUICameraNull = false);
  void SetScale(const Vec3& scale);
  void SetScale(float scale) { SetScale(Vec3(scale)); }
  void SetIsActiveBackgroundRoot(bool isActive);
  void SetIsShowGuide(bool isShown);
  // The control that it sits on; null once that is gone.
  UiRect* Target() const { return target.Target(); }

  void Close();
  Observable<> CloseAsObservable();
  Observable<> CloseAfterAsObservable(float delaySeconds);
  Observable<> OnCloseAsObservable() const { return onCloseSubject.AsObservable(); }
  // Every guide that is alive, oldest first.
  static void CloseAll();
  static Observable<> CloseAllAsObservable();

  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override { UpdatePosition(); }
  void OnDestroy() override;

 private:
  void FindFade();
  void UpdatePosition();
  void OnFadeFinished();

  Ref<UiRect> GuiRootRectTransform;
  Ref<ScaleTween> backgroundTweenScale;
  Ref<UiImage> CircleImage;
  Ref<AlphaTween> tweenAlpha;
  ResultSubject<> onCloseSubject;
  TutorialTarget target;
  bool isClosed = false;
};

}  // namespace varnex

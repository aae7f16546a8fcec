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
  // The finger's tip points at its target's middle line, a fifth of the target's width from its
  // sides at least, and the finger keeps off the words of the screen that its target is on, as it
  // always keeps on the screen: where it would lie on one or past the screen's edge, its tip goes
  // along the line to the nearest place beside its drawn one, out to the line's ends, else well
  // inside the target (a fifth of its width and height from its edges as the finger beats) toward
  // the edge that its hand hangs from, else the other edge with the hand over the target, else
  // along its drawn line or that other edge, as near its drawn place as lies clear; where none of
  // those lies clear, the same with the hand turned over; in a target wider than it is tall, the
  // same again a fifth of its height inside its sides; where none of those lies clear, all of them
  // again keeping off only the target's own words and across the middle of no other; and last, with
  // the hand as it was, as near the edges as the tip reaches, whichever first lies clear; where
  // none does, it stays where it was drawn. It is placed from the first frame that shows it.
  void KeepFingerOffWords() { keepsFingerOffWords = true; }

  UiRect* Target() const { return target.Target(); }
  // Where the finger's tip lies on the screen at either end of its beat, at its full size and at
  // its smallest; the tip goes along the line between them as the finger beats.
  std::optional<std::pair<Vec2, Vec2>> TipAtTheBeatsEnds() const;

  void Close();
  Observable<> CloseAsObservable();
  Observable<> CloseAfterAsObservable(float delaySeconds);
  Observable<> OnCloseAsObservable() const { return onCloseSubject.AsObservable(); }

  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  void UpdatePosition();
  void PlaceFinger();

  ResultSubject<> onCloseSubject;
  TutorialTarget target;
  std::optional<Vec2> fixedPoint;
  std::optional<Vec2> fingerHome;
  Rect placedOn;
  int placedAtPass = -1;
  bool keepsFingerOffWords = false;
  bool isTurnedForScreen = false;
  bool isDestroyed = false;
};

}  // namespace varnex

#pragma once

#include <optional>

#include "engine/reactive/subject.h"
#include "engine/ui/input/pointer.h"

// Gestures beyond the click, as streams that end with their object. Delays are in real time.
namespace varnex::Main::Common {

// A press that is held. Only one can be pending in the whole program, and it raises no click.
class ObservableLongPointerDownTrigger final : public Component, public PressHandler {
 public:
  static void Describe(Schema<ObservableLongPointerDownTrigger>& schema);
  static bool IsPressed();

  Observable<> OnLongPointerDownAsObservable() const { return onLongPointerDown; }

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnUpdate() override;
  void OnDisable() override { Release(); }
  void OnDestroy() override { onLongPointerDown.OnCompleted(); }

  float intervalSecond = 0.5f;

 private:
  bool IsPending() const;
  bool HasMoved() const;
  void Release();

  Subject<> onLongPointerDown;
  double raiseTime = 0;
  int selfPointerId = 0;
  Vec2 m_pressPosition{0};
  bool isLongPointerDown = false;
};

// Counts the frames of a held press: 0 after StartSecond, then 1, 2, 3... and kEnd at its end.
class ObservableStraightPointerDownTrigger final : public Component, public PressHandler {
 public:
  static constexpr int64_t kEnd = -1;

  static void Describe(Schema<ObservableStraightPointerDownTrigger>& schema);

  Observable<int64_t> OnStraightDownAsObservable() const { return onLongPointerDown; }
  bool IsLongPointerDown() const { return isLongPointerDown; }
  // Forgets the press without a word.
  void Init();

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override { EndPress(); }
  void OnDestroy() override { onLongPointerDown.OnCompleted(); }

  float StartSecond = 0.5f;

 private:
  void EndPress();

  Subject<int64_t> onLongPointerDown;
  std::optional<double> onPointerDownTime;
  bool isLongPointerDown = false;
  int64_t counter = 0;
};

// Reports the end of each drag, with whether its last move went further up or down than
// IntervalPos.
class ObservableFlickTrriger final : public Component, public DragHandler {
 public:
  Observable<bool> OnFlickAsObservable() const { return onFlick; }

  void OnDrag(PointerEvent& event) override { lastPos = event.position; }
  void OnEndDrag(PointerEvent& event) override;
  void OnDestroy() override { onFlick.OnCompleted(); }

  float IntervalPos = 10;

 private:
  Subject<bool> onFlick;
  std::optional<Vec2> lastPos;
};

}  // namespace varnex::Main::Common

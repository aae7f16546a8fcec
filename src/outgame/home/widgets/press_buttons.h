#pragma once

#include "engine/reactive/observable.h"
#include "engine/ui/input/pointer.h"

namespace varnex {
class AlphaTween;
class PositionTween;
class UiControl;
class UiImage;
}  // namespace varnex

// Buttons that are held or swiped.
namespace varnex::Main::Common {

class ObservableStraightPointerDownTrigger;

class LongPressButton final : public Component {
 public:
  static void Describe(Schema<LongPressButton>& schema);
  void OnStart() override;

  Event<> onLongPress;

 private:
  Ref<UiControl> button;
  float intervalSecond = 0.5f;
};

// Repeats while held, faster and faster. The intervals are in frames.
class EventHelperStraightPointerDown final : public Component {
 public:
  static void Describe(Schema<EventHelperStraightPointerDown>& schema);
  void OnStart() override;

  Event<> OnStartDown;
  Event<> OnStraightDown;
  Event<> OnEndDown;

 private:
  void OnHeld(int64_t frame);

  Ref<SceneObject> targetButton;
  int buildInterval = 600;
  int startInterval = 15;
  int finalInterval = 3;
  int64_t lastFrameCnt = 0;
};

// Confirms when it has been held until its gauge is full.
class EventHelperLongPressConfirm final : public Component {
 public:
  static void Describe(Schema<EventHelperLongPressConfirm>& schema);
  void Clear();
  void OnStart() override;

  Event<> onStartPress;
  Event<> onFill;
  Event<> onStopPress;
  Event<> onFinish;

 private:
  void OnHeld(int64_t frame);
  void Fill();

  Ref<UiControl> btnPress;
  Ref<UiImage> imgFilled;
  Ref<UiImage> imgFinishFilled;
  float fillSec = 1;
  float finishWait = 0.2f;
  float timeElapsed = 0;
  bool isFinished = false;
};

// Charges experience through several levels while held. An unfinished level drains on release.
class EventHelperChargeButton final : public Component {
 public:
  // One level: its value before and after the charge, and the value that fills it.
  struct Level {
    int start = 0;
    int end = 0;
    int full = 1;
  };

  static void Describe(Schema<EventHelperChargeButton>& schema);

  const std::vector<Level>& DataList() const { return dataList; }
  void SetDataList(std::vector<Level> levels);
  int ChargeLevel() const { return chargeLevel; }
  int ChargeValue() const { return chargeValue; }
  int ChargeValueTotal() const { return chargeValueTotal; }
  // What the levels that can be filled take together.
  int ChargeValueAll() const;
  bool IsFinished() const { return isFinished; }
  bool IsAutoCharge() const { return autocharge; }
  bool IsLongPointerDown() const;
  float FillSec() const;

  void Clear();
  // Starts or stops charging everything without a finger.
  void ChargeLimit();
  // Drops the unfinished level at once.
  void StopImmediate();

  void OnStart() override;
  void OnUpdate() override;

  float fillSec = 1;
  Event<> onStartCharge;
  Event<> onFillCharge;
  Event<> onStopCharge;
  Event<> onChargeValue;

 private:
  void OnHeld(int64_t frame);
  void StartCharging();
  void StopCharging();
  void Charge();
  void CompleteLevel(Level level);
  void Drain();
  void Report(int value);

  Ref<UiControl> btnCharge;
  Ref<UiImage> imgFilled;
  std::vector<Level> dataList;
  int chargeLevel = 0;
  int chargeValue = 0;
  int chargeValueTotal = 0;
  int m_completedValue = 0;
  float timeElapsed = 0;
  float timeElapsedReverse = 0;
  bool isFinished = false;
  bool m_isDraining = false;
  bool autocharge = false;
};

// A picture that follows the finger, and flies off when it is let go.
class SwipeButton final : public Component, public DragHandler {
 public:
  static void Describe(Schema<SwipeButton>& schema);

  // Makes it swipeable again.
  void Init();
  Observable<> OnSwipeAsObservable();

  void OnStart() override;
  void OnBeginDrag(PointerEvent& event) override { onBeginDrag.Emit(); }
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override { onEndDrag.Emit(); }

  Event<> OnSwipe;
  Event<> onBeginDrag;
  Event<> onEndDrag;

 private:
  void FlyOff();

  Ref<SceneObject> dragImage;
  float IntervalPos = 10;
  // How far the picture may be dragged.
  Insets dagExcursion;
  Ref<PositionTween> tweenPosition;
  Ref<AlphaTween> tweenAlpha;
  Vec3 basePos3{0};
  bool isOnSwipe = false;
};

}  // namespace varnex::Main::Common

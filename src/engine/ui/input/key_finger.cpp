#include "engine/base/time.h"
#include "engine/io/input.h"
#include "engine/io/screen.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect.h"

namespace varnex {
namespace {

// Above the ids of real fingers.
constexpr int kFirstTouchId = 100;
// A held finger must rest this long before it steers, or it would not count as a long press.
constexpr float kRestSeconds = 0.4f;

float Axis(Key negative, Key positive) {
  return static_cast<float>(Input::IsKeyHeld(positive)) -
         static_cast<float>(Input::IsKeyHeld(negative));
}

// Lets the keyboard put a further finger on its widget, at the point `at` of its rect (from the
// lower left, the middle unless set). `Hold` rests there while the key is down, and `Swipe` drags
// up, or with Shift down. `Stick` drags as W, A, S and D say; with its key down it rests first, and
// A and D then steer it sideways.
class KeyFinger : public UiComponent {
 public:
  VARNEX_MEMBER_ENUM(Gesture, Stick, Hold, Swipe);

  static void Describe(Schema<KeyFinger>& schema) {
    schema.Field("gesture", &KeyFinger::m_gesture);
    schema.Field("key", &KeyFinger::m_keyName).CheckWith([](const DataNode& name) {
      if (!KeyFromName(name.AsText())) {
        name.Fail("no key is named " + name.AsText());
      }
    });
    schema.Field("reach", &KeyFinger::m_reach);
    schema.Field("at", &KeyFinger::m_at);
  }

  void OnCreate() override { m_key = KeyFromName(m_keyName).value_or(Key::None); }
  void OnDisable() override { Lift(); }

  void OnUpdate() override {
    const Cause cause = CurrentCause();
    if (m_cause == Cause::None && cause != Cause::None) {
      if (!IsUnderFinger()) Land(cause);
    } else if (m_cause != Cause::None) {
      // The move comes first, so that the shortest stroke of a key still makes a whole swipe.
      m_secondsDown += Time::UnscaledDelta();
      if (cause == m_cause || m_gesture == Gesture::Swipe) {
        InputFeed::Move(TouchId(),
                        m_origin + Pull() * (m_reach * Screen::Size().x / Screen::kDeviceWidth));
      }
      if (cause != m_cause && (m_gesture != Gesture::Swipe || m_hasMoved)) {
        Lift();
      }
      m_hasMoved = true;
    }
  }

 private:
  enum class Cause { None, OwnKey, Direction };

  int TouchId() const { return kFirstTouchId + InstanceId(); }

  static Vec2 Direction() { return Normalize(Vec2(Axis(Key::A, Key::D), Axis(Key::S, Key::W))); }

  Cause CurrentCause() const {
    if (Input::IsTextInputActive()) {
      return Cause::None;
    }
    if (Input::IsKeyHeld(m_key) || Input::WasKeyPressed(m_key)) {
      return Cause::OwnKey;
    }
    return m_gesture == Gesture::Stick && Direction() != Vec2(0) ? Cause::Direction : Cause::None;
  }

  Vec2 Pull() const {
    if (m_gesture != Gesture::Stick) {
      return {0, m_gesture == Gesture::Swipe ? m_swipeSign : 0};
    }
    if (m_cause == Cause::Direction) {
      return Direction();
    }
    return {m_secondsDown < kRestSeconds ? 0 : Axis(Key::A, Key::D) * kSteeringShare, 0};
  }

  // A second press would count as a gesture of its own.
  bool IsUnderFinger() const {
    return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
      return touch.id < kFirstTouchId && !touch.IsLifted() &&
             OwnRect().ContainsScreenPoint(touch.position);
    });
  }

  void Land(Cause cause) {
    m_cause = cause;
    const Rect rect = OwnRect().ScreenRect();
    m_origin = rect.Min() + rect.Size() * m_at;
    m_secondsDown = 0;
    m_hasMoved = false;
    m_swipeSign = Input::IsKeyHeld(Key::Shift) ? -1 : 1;
    InputFeed::Press(TouchId(), m_origin);
  }

  void Lift() {
    if (std::exchange(m_cause, Cause::None) != Cause::None) {
      InputFeed::Release(TouchId());
    }
  }

  static constexpr float kSteeringShare = 0.25f;

  Gesture m_gesture = Gesture::Hold;
  std::string m_keyName;
  float m_reach = 200;  // In pixels of the device.
  Vec2 m_at{0.5f};
  Key m_key = Key::None;
  Cause m_cause = Cause::None;
  Vec2 m_origin{0};
  float m_secondsDown = 0;
  float m_swipeSign = 1;
  bool m_hasMoved = false;
};
VARNEX_COMPONENT(KeyFinger);

}  // namespace
}  // namespace varnex

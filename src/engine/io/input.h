#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace varnex {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger during one frame. Positions are pixels of the game's screen, y up.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 delta{0};  // All movement since the previous frame.

  bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// clang-format off
VARNEX_ENUM(Key,
  None, Escape, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End,
  Shift, Control,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z);
// clang-format on

// "w", "1", "space", "escape" (or "back")..., in any case.
std::optional<Key> KeyFromName(std::string_view name);

// A press, with the modifiers held as it came and where it came among the frame's typed text: a
// quick Ctrl+A may be let go, and the next letter typed, within its frame.
struct KeyStroke {
  Key key = Key::None;
  bool isShiftHeld = false;
  bool isControlHeld = false;
  // Bytes of the frame's typed text that came before it.
  size_t typedBefore = 0;
};

// What the player does in this frame. The left mouse button is touch 0; Escape is the back key.
class Input {
 public:
  static constexpr int kMouseTouchId = 0;

  // Fingers in the order they landed. A finger has one phase a frame, so that even the quickest
  // tap is listed in two frames: as Began, then as Ended.
  static std::span<const Touch> Touches();
  static int TouchCount();
  static std::optional<Touch> FindTouch(int id);
  // Where the mouse, or else the latest finger, was last seen.
  static Vec2 PointerPosition();
  // Wheel notches; y is positive away from the player.
  static Vec2 Wheel();

  static bool IsKeyHeld(Key key);
  static bool WasKeyPressed(Key key);
  static bool WasKeyReleased(Key key);
  // Presses in order, with the keyboard's own repeats: for editing text.
  static std::span<const KeyStroke> KeyStrokes();

  // A text field turns this on while it has the focus; keys then add no fingers.
  static void SetTextInputActive(bool active);
  static bool IsTextInputActive();
  static const std::string& TypedText();
  // What the input method is still composing.
  static const std::string& Composition();
};

// Where input comes from: the window, the driver, tests and key fingers. What is fed shows in
// Input from the next frame on.
class InputFeed {
 public:
  static void Press(int id, Vec2 position);
  // Without a finger down this only moves the pointer.
  static void Move(int id, Vec2 position);
  static void Release(int id);
  // Cancels every finger and lets go of every key.
  static void CancelAll();
  static void Scroll(Vec2 notches);
  static void KeyDown(Key key);
  static void KeyUp(Key key);
  static void Type(std::string_view text);
  static void Compose(std::string_view text);

  // Turns what was fed into the frame's input. The engine calls it as a frame begins.
  static void BeginFrame();
};

}  // namespace varnex

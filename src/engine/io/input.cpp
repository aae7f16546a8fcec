/*
 * Collects raw input events between frames and turns them into one steady picture of input per
 * frame. InputFeed appends to the `fed` members of a shared state; BeginFrame, registered as a
 * step of the frame's start, moves them into the members that Input reads. Touch changes that do
 * not fit into the frame stay queued, while key changes are all applied at once. Text composition
 * and the text input flag skip the queue and change immediately.
 */
#include "engine/io/input.h"

#include <bitset>

#include "engine/base/global.h"
#include "engine/io/screen.h"
#include "engine/scene/frame.h"

namespace varnex {
namespace {

using KeySet = std::bitset<static_cast<size_t>(Key::Z) + 1>;

struct TouchChange {
  int id;
  TouchPhase phase;
  Vec2 position{0};
};

struct KeyChange {
  Key key;
  bool down;
  // Bytes of text fed before it.
  size_t typedBefore;
};

struct InputState {
  std::vector<Touch> touches;
  Vec2 pointer{0};
  Vec2 wheel{0};
  // The screen size in which the touch positions are expressed, kept to notice a change of
  // resolution.
  Vec2 screenSize = Screen::Size();
  KeySet held;
  KeySet pressed;
  KeySet released;
  std::vector<KeyStroke> strokes;
  bool textInputActive = false;
  std::string typed;
  std::string composition;

  std::vector<TouchChange> fedTouches;
  std::vector<KeyChange> fedKeys;
  Vec2 fedWheel{0};
  std::string fedText;
};

InputState& State() { return Global<InputState>(); }

size_t Bit(Key key) { return static_cast<size_t>(key); }

Touch* Find(InputState& state, int id) {
  const auto found = std::ranges::find(state.touches, id, &Touch::id);
  return found == state.touches.end() ? nullptr : &*found;
}

// False when the finger has already begun or ended in this frame, so that the change must wait.
bool Apply(InputState& state, const TouchChange& change) {
  Touch* touch = Find(state, change.id);
  // Press and release fed together thus span two frames: the first shows Began, the second Ended.
  // Once a change is refused, later ones of the same finger are refused too in this frame, which
  // keeps their order.
  if (touch && (touch->phase == TouchPhase::Began || touch->IsLifted())) {
    return false;
  }
  // Lifting an unknown finger has no effect but counts as applied, or it would stay queued for
  // good.
  if (change.phase == TouchPhase::Ended || change.phase == TouchPhase::Canceled) {
    if (touch) {
      touch->phase = change.phase;
    }
    return true;
  }
  state.pointer = change.position;
  if (touch && touch->position != change.position) {
    // Several moves in one frame add up: from x 10 to 13 to 20 gives a delta of 10.
    touch->delta += change.position - touch->position;
    touch->position = change.position;
    touch->phase = TouchPhase::Moved;
  } else if (!touch && change.phase == TouchPhase::Began) {
    state.touches.push_back({.id = change.id, .position = change.position});
  }
  return true;
}

void AdvanceTouches(InputState& state) {
  // A finger stays on its spot of the picture when the game changes its resolution.
  const Vec2 rescale = Screen::Size() / std::exchange(state.screenSize, Screen::Size());
  std::erase_if(state.touches, [](const Touch& touch) { return touch.IsLifted(); });
  // Going from 1080x1920 to 540x960 gives a factor of 0.5, so a finger at x 400 continues at 200,
  // with no delta from the change.
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.position *= rescale;
    touch.delta = Vec2(0);
  }
  // The queue is emptied before the loop, so that a refused change can be put back without
  // touching the list being walked.
  for (const TouchChange& change : std::exchange(state.fedTouches, {})) {
    if (!Apply(state, change)) {
      state.fedTouches.push_back(change);
    }
  }
}

// A key pressed and released between two frames shows as both pressed and released, and is not
// held.
void AdvanceKeys(InputState& state) {
  state.pressed.reset();
  state.released.reset();
  state.strokes.clear();
  for (const auto& [key, down, typedBefore] : std::exchange(state.fedKeys, {})) {
    if (down != state.held[Bit(key)]) {
      (down ? state.pressed : state.released).set(Bit(key));
      state.held[Bit(key)] = down;
    }
    // Outside the check for a change, so a keyboard repeat adds a stroke without counting as a new
    // press. The modifiers are read at this point in the sequence: Control down, A down, Control
    // up still gives A with Control held.
    if (down) {
      state.strokes.push_back(
          {key, state.held[Bit(Key::Shift)], state.held[Bit(Key::Control)], typedBefore});
    }
  }
}

const bool kRegistered = AddFrameStep(FramePhase::Begin, InputFeed::BeginFrame);

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  std::string spelling(name);
  // Brings the name into the enumerators' spelling, one capital and then small letters: "SPACE"
  // becomes "Space", and "5" becomes "Digit5" below.
  for (size_t i = 0; i < spelling.size(); ++i) {
    const auto letter = static_cast<unsigned char>(spelling[i]);
    spelling[i] = static_cast<char>(i == 0 ? std::toupper(letter) : std::tolower(letter));
  }
  if (spelling.size() == 1 && spelling[0] >= '0' && spelling[0] <= '9') {
    spelling = "Digit" + spelling;
  }
  // As a chord is written: "ctrl+a".
  if (spelling == "Ctrl") return Key::Control;
  return spelling == "Back" ? Key::Escape : ParseEnum<Key>(spelling);
}

// The span views the shared list, which the next BeginFrame changes, so it must not be kept across
// frames.
std::span<const Touch> Input::Touches() { return State().touches; }
int Input::TouchCount() { return static_cast<int>(State().touches.size()); }

std::optional<Touch> Input::FindTouch(int id) {
  const Touch* touch = Find(State(), id);
  return touch ? std::optional(*touch) : std::nullopt;
}

Vec2 Input::PointerPosition() { return State().pointer; }
Vec2 Input::Wheel() { return State().wheel; }
bool Input::IsKeyHeld(Key key) { return State().held[Bit(key)]; }
bool Input::WasKeyPressed(Key key) { return State().pressed[Bit(key)]; }
bool Input::WasKeyReleased(Key key) { return State().released[Bit(key)]; }
std::span<const KeyStroke> Input::KeyStrokes() { return State().strokes; }

void Input::SetTextInputActive(bool active) {
  State().textInputActive = active;
  State().composition.clear();
}

bool Input::IsTextInputActive() { return State().textInputActive; }
const std::string& Input::TypedText() { return State().typed; }
const std::string& Input::Composition() { return State().composition; }

void InputFeed::Press(int id, Vec2 position) {
  State().fedTouches.push_back({id, TouchPhase::Began, position});
}
void InputFeed::Move(int id, Vec2 position) {
  State().fedTouches.push_back({id, TouchPhase::Moved, position});
}
void InputFeed::Release(int id) { State().fedTouches.push_back({id, TouchPhase::Ended}); }

// Events still queued are dropped first, so a press among them never shows. Key releases are
// queued for all keys, but only those held will show as released, since AdvanceKeys ignores a
// release that changes nothing. Fed text and wheel movement stay.
void InputFeed::CancelAll() {
  InputState& state = State();
  state.fedTouches.clear();
  state.fedKeys.clear();
  for (const Touch& touch : state.touches) {
    state.fedTouches.push_back({touch.id, TouchPhase::Canceled});
  }
  for (size_t bit = 0; bit < state.held.size(); ++bit) {
    KeyUp(static_cast<Key>(bit));
  }
}

void InputFeed::Scroll(Vec2 notches) { State().fedWheel += notches; }
// The text size places the key among the typed bytes: after "ab" it is 2.
void InputFeed::KeyDown(Key key) { State().fedKeys.push_back({key, true, State().fedText.size()}); }
void InputFeed::KeyUp(Key key) { State().fedKeys.push_back({key, false, State().fedText.size()}); }

// Committed text takes the place of what was being composed.
void InputFeed::Type(std::string_view text) {
  State().fedText += text;
  State().composition.clear();
}

void InputFeed::Compose(std::string_view text) { State().composition = text; }

// Keys and text have to advance in the same call, as each stroke's `typedBefore` is an offset into
// the text that becomes `typed` here.
void InputFeed::BeginFrame() {
  InputState& state = State();
  AdvanceTouches(state);
  AdvanceKeys(state);
  state.wheel = std::exchange(state.fedWheel, Vec2(0));
  state.typed = std::exchange(state.fedText, {});
}

}  // namespace varnex

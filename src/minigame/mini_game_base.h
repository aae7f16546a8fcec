#pragma once

#include <cstdint>

#include "engine/base/enum.h"
#include "engine/scene/component.h"

namespace varnex {

class AcMiniGameBody;

namespace minigame {

VARNEX_ENUM(BTN_ID, SELECT, START, A, B);

// A button's bit in a mask.
enum class BTN_FLG : uint32_t { SELECT = 1, START = 2, A = 4, B = 8 };
constexpr uint32_t operator|(BTN_FLG left, BTN_FLG right) {
  return static_cast<uint32_t>(left) | static_cast<uint32_t>(right);
}

// The console's buttons. A trigger compares the buttons held now with those held at the end of the
// last physics step, so that it holds from the button's event until the end of the next step: a
// reader once a step sees each press once, and so does one once a frame, whatever the number of
// steps in the frame.
class Buttons {
 public:
  void Set(BTN_ID button, bool held);
  // At the end of each physics step.
  void Latch() { m_prePressBtn = m_curPressBtn; }

  bool IsPress(BTN_ID button) const { return m_curPressBtn & Bit(button); }
  bool IsTrigOn(BTN_ID button) const { return m_curPressBtn & ~m_prePressBtn & Bit(button); }
  bool IsTrigOff(BTN_ID button) const { return ~m_curPressBtn & m_prePressBtn & Bit(button); }
  bool IsTrig(BTN_ID button) const { return (m_curPressBtn ^ m_prePressBtn) & Bit(button); }
  bool IsTrigOnAny() const { return m_curPressBtn & ~m_prePressBtn; }
  bool IsTrigOffAny() const { return ~m_curPressBtn & m_prePressBtn; }

  // Over a mask: every one of its buttons is held, or none is.
  bool IsKeyPress(uint32_t flg) const { return (m_curPressBtn & flg) == flg; }
  bool IsKeyRelease(uint32_t flg) const { return (m_curPressBtn & flg) == 0; }
  // All of them held now, none having been held at the last step; or the other way round.
  bool IsKeyOnTrig(uint32_t flg) const;
  bool IsKeyOffTrig(uint32_t flg) const;
  bool IsKeyTrig(uint32_t flg) const { return IsKeyOnTrig(flg) || IsKeyOffTrig(flg); }
  bool IsKeyPress(BTN_FLG flg) const { return IsKeyPress(static_cast<uint32_t>(flg)); }
  bool IsKeyRelease(BTN_FLG flg) const { return IsKeyRelease(static_cast<uint32_t>(flg)); }
  bool IsKeyOnTrig(BTN_FLG flg) const { return IsKeyOnTrig(static_cast<uint32_t>(flg)); }
  bool IsKeyOffTrig(BTN_FLG flg) const { return IsKeyOffTrig(static_cast<uint32_t>(flg)); }
  bool IsKeyTrig(BTN_FLG flg) const { return IsKeyTrig(static_cast<uint32_t>(flg)); }

 private:
  static uint32_t Bit(BTN_ID button) { return 1u << static_cast<int>(button); }

  // Held now; held at the end of the last physics step.
  uint32_t m_curPressBtn = 0;
  uint32_t m_prePressBtn = 0;
};

// Waits for the next physics step in which the component's object is shown and the condition
// holds, so that a routine that RunRoutine started pauses while the console is hidden. It resumes
// after the console has kept the step's buttons: triggers are read in `onFixedUpdate`.
class [[nodiscard]] ShownStep : public Wait {
 public:
  explicit ShownStep(const Component& shown, std::function<bool()> condition = nullptr)
      : m_shown(shown), m_condition(std::move(condition)) {}

  bool await_ready() const { return false; }
  bool IsOver() override { return m_shown.Object().IsActive() && (!m_condition || m_condition()); }
  Phase PolledIn() const override { return Phase::AfterPhysicsStep; }

 private:
  const Component& m_shown;
  std::function<bool()> m_condition;
};

// Counts only the time for which the component's object is shown.
Routine ShownSeconds(Ref<Component> shown, float seconds);

}  // namespace minigame

// A game for the handheld console.
class AcMiniGameBase : public Component {
 public:
  void SetBody(Ref<AcMiniGameBody> body) { m_body = body; }
  const minigame::Buttons& Keys() const;

  // Held now; changed since the last physics step; gone down at it; gone up at it.
  bool IsPressA() const { return Keys().IsPress(minigame::BTN_ID::A); }
  bool IsTrigA() const { return Keys().IsTrig(minigame::BTN_ID::A); }
  bool IsTrigOnA() const { return Keys().IsTrigOn(minigame::BTN_ID::A); }
  bool IsTrigOffA() const { return Keys().IsTrigOff(minigame::BTN_ID::A); }
  bool IsPressB() const { return Keys().IsPress(minigame::BTN_ID::B); }
  bool IsTrigB() const { return Keys().IsTrig(minigame::BTN_ID::B); }
  bool IsTrigOnB() const { return Keys().IsTrigOn(minigame::BTN_ID::B); }
  bool IsTrigOffB() const { return Keys().IsTrigOff(minigame::BTN_ID::B); }
  bool IsPressStart() const { return Keys().IsPress(minigame::BTN_ID::START); }
  bool IsTrigStart() const { return Keys().IsTrig(minigame::BTN_ID::START); }
  bool IsTrigOnStart() const { return Keys().IsTrigOn(minigame::BTN_ID::START); }
  bool IsTrigOffStart() const { return Keys().IsTrigOff(minigame::BTN_ID::START); }
  bool IsPressSelect() const { return Keys().IsPress(minigame::BTN_ID::SELECT); }
  bool IsTrigSelect() const { return Keys().IsTrig(minigame::BTN_ID::SELECT); }
  bool IsTrigOnSelect() const { return Keys().IsTrigOn(minigame::BTN_ID::SELECT); }
  bool IsTrigOffSelect() const { return Keys().IsTrigOff(minigame::BTN_ID::SELECT); }
  bool IsTrigOnAny() const { return Keys().IsTrigOnAny(); }
  bool IsTrigOffAny() const { return Keys().IsTrigOffAny(); }
  // A copy of a cassette carries a suffix to its name.
  bool IsMatchName(const std::string& name) const;

  // Once a frame, with the frame's unscaled time.
  virtual void onUpdate(float dt) {}
  // When the console is shown again with this cassette in it.
  virtual void onEnable() {}
  // Once per physics step, with that step's triggers.
  virtual void onFixedUpdate(float dt) {}
  // Nothing calls it: a hidden console's cassette simply stands still.
  virtual void onPause(bool isPause) {}

 protected:
  Ref<AcMiniGameBody> m_body;
};

}  // namespace varnex

#pragma once

#include "core/time/game_timer.h"
#include "engine/scene/component.h"

namespace varnex {

class Animator;

// A component that runs on one of the game's clocks, at a speed of its own, and keeps the first
// animator on or below its object at that speed.
class AcGameBehaviour : public Component {
 public:
  TIMER timerType() const { return m_timer; }
  void SetTimerType(TIMER timer) { m_timer = timer; }
  float deltaTime() const;
  // With the clock's scale counted in.
  float timeScale() const;
  void SetTimeScale(float scale);
  float localTimeScale() const { return m_timeScale; }
  void SetLocalTimeScale(float scale) { m_timeScale = scale; }
  // Relative to the engine's clock.
  virtual float animSpeed() const;

  const Ref<Animator>& animator() const { return m_animator; }
  void SetAnimator(Ref<Animator> animator) { m_animator = animator; }

  void OnCreate() override { onAwake(); }
  void OnStart() override;
  void OnUpdate() override;

 protected:
  virtual void onAwake() {}
  virtual void onStart() {}
  virtual void onUpdate() {}

 private:
  TIMER m_timer = TIMER::SYSTEM;
  float m_timeScale = 1;
  Ref<Animator> m_animator;
};

}  // namespace varnex

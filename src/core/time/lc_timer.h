#pragma once

#include "engine/base/math.h"

namespace varnex {

// A clock in a tree of clocks, each running at a multiple of its parent's speed.
class LiTimer {
 public:
  virtual ~LiTimer() = default;

  // Not owned: a parent outlives its children.
  virtual LiTimer* parent() const = 0;
  virtual void SetParent(LiTimer* parent) = 0;

  virtual float time() const = 0;
  virtual float unscaledTime() const = 0;
  virtual float deltaTime() const = 0;
  virtual float unscaledDeltaTime() const = 0;

  // The speed with every parent's counted in.
  virtual float timeScale() const = 0;
  virtual void SetTimeScale(float scale) = 0;
  virtual float localTimeScale() const = 0;
  virtual void SetLocalTimeScale(float scale) = 0;

  virtual void Update(float unscaledSeconds) = 0;
};

// A child clock, advanced by its owner.
class LcTimer final : public LiTimer {
 public:
  LiTimer* parent() const override { return m_parent; }
  void SetParent(LiTimer* parent) override { m_parent = parent; }
  float time() const override { return m_time; }
  float unscaledTime() const override { return m_unscaledTime; }
  float deltaTime() const override { return _dt * parentTimeScale() * _timeScale; }
  float unscaledDeltaTime() const override { return _dt; }
  float timeScale() const override { return parentTimeScale() * _timeScale; }
  // Under a parent that stands still no factor gives this speed, so it becomes the local one.
  void SetTimeScale(float scale) override;
  float localTimeScale() const override { return _timeScale; }
  void SetLocalTimeScale(float scale) override { _timeScale = scale; }
  void Update(float unscaledSeconds) override;

 private:
  float parentTimeScale() const { return m_parent ? m_parent->timeScale() : 1.0f; }

  LiTimer* m_parent = nullptr;
  float m_time = 0.0f;
  float m_unscaledTime = 0.0f;
  float _dt = 0.0f;
  float _timeScale = 1.0f;
};

// The root clock. It reads the engine's time and owns its scale and physics step.
class LcTimerSystem final : public LiTimer {
 public:
  static constexpr float STOP_TIME_SCALE = kSmallestFloat;

  LcTimerSystem();

  // Freezes or resumes the engine's time. A scale that is set meanwhile waits for the resume.
  void SetStopTime(bool stop);
  bool IsStopTime() const { return m_isStopTime; }

  LiTimer* parent() const override { return nullptr; }
  void SetParent(LiTimer*) override {}
  float time() const override;
  float unscaledTime() const override;
  float deltaTime() const override;
  float unscaledDeltaTime() const override;
  float timeScale() const override { return m_isStopTime ? STOP_TIME_SCALE : m_timeScale; }
  void SetTimeScale(float scale) override;
  float localTimeScale() const override { return timeScale(); }
  void SetLocalTimeScale(float scale) override { SetTimeScale(scale); }
  void Update(float) override {}

 private:
  void ApplyToEngine() const;

  float m_timeScale;
  bool m_isStopTime = false;
};

}  // namespace varnex

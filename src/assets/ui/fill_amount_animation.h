#pragma once

namespace varnex {

// A gauge's fill on its way to a goal. Unless `isReverse`, a goal counts from the full end.
class AcFillAmountAnimation {
 public:
  // Every run completes with its first update.
  AcFillAmountAnimation() = default;
  explicit AcFillAmountAnimation(float duration)
      : m_durationFillComplete(duration == 0 ? 1 : duration) {}

  // Ignored for the goal that it has just reached.
  void Begin(float changeStartRatio, float goalRatio, bool isReverse);
  void SetImmediate(float goalRatio, bool isReverse);
  void Update(float seconds);
  void Stop() { m_animationState = EAnimationState::Wait; }

  bool IsRunning() const { return m_animationState == EAnimationState::Running; }
  float GetCurrentFillRatio() const { return m_currentFillRatio; }
  float GetLastGoalRatio() const { return m_lastGoalRatio; }

 private:
  enum class EAnimationState { Wait, Running, Complete };

  void SetGoal(float goalRatio, bool isReverse);

  float m_lastGoalRatio = 0;
  float m_lastGoalRatioReal = 0;
  float m_changeStartRatio = 0;
  float m_elapsedTime = 0;
  float m_currentFillRatio = 0;
  float m_durationFillComplete = 0;
  EAnimationState m_animationState = EAnimationState::Wait;
};

}  // namespace varnex

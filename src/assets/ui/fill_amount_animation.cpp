#include "assets/ui/fill_amount_animation.h"

#include "engine/base/math.h"

namespace varnex {

void AcFillAmountAnimation::SetGoal(float goalRatio, bool isReverse) {
  m_lastGoalRatio = goalRatio;
  m_lastGoalRatioReal = isReverse ? goalRatio : 1 - goalRatio;
}

void AcFillAmountAnimation::Begin(float changeStartRatio, float goalRatio, bool isReverse) {
  if (m_animationState == EAnimationState::Complete && goalRatio == m_lastGoalRatio) return;
  SetGoal(goalRatio, isReverse);
  m_changeStartRatio = changeStartRatio;
  m_elapsedTime = 0;
  m_animationState = EAnimationState::Running;
}

void AcFillAmountAnimation::SetImmediate(float goalRatio, bool isReverse) {
  SetGoal(goalRatio, isReverse);
  m_currentFillRatio = m_lastGoalRatioReal;
  Stop();
}

void AcFillAmountAnimation::Update(float seconds) {
  if (!IsRunning()) return;
  m_elapsedTime += seconds;
  if (m_elapsedTime >= m_durationFillComplete) {
    m_animationState = EAnimationState::Complete;
    m_currentFillRatio = m_lastGoalRatioReal;
  } else {
    m_currentFillRatio =
        Lerp(m_changeStartRatio, m_lastGoalRatioReal, m_elapsedTime / m_durationFillComplete);
  }
}

}  // namespace varnex

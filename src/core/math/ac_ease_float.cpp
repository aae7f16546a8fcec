/*
 * Eases a value in legs: Setup() starts one or only queues a target, and Update() advances it
 * until EndLeg() hands over.
 */
#include "core/math/ac_ease_float.h"

namespace varnex {

void AcEaseFloat::Setup(float from, float to, float duration, Ease ease) {
  m_nextTo = to;
  if (m_isRunning) return;
  m_from = from;
  m_to = to;
  m_elapsedTime = 0.0f;
  m_duration = duration;
  m_easeType = ease;
  m_isRunning = true;
}

float AcEaseFloat::Update(float deltaTime) {
  if (!m_isRunning) return m_value;
  m_elapsedTime += deltaTime;
  // Tested before the division, so a zero duration ends at once.
  if (m_elapsedTime >= m_duration) {
    EndLeg();
  } else {
    m_value = EaseBetween(m_from, m_to, m_elapsedTime / m_duration, m_easeType);
  }
  return m_value;
}

void AcEaseFloat::EndLeg() {
  m_value = m_to;
  // A different queued target starts another leg with the same duration and ease.
  m_isRunning = m_nextTo != m_to;
  m_elapsedTime = 0.0f;
  m_from = m_to;
  m_to = m_nextTo;
}

}  // namespace varnex

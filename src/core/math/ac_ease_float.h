#pragma once

#include "engine/anim/tween/ease.h"

namespace varnex {

// A number that eases to a target. A target given on the way is taken up when that leg ends.
class AcEaseFloat {
 public:
  // While it runs, only `to` is used.
  void Setup(float from, float to, float duration, Ease ease = Ease::Linear);
  float Update(float deltaTime);
  float GetTo() const { return m_to; }

 private:
  void EndLeg();

  float m_from = 0.0f;
  float m_to = 0.0f;
  float m_nextTo = 0.0f;
  float m_duration = 0.0f;
  float m_elapsedTime = 0.0f;
  float m_value = 0.0f;
  Ease m_easeType = Ease::Linear;
  bool m_isRunning = false;
};

}  // namespace varnex

#pragma once

#include "core/lc_disposable.h"
#include "engine/base/math.h"

namespace varnex {

// The gauge that must be full for the hero skill.
class AcBattlePlayerSkillGauge : public LcDisposable {
 public:
  static constexpr float GAUGE_MAX = 1000;

  virtual void AddGauge(float amount) { SetCurrentValue(m_currentValue + amount); }
  // A value that is no number, as a peer might send, empties the gauge.
  void SetCurrentValue(float value) { m_currentValue = value > 0 ? Clamp(value, 0, GAUGE_MAX) : 0; }
  void ResetCurrentValue() { m_currentValue = 0; }
  void Rematch() { ResetCurrentValue(); }

  float CurrentValue() const { return m_currentValue; }
  float GaugeMax() const { return GAUGE_MAX; }
  float GetFillRatio() const { return m_currentValue / GAUGE_MAX; }
  bool IsGaugeMax() const { return GetFillRatio() >= 1; }

 private:
  float m_currentValue = 0;
};

}  // namespace varnex

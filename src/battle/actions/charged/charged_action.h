#pragma once

#include "battle/actions/hero_action.h"

namespace varnex {

// Charges while it is held and shows its range once it is charged. Let go after that, it plays the
// release animation, whose moments do the work; let go sooner, it does nothing.
class ChargedAction : public AcHeroAction {
 public:
  bool IsChargeComplete() const override {
    return IsStarted() && m_currentChargeTime >= m_chargeTime;
  }

 protected:
  // Whether the weapon of a hero that has such an effect glows during the hold.
  enum class ChargeFx { Shown, None };

  explicit ChargedAction(float chargeTime, ChargeFx fx = ChargeFx::Shown)
      : m_chargeTime(chargeTime), m_chargeFxKind(fx) {}

  // Once in a hold.
  virtual void OnCharged() { ShowActionRange(); }
  // On every device, with the owner's values.
  virtual void Release(float holdTime, Vec3 from, Vec3 to) { RunAttack(to); }

  void Initialize() override;
  void StartInternal() override;
  void UpdateInternal(float elapsedTime) override;
  void EndInternal(float totalElapsedTime, Vec3 from, Vec3 to) override;
  void CancelInternal() override;

  const float m_chargeTime;
  float m_currentChargeTime = 0;

 private:
  void SetChargeEffectEnabled(bool enabled) const;

  ChargeFx m_chargeFxKind;
  Ref<SceneObject> m_chargeFx;
  bool m_isCharged = false;
};

// A charged action whose aim moves away from the hero as the hold goes on: from the skill's
// `area_param2` at the charge time to its `area_param3` at the maximum, where it releases itself.
class AimedAction : public ChargedAction {
 public:
  // A bot waits until the aim reaches its target.
  bool IsChargeComplete() const override;

 protected:
  AimedAction(float chargeTime, float maxChargeTime, ChargeFx fx = ChargeFx::Shown)
      : ChargedAction(chargeTime, fx), m_maxChargeTime(maxChargeTime) {}

  virtual bool ReleasesItself() const { return true; }

  float DistanceAfter(float holdTime) const;
  float AimedDistance() const { return DistanceAfter(m_currentChargeTime); }

  void OnCharged() override {}
  void UpdateInternal(float elapsedTime) override;

 private:
  float m_maxChargeTime;
};

}  // namespace varnex

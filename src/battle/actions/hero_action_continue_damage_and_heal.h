#pragma once

#include "battle/actions/channelled/channelled_action.h"

namespace varnex {

// Hurts those around its hero, and heals the hero, while it is held.
class AcHeroActionContinueDamageAndHeal final : public ChannelledAction {
 public:
  explicit AcHeroActionContinueDamageAndHeal(const Parameter& slot);

 private:
  void StartInternal() override;
  void UpdateInternal(float elapsedTime) override;

  Pulse m_damagePulse;
  float m_DamageRatio;
  Pulse m_healPulse;
  float m_HealRatio;
};

}  // namespace varnex

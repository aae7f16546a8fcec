#pragma once

#include "battle/actions/channelled/channelled_action.h"
#include "battle/skills/tick_clock.h"

// The channelled actions that reach all in their area again and again.
namespace varnex {

class AcBattleFxInOutEffect;

class AcHeroActionContinueHeal final : public ChannelledAction {
 public:
  explicit AcHeroActionContinueHeal(const Parameter& slot)
      : m_pulse(slot.param1), m_healRatioMyself(slot.param2), m_healRatioFriend(slot.param3) {}

 private:
  void StartInternal() override;
  void UpdateInternal(float elapsedTime) override;

  Pulse m_pulse;
  float m_healRatioMyself;
  float m_healRatioFriend;
};

class AcHeroActionContinueSilent final : public ChannelledAction {
 public:
  explicit AcHeroActionContinueSilent(const Parameter& slot)
      : m_pulse(slot.param1), m_SilentTime(slot.param2) {}

 private:
  void StartInternal() override;
  void UpdateInternal(float elapsedTime) override;

  Pulse m_pulse;
  float m_SilentTime;
};

// Heals, and makes the hero-skill gauges fill faster.
class AcHeroActionContinueSkillPowAndHeal final : public ChannelledAction {
 public:
  explicit AcHeroActionContinueSkillPowAndHeal(const Parameter& slot)
      : m_pulse(slot.param1), m_skillPowAmount(slot.param2), m_healRatio(slot.param3) {}

 private:
  void StartInternal() override;
  void UpdateInternal(float elapsedTime) override;

  Pulse m_pulse;
  float m_skillPowAmount;
  float m_healRatio;
};

// After a charge, hands out the skill's slots as effects. One slot may be for the hero alone.
class AcHeroActionContinueBuff final : public ChannelledAction {
 public:
  explicit AcHeroActionContinueBuff(const Parameter& slot);

  bool IsChargeComplete() const override {
    return IsStarted() && m_currentChargeTime >= m_chargeTime;
  }

 private:
  // Which of its two ground rings one hero shows.
  enum class Ring { None, Empty, Occupied };

  void Initialize() override;
  void StartInternal() override;
  void UpdateInternal(float elapsedTime) override;
  void CancelInternal() override;
  void PrepareAttacks();
  void PresentBuff();
  AcBattleFxInOutEffect* CreateRing(const std::string& name);
  void ShowRing(Ring ring) const;

  TickClock m_clock;
  float m_chargeTime;
  // Counted from 1; 0 for none.
  int m_selfBuffIndex;
  float m_currentChargeTime = 0;
  bool m_isCharged = false;
  AttackParam m_attackParam;
  AttackParam m_selfAttackParam;
  Ref<AcBattleFxInOutEffect> m_activeEffect;
  Ref<AcBattleFxInOutEffect> m_inactiveEffect;
};

}  // namespace varnex

#pragma once

#include "battle/actions/hero_action.h"

namespace varnex {

// An action that, once charged, keeps choosing a hero to send a companion to. Only the own
// player's hero charges: for bots and copies a release does nothing.
class ChoosingAction : public AcHeroAction {
 public:
  bool IsChargeComplete() const override {
    return IsStarted() && m_currentChargeTime >= m_chargeTime;
  }

 protected:
  explicit ChoosingAction(float chargeTime) : m_chargeTime(chargeTime) {}

  // In every frame of a charged hold.
  virtual void UpdateChoice() = 0;
  virtual void Release(Vec3 to) = 0;

  // Marks the nearest of them, or nobody.
  void Choose(const BattleObjectList& candidates);
  AcBattleHeroControl* Chosen() const;

  void StartInternal() override;
  void UpdateInternal(float elapsedTime) override;
  void EndInternal(float totalElapsedTime, Vec3 from, Vec3 to) override;
  void CancelInternal() override;

 private:
  float m_chargeTime;
  float m_currentChargeTime = 0;
  bool m_isCharged = false;
  Ref<AcBattleObject> m_skillTarget;
};

}  // namespace varnex

#pragma once

namespace varnex {

// A card's cooldown timer, in seconds.
class AcBattleCoolDown {
 public:
  float TimerCd() const { return m_timerCd; }
  bool IsCoolDown() const { return m_timerCd > 0; }
  // The share that is left: 1 at the start, 0 when there is no cooldown.
  float GetCoolDownTimeRatio() const { return IsCoolDown() ? m_timerCd / m_ratioBaseTime : 0; }

  void Update(float deltaTime);
  // False if that ends the cooldown.
  bool SetCoolDownTime(float seconds);
  // Only ever lengthens it.
  void SetCoolDownTimeMax(float seconds);
  void AddCoolDownTime(float seconds);
  void SubCoolDownTime(float seconds) { AddCoolDownTime(-seconds); }
  void SyncCoolDownTime(float seconds) { SetCoolDownTime(seconds); }
  void ExitCoolDown() { *this = {}; }

 private:
  float m_timerCd = 0;
  float m_ratioBaseTime = 0;
};

}  // namespace varnex

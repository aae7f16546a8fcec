/*
 * Counts a cooldown down to zero and remembers its longest time as the base for the share left.
 */
#include "battle/players/cards/battle_cool_down.h"

#include <algorithm>

namespace varnex {

void AcBattleCoolDown::Update(float deltaTime) {
  if (IsCoolDown()) AddCoolDownTime(-deltaTime);
}

bool AcBattleCoolDown::SetCoolDownTime(float seconds) {
  // Without the reset, a shorter new time would keep the old base and start below a share of 1.
  ExitCoolDown();
  AddCoolDownTime(seconds);
  return IsCoolDown();
}

void AcBattleCoolDown::SetCoolDownTimeMax(float seconds) {
  if (seconds > m_timerCd) SetCoolDownTime(seconds);
}

void AcBattleCoolDown::AddCoolDownTime(float seconds) {
  m_timerCd += seconds;
  m_ratioBaseTime = std::max(m_ratioBaseTime, m_timerCd);
  if (!IsCoolDown()) ExitCoolDown();
}

}  // namespace varnex

#pragma once

#include "battle/hero/hero_unit.h"
#include "battle/rules/object/attack_param.h"

namespace varnex {

// What happens to a hero: staggers, death and respawn, the end of the battle. And its taunt.
class HeroLife : public HeroUnit {
 public:
  using HeroUnit::HeroUnit;

  void MidDamage();
  void MidiumDamage() { MidDamage(); }
  void LargeDamage();
  void UpperDamage();
  void DashDamage();
  // True if it was accepted.
  bool Taunt();

  // An attacker can hold a death back for a few seconds; only that attacker can release it.
  void SetDeadWait(bool deadWait, int userId);
  bool GetDeadWait() const { return m_deadWait; }
  void UpdateDeadWait();

  // From snapshots
  void SyncDeadWait(bool deadWait);
  void SyncDeadState(bool isDead) { m_syncDead = isDead; }
  void SyncDeadReserve(bool isReserved) { m_syncDeadReserve = isReserved; }
  bool IsSyncDeadReserve() const { return m_syncDeadReserve; }

  void SetDeadState(bool isDead);
  // Brings the body in line with the synchronised state. True if it is to take the dead pose.
  bool ResolveDeath();
  void Dead();
  bool IsDeadDelay() const;
  void DelayDead(const AttackParam& attack, bool isWeak);
  void StopDelayDead();
  void Respawn(Vec3 position, Quat rotation);

  void GameWin(int rank);
  void GameLose();
  bool IsResetResultPosition() const { return m_isResetResultPosition; }

  // State handlers
  void ActionMidDamage();
  void ActionLargeDamage();
  void ActionDashDamage();
  void ActionTaunt();
  void ActionDead();
  void ActionGameWin();
  void LeaveState() { m_isResetResultPosition = false; }

 private:
  bool LatchReaction();
  bool CanTaunt() const;
  void ReserveDeath();
  void BeginDying();
  void ReportDeath();
  Routine AwaitDelayedDeath(AttackParam attack, bool isWeak);

  bool m_syncDead = false;
  bool m_syncDeadReserve = false;
  bool m_deadWait = false;
  int m_deadWaitUserId = 0;
  float m_deadWaitTimer = 0;
  float m_RespawnTimer = 0;
  RoutineHandle m_delayedDeath;
  int m_winGameRank = 0;
  bool m_isResetResultPosition = false;
};

}  // namespace varnex

/*
 * Holds the damage side of a hero: the processing of waiting hits, the last fatal hit and the
 * combo counter. UpdateReservedDamage and UpdateDamage work off the hits, while UpdateCombo runs
 * down the combo window, which AddCombo opens for the length given to SetComboTime.
 */
#pragma once

#include "battle/hero/hero_unit.h"
#include "battle/rules/object/attack_param.h"
#include "protocol/fwd.h"

namespace varnex {

// Resolves the attacks queued on a hero's body, and counts the combo of its own hits.
class HeroDamage : public HeroUnit {
 public:
  using HeroUnit::HeroUnit;

  void UpdateReservedDamage();
  void UpdateDamage();
  void ReplaceDestroyBuffSkill(AttackParam& attack, bool isSuccess);
  void PlayDamageAndEffect(int power, const AttackParam& attack, bool isWeak);
  bool IsGuardedAttackParam(const AttackParam& attack) const;
  void ProtecterdDamage(AcBattleObject* protectTarget, int damage, int attackerUserId, float rate,
                        const AttackParam& attack);

  LastDamage& GetLastDamage() { return m_lastDamage; }
  void SetLastDamage(const AttackParam& attack, bool isWeak);

  int ComboCount() const { return m_comboCount; }
  float ComboTimer() const { return m_comboTimer; }
  void SetComboTimer(float seconds) { m_comboTimer = seconds; }
  // The length of the window that a hit opens.
  void SetComboTime(float seconds) { m_comboTime = seconds; }
  void AddCombo();
  void SyncCombo(int count, float timer);
  // The check comes before the subtraction, so the count outlives the window by one call: with 0.1
  // left and a step of 0.25 the timer drops to 0 and the count stays, and the next call clears it.
  void UpdateCombo(float deltaTime) {
    if (m_comboTimer <= 0) m_comboCount = 0;
    m_comboTimer = std::max(m_comboTimer - deltaTime, 0.0f);
  }

 private:
  void TakeAttack(AttackParam attack, battle::MltDamageList& report);
  bool IsCountered(const AttackParam& attack) const;
  int Drain(const AttackParam& attack, int power);
  void BreakDashIfHurt();
  int ReplacementPower(const AttackParam& attack,
                       const AcSkillParamGrowth::Parameter& effect) const;
  void PlayHit(const AttackParam& attack, Vec3 position, bool isDash, bool isWeak);

  LastDamage m_lastDamage;
  int m_comboCount = 0;
  float m_comboTimer = 0;
  float m_comboTime = 0;
  float m_syncStopComboTimer = 0;
};

}  // namespace varnex

#pragma once

#include "battle/hero/hero_unit.h"
#include "battle/rules/object/battle_object_buff_debuff.h"

namespace varnex {

class AcBattleObject;

// Carries out what the buffs and debuffs on a hero's body do to it.
class HeroBuffs : public HeroUnit {
 public:
  using HeroUnit::HeroUnit;

  void InitializeBuffDebuffSubscriptions();
  void ApplyBuffDebuff();

  // The HP that one tick of the entry, a heal over time, gives the hero that holds it.
  static int HealOfATick(const AcBattleObject& holder, const AcBattleObjectBuffDebuff& entry);

 private:
  using Entry = AcBattleObjectBuffDebuff;

  // What one frame's entries add up to.
  struct Tally {
    int hpAtStart = 0;
    float timeScale = 1;
    bool hides = false;
    bool isRocketStunned = false;
    bool isBerserk = false;
    bool isLaughing = false;
    bool movesInFrozenTime = false;
  };

  BuffDebuffList StrongestEntries() const;
  void Apply(Entry& entry, Tally& tally);
  void HealOverTime(Entry& entry, int hpAtStart);
  void DamageOverTime(const Entry& entry);
  void QueuePreparedAttack(const Entry& entry);
  void QueueFatalAttack(const Entry& entry);
  void RevealFrozenBody();
  void EndSkillWithFreeze();
  void Restrain();
  bool Laugh();
  void UpdateInvisibility(bool hides);

  bool DriveBerserk(const Entry& entry);
  void StepAside();
  void FindBerserkTarget();

  // hero_buff_reactions.cpp
  void OnAdded(const Entry& entry);
  void OnRemoved(const Entry& entry);
  void OnDestroyed(const BuffDebuffList& entries);
  void OnFreezeChanged(bool isFrozen);
  void TryShowHitDebuffEffect(const Entry& entry);
  void ShowGuard(const Entry& entry);
  void ShowWings(const Entry& entry);
  void BeginRising();
  void EndRising(const Entry& entry);
  void EndRocketStun(const Entry& entry);
  void ArmEndTimer(const Entry& entry);
  void ChangeHero(const Entry& entry, int mode);
  void AllowAttacks(bool allow);

  float berserkFindTargetTime = 0;
  float berserkIdleTime = 0;
  float berserkRandomMoveTime = 0;
  bool m_isHalvernFreeze = false;
  Ptr<const SoundVoiceRow> m_korvLastLaughter;
};

}  // namespace varnex

#pragma once
#include "battle/hero/battle_hero_control.h"
#include "battle/rules/object/attack_param.h"
#include "battle/skills/fields/battle_skill_field_base.h"
#include "battle/skills/tick_clock.h"

namespace varnex {

// Tracks the heroes in an aura and applies it to them at intervals, first in its first frame.
class AuraField : public AcBattleSkillFieldBase<AcBattleHeroControl, bool> {
 public:
  void OnEnable() override { m_ticks.Prime(); }
  void OnUpdate() override;

 protected:
  enum class Invincible { Affected, Spared };

  // `target` is a MASTER_CARD_ID target kind. An interval of 0 applies it in every frame.
  void Attach(AcBattleHeroControl& carrier, int target, float interval, Invincible invincible);
  // The target kind of the carrier's hero skill.
  static int HeroSkillTarget(const AcBattleHeroControl& carrier);
  virtual void Apply(ObjectWrapper& entry) = 0;
  // An attack of the carrier's that has the effects of `effects`, in a list of its own.
  AttackParam AttackWith(const AttackParam& effects) const;
  void Strike(AcBattleHeroControl& hero, const AttackParam& effects) const;
  bool IsValidTarget(AcBattleHeroControl& hero) override;

  Ref<AcBattleHeroControl> heroControl;

 private:
  int m_target = 0;
  Invincible m_invincible = Invincible::Affected;
  TickClock m_ticks;
  float upperYOffset = 3;
  float lowerYOffset = -2;
};

// Gives the skill's second and third effects, also at the moment of entry.
class AcBattleSkillAuraField final : public AuraField {
 public:
  void Initialize(AcBattleHeroControl& carrier, float interval, const AcSkillParamGrowth& skill);

 private:
  void Apply(ObjectWrapper& entry) override;
  void OnObjectEnter(ObjectWrapper& entry) override { Apply(entry); }

  AttackParam paramsBufferForEmemy;
  AttackParam paramsBufferForSelf;
};

// An entry's flag says that it has been healed during this stay.
class AcBattleSkillHealAuraField final : public AuraField {
 public:
  void Initialize(AcBattleHeroControl& carrier, int skillRecordId, float healRatio, float interval);

 private:
  void Apply(ObjectWrapper& entry) override;

  AttackParam paramsBuffer;
  float ratio = 0;
};

class AcBattleSkillSilentAuraField final : public AuraField {
 public:
  void Initialize(AcBattleHeroControl& carrier, float silentTime, float interval,
                  const AcMasterDataCardSkillRecord& record);

 private:
  void Apply(ObjectWrapper& entry) override { Strike(*entry.TargetObject, paramsBuffer); }

  AttackParam paramsBuffer;
};

// Gives long debuffs on entry, and replaces them by short ones on leaving.
class AcBattleSkillWitheringAuraField final : public AuraField {
 public:
  void Initialize(AcBattleHeroControl& carrier, float duration, float attackDefenceDownRatio,
                  float speedDownRatio, float debuffDuration);

 private:
  void Apply(ObjectWrapper& entry) override;
  void OnObjectExit(ObjectWrapper& entry) override;

  AttackParam paramsBufferForRangeIn;
  AttackParam paramsBufferForRangeOut;
};

}  // namespace varnex

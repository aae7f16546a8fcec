#pragma once
#include "battle/players/skill_param_growth.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleFxInOutEffect;
class AcBattleHeroControl;

// A field and a looping effect that surround a hero for a while after each TurnOn.
class HeroAura : public Component {
 public:
  // Starts the time afresh if it is on already.
  virtual void TurnOn();

  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 protected:
  struct Look {
    const char* fieldName;
    const char* effectName;
    float radius;
    float effectScale;
    // How far in front of the hero its centre lies.
    float forwardOffset = 0;
  };

  // Makes the field's object and the effect, both switched off.
  SceneObject& Build(AcBattleHeroControl& hero, float seconds, const Look& look);
  virtual void TurnOff();

  Ref<AcBattleHeroControl> heroControl;
  Ref<SceneObject> field;
  float lifeTime = 0;

 private:
  float duration = 0;
  float forwardOffset = 0;
  Ref<AcBattleFxInOutEffect> effect;
  float effectScale = 1;
  Quat effectRotation = kNoRotation;
};

// Gives the skill's second and third effects to those within the hero's normal attack range.
class AcBattleSkillAuraHero final : public HeroAura {
 public:
  void Initialize(AcBattleHeroControl& hero, float seconds, float interval,
                  const Ptr<AcSkillParamGrowth>& skill);
};

// Heals by a share of the maximum HP, and cures poison and silence.
class AcBattleSkillHealAuraHero final : public HeroAura {
 public:
  void Initialize(AcBattleHeroControl& hero, int skillRecordId, float seconds, float ratio,
                  float interval, float range);
};

// Silences.
class AcBattleSkillSilentAuraHero final : public HeroAura {
 public:
  void Initialize(AcBattleHeroControl& hero, float seconds, float silentTime, float interval,
                  float range, const AcSkillParamGrowth::Record& record);
};

// Lowers attack, defence and speed, inside and for a while after leaving.
class AcBattleSkillWitheringAuraHero final : public HeroAura {
 public:
  void Initialize(AcBattleHeroControl& hero, float range, float seconds,
                  float attackDefenceDownRatio, float speedDownRatio, float debuffDuration);
  void TurnOn() override;
  void OnUpdate() override;

 private:
  void TurnOff() override;

  bool isEndSePlayed = false;
};

}  // namespace varnex

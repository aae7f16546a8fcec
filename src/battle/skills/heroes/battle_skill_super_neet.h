#pragma once

#include "battle/rules/object/battle_object_buff_debuff.h"
#include "battle/skills/buffs/battle_buff_debuff_effect_setting.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHeroAnimation;
class AcTweenScale;

// Raises its hero by a level with each use of the hero skill. A level brings a buff that survives
// death, an effect and a hair style. Uses are counted apart from levels, so that a level that came
// with a snapshot is not given again when its use arrives.
class AcBattleSkillSuperNeet final : public Component {
 public:
  using Parameter = AcSkillParamGrowth::Parameter;

  static void Describe(Schema<AcBattleSkillSuperNeet>& schema);

  void Init(const Ref<AcBattleHero>& body, const Ref<AcBattleHeroAnimation>& animation);
  void AddNeetLevel(const Ptr<AcSkillParamGrowth>& skill, const Parameter& effect);
  void AddNeetLevelFromSync(const Ptr<AcSkillParamGrowth>& skill, const Parameter& effect);
  int GetNeetLevel() const { return m_neetLevel; }
  int GetSkillCount() const { return m_skillCount; }

  void ShowEffect() const { PlayLevel(m_neetLevel, true); }
  void HideEffect() const;

 private:
  struct AcEffectInfo {
    void Play(bool show) const;

    Ref<SceneObject> GoEffect;
    BuffDebuffEffectHideType hideType = BuffDebuffEffectHideType::ScaleOnly;
    Ref<AcTweenScale> TwScale;
  };

  void OnStart() override;
  void OnUpdate() override;
  Routine InitWhenReady();
  void AddEffect(const AcBattleBuffDebuffEffectSetting& setting);
  void PlayLevel(int level, bool show) const;
  void UpdateLevel();

  // From level 0, and from level 1. Higher levels take the last.
  std::vector<std::string> m_levelSwitchBoneNameList{"hair1", "hair2", "hair2"};
  std::vector<AcBattleBuffDebuffEffectSetting> m_effLevels;

  Ref<AcBattleHero> m_hero;
  int m_neetLevel = 0;
  int m_preNeetLevel = -1;
  int m_skillCount = 0;
  std::vector<Ref<SceneObject>> m_levelSwitchBoneList;
  std::vector<AcEffectInfo> m_effectList;
  BuffDebuffList m_buffDebuffWorkList;
  bool m_isNeedRebuff = false;
};

}  // namespace varnex

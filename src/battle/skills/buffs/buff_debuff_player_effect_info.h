#pragma once
#include "battle/skills/buffs/battle_buff_debuff_effect_setting.h"

namespace varnex {

class AcBattlePlayer;
class ScaleTween;

// The buff effects on one player's hero. Each is made once, and from then on grows in and shrinks
// away. The base under the hero's feet is open while a common effect shows.
class AcBuffDebuffPlayerEffectInfo {
 public:
  using Setting = AcBattleBuffDebuffEffectSetting;

  struct AcEffectInfo {
    int SkillType = 0;
    // An up or down effect, as opposed to one that stands for a single kind of record.
    bool IsCommonBuffDebuff = false;
    std::string EffectName;
    Ref<SceneObject> GoEffect;
    BuffDebuffEffectHideType hideType = BuffDebuffEffectHideType::ScaleOnly;
    // Without one it is never hidden.
    Ref<ScaleTween> TwScale;
    bool IsEnable = false;
    // The hero's animation may hold a unique effect back.
    bool IsEnableUniqueFromCustomEvent = true;
  };

  AcBuffDebuffPlayerEffectInfo(Ptr<AcBattlePlayer> player, const Setting& base);

  const AcBattlePlayer& Player() const { return *BattlePlayerLink; }
  std::vector<AcEffectInfo>& Effects() { return EffectInfoList; }

  // Forgets effects of that type that were destroyed elsewhere.
  bool HasEffect(int skillType);
  void Add(int skillType, bool isCommon, const Setting& setting);
  void PlayTweenScale(AcEffectInfo& effect, bool show);
  void PlayTweenScale(int skillType, bool show);
  void HideAll();
  void LastUpdate();
  void Clear();

 private:
  AcEffectInfo Create(const Setting& setting, bool grows) const;
  void TurnLikeBase(const SceneObject& effect) const;

  Ptr<AcBattlePlayer> BattlePlayerLink;
  std::vector<AcEffectInfo> EffectInfoList;
  AcEffectInfo m_base;
};

}  // namespace varnex

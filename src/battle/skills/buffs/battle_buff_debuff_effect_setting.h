#pragma once
#include "battle/rules/object/motion_params.h"
#include "engine/anim/animator.h"

namespace varnex {

class AcBattleHero;

VARNEX_ENUM(BuffDebuffEffectHideType, ScaleOnly = 1, RendererOff = 2);

// Which effect shows a buff or debuff, and where on the hero it sits.
struct AcBattleBuffDebuffEffectSetting {
  static void Describe(Schema<AcBattleBuffDebuffEffectSetting>& schema);

  // Empty if it has none for that costume.
  std::string GetEffectNameOrVariationEffectName(int variationIndex) const;
  Vec3 GetOffset(int heroId) const;
  // The effect on the hero at scale 0, following its bone if it has one; or null.
  SceneObject* CreateEffect(AcBattleHero& hero, int heroId, int variationIndex) const;

  BuffDebuffEffectHideType hideType = BuffDebuffEffectHideType::ScaleOnly;
  std::string EffectName;
  std::vector<std::string> VariationEffectNames;
  bool IsAttachBone = false;
  HumanBone AttachBone = HumanBone::Hips;
  bool IsAttachTransform = false;
  std::string TransformName;
  bool isFollowBone = false;
  HumanBone followBone = HumanBone::Hips;
  float followInter = 8;
  FollowFlag followFlag = FollowFlag::XZ;
  bool isIgnoreFollowTimeScale = true;
  std::vector<int> offsetHeroId;
  std::vector<Vec3> offsetHeroPosition;
  bool isStartTween = true;
};

}  // namespace varnex

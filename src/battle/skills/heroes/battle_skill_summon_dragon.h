#pragma once

#include <deque>

#include "battle/skills/fields/hero_hit_field.h"

namespace varnex {

// The body of a dragon that its effect's clip flies. The box on its head is followed by copies
// that stand where the head has lately been.
class AcBattleSkillSummonDragon final : public HeroHitField {
 public:
  static void Describe(Schema<AcBattleSkillSummonDragon>& schema);

  void Initialize(AcBattleHeroControl& summoner, Ptr<AcSkillParamGrowth> skill);

 private:
  struct ColliderPose {
    Vec3 Position;
    Quat Rotation;
  };

  void OnCreate() override;
  void OnLateUpdate() override;
  void SendDamage(AcBattleHeroControl& target) override;
  void RecordPose();

  float ColliderInterval = 0.2f;
  int MaxTailColliderCount = 10;

  std::deque<ColliderPose> tailColliderPoses;
  std::vector<Ref<SceneObject>> tailColliderTransforms;
  float elapsedTime = 0;
  float damageInterval = 0;
  AttackParam m_hit;
};

}  // namespace varnex

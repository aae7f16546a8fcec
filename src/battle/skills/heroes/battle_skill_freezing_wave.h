#pragma once

#include "battle/presentation/recyclable.h"
#include "battle/skills/fields/hero_hit_field.h"
#include "engine/base/curve.h"

namespace varnex {

// A front that runs straight ahead of its hero, over steps and low walls, and drops short-lived hit
// boxes wherever it finds ground.
class AcBattleSkillFreezingWave final : public HeroHitField, public IRecyclable {
 public:
  static void Describe(Schema<AcBattleSkillFreezingWave>& schema);

  // Throws if the settings or the skill's shape do not make a wave.
  void Initialize(AcBattleHeroControl& caster, Ptr<AcSkillParamGrowth> skill);

  void SetIsCacheEnabled(bool isCached) override { isCacheEnabled = isCached; }
  bool IsActive() const override { return Object().IsActiveSelf(); }
  void Reset() override;

 private:
  // A box that is made in the next frame.
  struct InvokeItem {
    Vec3 Position;
    Vec3 Scale;
  };
  struct ColliderTimer {
    float Time;
    Ref<BoxCollider> Collider;
  };

  void OnUpdate() override;
  void SendDamage(AcBattleHeroControl& target) override;

  void Validate(int areaShape) const;
  Vec3 StartPoint(const AcBattleHeroControl& caster) const;
  void AgeBoxes(float seconds);
  void Advance(float seconds);
  void QueueBoxes(float covered);
  bool StepOverGround(float depthScale);
  void CreateCollider(const InvokeItem& item);
  void MoveEffects() const;
  float DistanceFromStart(Vec3 point) const;

  // A box's height, and the step from one to the next, where the curves are 1.
  float ColliderHeight = 3;
  float ColliderDepth = 3;
  float FreezingDelay = 0.3f;
  float LifeTime = 2;
  // The time that the front takes for the whole range.
  float Duration = 10;
  float PositiveStopHeightThreshold = 6;
  float PositiveHeightCheckStep = 2;
  // Over the covered share of the range.
  Curve ScaleCurveX = Curve::Constant(1);
  Curve ScaleCurveY = Curve::Constant(1);
  Curve ScaleCurveZ = Curve::Constant(1);
  Vec3 InitialPositionOffset = kZero;
  std::vector<std::string> NormalEffects;

  // The boxes not in use.
  std::vector<Ref<BoxCollider>> colliders;
  std::vector<InvokeItem> invokeItems;
  std::vector<ColliderTimer> colliderTimers;
  std::vector<Ref<SceneObject>> effectSceneObjects;
  AttackParam m_hit;
  Vec3 initialPosition = kZero;
  Quat initialRotation = kNoRotation;
  Vec3 currentPosition = kZero;
  Vec3 nextColliderPosition = kZero;
  float maxDistance = 0;
  float colliderWidth = 0;
  bool isWaveEnd = false;
  bool isInitialized = false;
  // Whether there is ground under the front, and under the next box.
  bool isCurrentVisible = false;
  bool isNextVisible = false;
  bool isCacheEnabled = false;
};

}  // namespace varnex

#pragma once

#include <optional>
#include <string>

#include "battle/rules/object/attack_param.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleFxInOutEffect;
class AcBattleFxTrailObjectLauncher;
class AcBattleHeroControl;
class AcBattleHeroPreciseColliderWrapper;
class AcBattleSkillGatlingGunField;
class BoxCollider;

// What differs between the users of a firing line. They share it and may change it while it fires.
struct AcBattleSkillGatlingGunContext {
  // The share of the damage that arrives this far down the line.
  float DamageRateAt(float distance) const;
  // Whether the hero is alive and on the side that the skill aims at.
  bool Aims(const AcBattleHeroPreciseColliderWrapper& target) const;
  // Stretches a box along its object's z axis, as wide and as high as the line of fire.
  void Fit(BoxCollider& box, float from, float to) const;

  float CastRadius = 0;
  float CastStartHeight = 0;
  // Half the height of the box.
  float OverwrapRadius = 0;
  float DamageInterval = 0;
  float DamageReductionMinDistance = 0;
  float DamageReductionMaxDistance = 0;
  float DamageReductionValue = 0;
  Ref<AcBattleHeroControl> HeroControl;
  Ptr<AcSkillParamGrowth> SkillParamGrowth;
  battle::ATK_ATTR AttackAttribute = battle::ATK_ATTR::NONE;
  battle::ATK_ATTR_2 AttackAttribute2 = battle::ATK_ATTR_2::NONE;
  // If negative, the skill's power is worked out at every hit.
  int FixedDamageAmount = 0;
  std::string EntityHitEffectName;
  std::string HeroHitEffectName;
  std::string LauncherEffectName;
  std::string MuzzleFlashEffectName;
  // The muzzles, and an offset from each in the launcher's axes.
  std::vector<Ref<SceneObject>> EmitTransforms;
  Vec3 EmitOffset = kZero;
  bool UseHeroDeltaTime = false;
};

// The first scenery in a line of fire.
struct GatlingObstacle {
  static constexpr float raycastMaxDistance = 500;

  // Casts along the z axis of `from`, from `height` above it. What lies behind `gun` is passed
  // over.
  static std::optional<GatlingObstacle> Find(const SceneObject& from, float height, float radius,
                                             const SceneObject& gun);

  float distance = 0;
  Vec3 point = kZero;
  Vec3 normal = kZero;
};

// A line of fire along its object's z axis. While it is on, it hits the heroes between itself and
// the first wall and shows tracers and impacts. Effects without a template are left out.
class AcBattleSkillGatlingGunHolder final : public Component {
 public:
  using Context = AcBattleSkillGatlingGunContext;
  using Target = AcBattleHeroPreciseColliderWrapper;

  // Exactly once, before the rest; otherwise they throw.
  void Initialize(Ptr<Context> shared);
  void TurnOn();
  void TurnOff(bool force = false);

  // In manual mode the targets come from another device. The last three switch it on.
  void SetManualMode(bool manual);
  void AddRemoteTarget(Target* target);
  void RemoveRemoteTarget(Target* target);
  void SetRemoteTargets(const std::vector<Ref<Target>>& targets);

  float NearestDistanceToWall() const { return nearestDistanceToWall; }

  bool IsUpdateMuzzleFlashRotation = false;

 private:
  void OnLateUpdate() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;

  void RequireInitialized() const;
  void CreateEffects();
  void CreateField();
  void UpdateEmitPositions();
  void ReachToWall();
  void ShowImpact(Vec3 point) const;

  Ptr<Context> context;
  Ref<AcBattleFxTrailObjectLauncher> launcherEffect;
  std::vector<Ref<AcBattleFxInOutEffect>> fireMuzzleFlashEffects;
  Ref<AcBattleFxInOutEffect> entityHitEffect;
  Ref<AcBattleSkillGatlingGunField> gatlingGunField;
  Ref<BoxCollider> fieldCollider;
  float nearestDistanceToWall = 0;
  bool isTurnOn = false;
  Vec3 emitPositionWorldCenter = kZero;
};

}  // namespace varnex

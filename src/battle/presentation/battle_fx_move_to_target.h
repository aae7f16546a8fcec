/*
 * Declares a component that flies its object to a goal, with the movement settings public and the
 * goal and arrival state private. Callers set a target after enabling, and OnUpdate does the rest.
 */
#pragma once

#include <optional>
#include <vector>

#include "battle/presentation/effect_contracts.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleObject;
class ParticleSystem;

// Flies its object to a battle object or a point. Without either it drifts.
class AcBattleFxMoveToTarget final : public Component, public AiBattleFxSetTargetHandler {
 public:
  static void Describe(Schema<AcBattleFxMoveToTarget>& schema);

  void SetTarget(AcBattleObject* target) override;
  void SetTarget(const Vec3& position);
  void SetIgnoreTimeScale(bool isIgnore) override { IsIgnoreTimeScale = isIgnore; }

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  float Speed = 0;
  bool IsParticleSystemEmitOffWhenArrival = true;
  // Despite its name this does not deactivate the object: it ends the movement after arrival.
  bool IsDisableWhenArrival = true;
  bool IsIgnoreTimeScale = false;
  Vec3 FallbackSpeed = kZero;
  // Turns FallbackSpeed with the object's rotation instead of taking it in world axes.
  bool FallbackIsLocal = false;
  bool IsAlignToDirection = false;

 private:
  void Drift();
  void Arrive(const Vec3& goal);
  void AlignParticles() const;
  void SetEmission(bool enabled) const;

  std::vector<Ref<ParticleSystem>> ParticleSystemsForRotate;
  std::vector<Ref<ParticleSystem>> particleSystems;
  Ref<AcBattleObject> targetObject;
  // Optional, so that a goal at the origin differs from having none.
  std::optional<Vec3> m_TargetPosition;
  bool isArrival = false;
};

}  // namespace varnex

#pragma once

#include <string>
#include <vector>

#include "battle/presentation/recyclable.h"
#include "core/math/min_max.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace varnex {

// Fires streaks ahead at a steady rate, each from a random point.
class AcBattleFxTrailObjectLauncher final : public Component {
 public:
  static void Describe(Schema<AcBattleFxTrailObjectLauncher>& schema);

  void OnUpdate() override;

  std::string TrailObjectName;
  float CountPerSeconds = 0;
  float EmitRadius = 0;
  MinMaxFloat Duration;
  float Distance = 0;
  // One box, in the launcher's space, for each streak of a volley.
  std::vector<MinMaxVector3> EmitPositionOffsets;
  // Shares of the distance: what a new streak has behind it, and its length.
  MinMaxFloat EmitDistanceRatio;
  MinMaxFloat ObjectSizeRatio;
  MinMaxFloat ObjectSizeClamp;
  // The place and the direction of a streak that has arrived.
  Event<Vec3, Vec3> OnTrailObjectReached;

 private:
  void EmitFrom(const Vec3& localPoint);

  float emitAmountRemain = 0;
};

// A streak that grows behind its object, whose head stops at the distance while the tail catches
// up.
class AcBattleFxTrailObject final : public Component, public IRecyclable {
 public:
  void SetTargetPosition(const Vec3& start, const Vec3& target);
  void SetParentLauncher(AcBattleFxTrailObjectLauncher* launcher) { parentLauncher = launcher; }
  // Places the object and its streak without advancing.
  void ForceUpdate() const;

  void SetIsCacheEnabled(bool enabled) override { isCacheEnabled = enabled; }
  bool IsActive() const override { return Object().IsActiveSelf(); }
  void Reset() override { Object().SetActive(true); }

  void OnEnable() override;
  void OnUpdate() override;

  Vec3 StartPosition = kZero;
  Vec3 Direction = kForward;
  float Distance = 0;
  float Speed = 0;
  float MaxTrailLength = 0;
  float MovedDistance = 0;

 private:
  Ref<AcBattleFxTrailObjectLauncher> parentLauncher;
  bool isCacheEnabled = true;
  bool isReached = false;
};

}  // namespace varnex

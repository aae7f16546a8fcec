#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace varnex {

// Moves its object at a steady speed along a curve through points of the world, facing ahead.
class AcBattleFxHermiteSplineMoveThis final : public Component {
 public:
  static void Describe(Schema<AcBattleFxHermiteSplineMoveThis>& schema);

  void Restart();
  void ComputeTangents();

  void OnCreate() override;
  void OnLateUpdate() override;

  std::vector<Vec3> Positions;
  std::vector<Vec3> Tangents;
  float Speed = 0;
  float TangentScale = 1;
  // There is no closing edge: the object jumps back to the first point.
  bool IsLoop = false;
  bool IsAutoTangent = false;
  bool DestroyWhenEnd = false;
  float DestroyDelay = 0;

 private:
  bool HasUsablePath() const;
  float EdgeLength(size_t edge) const { return Distance(Positions[edge], Positions[edge + 1]); }
  void Advance(float seconds);
  void Pose() const;

  size_t currentEdgeIndex = 0;
  float currentMovedDistance = 0;
  float currentEdgeLength = 0;
};

// Stretches a line between two objects.
class AcBattleFxChain final : public Component {
 public:
  void SetPositions(SceneObject* start, SceneObject* end);
  void OnLateUpdate() override;

 private:
  Ref<SceneObject> m_startTransform;
  Ref<SceneObject> m_endTransform;
};

}  // namespace varnex

#pragma once
#include "engine/base/math.h"

namespace varnex {

// Moves the copy of a skill object toward the positions that its owner reports.
class RemotePositionFollower {
 public:
  static constexpr float WarpDistanceThresholdSquared = 25;
  static constexpr float WarpTimeThresold = 1;
  static constexpr float StopThresholdSquared = 0.01f;
  static constexpr float SmoothTime = 0.5f;

  // Both give the place to be at. A report that is no newer than the last one is dropped.
  Vec3 Receive(Vec3 current, Vec3 reported, float age);
  Vec3 Step(Vec3 current, float seconds);
  // Ends the smoothing and gives its goal.
  Vec3 Arrive();
  bool IsMoving() const { return m_isRemotePositionDirty; }

 private:
  float m_lastRemoteUpdatedTime = 0;
  float m_positionUpdateElapsedTime = 0;
  Vec3 m_lastRemotePosition{};
  Vec3 m_lastLocalPosition{};
  Vec3 m_lastVelocity{};
  bool m_isRemotePositionDirty = false;
};

}  // namespace varnex

/*
 * Smooths a remote object between position reports: Receive sets the goal, Step moves toward it
 * and Arrive lands on it.
 */
#include "battle/skills/range/remote_position_follower.h"

namespace varnex {

Vec3 RemotePositionFollower::Receive(Vec3 current, Vec3 reported, float age) {
  if (age <= m_lastRemoteUpdatedTime) return current;
  // A report 4 units away is approached smoothly; one 5 or more away is jumped to at once.
  m_isRemotePositionDirty = SqrLength(reported - current) < WarpDistanceThresholdSquared;
  m_lastRemoteUpdatedTime = age;
  m_positionUpdateElapsedTime = 0;
  m_lastRemotePosition = reported;
  m_lastLocalPosition = m_isRemotePositionDirty ? current : reported;
  m_lastVelocity = kZero;
  return m_lastLocalPosition;
}

Vec3 RemotePositionFollower::Step(Vec3 current, float seconds) {
  m_positionUpdateElapsedTime += seconds;
  const Vec3 goal = m_lastRemotePosition;
  // The dot product turns negative once the object is on the far side of the goal from where it
  // started.
  const bool hasPassed = Dot(m_lastLocalPosition - goal, current - goal) < 0;
  if (hasPassed) return Arrive();
  const Vec3 next = SmoothDamp(current, goal, m_lastVelocity, SmoothTime, seconds);
  const bool isClose = SqrLength(next - goal) <= StopThresholdSquared;
  return isClose || m_positionUpdateElapsedTime >= WarpTimeThresold ? Arrive() : next;
}

Vec3 RemotePositionFollower::Arrive() {
  m_isRemotePositionDirty = false;
  return m_lastRemotePosition;
}

}  // namespace varnex

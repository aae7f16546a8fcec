/*
 * Works out how a walker changes speed, which way it goes along a navigation path and which of its
 * contacts are walls. FollowPath builds a straight course to the path's end and hands it to
 * CorrectCourse, which prefers the agent's desired direction and then has KeepAgentNear move the
 * agent or override the direction. Steering is independent of this and works only on velocities.
 */
#include "battle/hero/motion/steering.h"

#include <cmath>

#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation.h"

namespace varnex {
namespace {

constexpr float kSameFloorHeight = 1;
constexpr float kOtherFloorHeight = 2;
constexpr float kLedgeHeight = 0.45f;
constexpr float kDestinationReach = 3;
constexpr float kDestinationLift = 0.001f;
constexpr float kAgentLeash = 0.5f;
constexpr float kAgentLost = 3;
constexpr float kCos120Degrees = -0.50000006f;
constexpr float kCos30Degrees = 0.8660254f;
constexpr float kInWallSeparation = -0.2f;

// Returns the direction to walk in.
Vec3 KeepAgentNear(NavAgent& agent, const NavPath& path, Vec3 position, const PathCourse& course,
                   float stride) {
  const Vec3 toAgent = Flat(path.corners[0] - position);
  const Vec3 leg = Normalize(Flat(path.corners[1] - path.corners[0]));
  const float alignment = Dot(course.direction, leg);
  const float gap = Length(toAgent) * std::abs(alignment);
  if (course.distance < agent.StoppingDistance()) return course.direction;
  // The course points more than 120 degrees away from the path's first leg, so the body has to
  // turn back. The agent is pushed on along the leg, past the body, and the body heads for the
  // second corner.
  if (alignment < kCos120Degrees) {
    ShiftAgent(agent, leg * (gap + std::max(kAgentLeash, stride)));
    return Normalize(Flat(path.corners[1] - position));
  }
  if (alignment < kSmallestFloat) return course.direction;
  if (gap > kAgentLost && !agent.IsOnLink()) {
    agent.Warp(position);
  } else if (gap > kAgentLeash) {
    // Half the gap is closed at a time: an agent 2 ahead is moved back by 1. An agent on a link
    // comes here even beyond kAgentLost, since it is not warped.
    ShiftAgent(agent, -Normalize(toAgent) * gap * 0.5f);
  }
  return course.direction;
}

}  // namespace

float YawOf(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadToDeg; }

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Vec3 OntoGround(Vec3 direction, Vec3 groundNormal) {
  return FromToRotation(kUp, groundNormal) * direction;
}

// Direction is computed from speed, so speed must stay declared before it. The limits start at 0
// and have to be set before the methods have an effect.
Steering::Steering(Vec3 velocity, Vec3 facing)
    : velocity(velocity),
      speed(Length(velocity)),
      direction(speed > kSmallestFloat ? velocity / speed : facing) {}

Vec3 Steering::Accelerate(Vec3 toward, float deltaTime) const {
  const float alignment = Dot(direction, toward);
  // Alignment is negative here, so the brake adds to the push. With acceleration 10, brake 20 and
  // alignment -0.5, the velocity changes by 20 a second along `toward`, which must have length 1.
  if (alignment < 0) return velocity + toward * (acceleration - brake * alignment) * deltaTime;
  const Vec3 faster = velocity + toward * acceleration * deltaTime;
  // The direction still turns while the excess wears off: speed 8 with maximum 5, brake 10 and a
  // step of 0.1 becomes 7.
  if (speed > maxSpeed) return Normalize(faster) * std::max(maxSpeed, speed - brake * deltaTime);
  return Length(faster) > maxSpeed ? Normalize(faster) * maxSpeed : faster;
}

Vec3 Steering::Brake(float deltaTime) const {
  return MoveTowards(velocity, kZero, brake * deltaTime);
}

bool Steering::MustBrake(float distance) const {
  // Speed 6 with brake 12 stops in 0.5 seconds over 3 - 1.5 = 1.5, so braking begins below that
  // distance. Without a brake the stop time is 0, which avoids the division.
  const float stopTime = brake > kSmallestFloat ? speed / brake : 0;
  return distance < kSmallestFloat ||
         distance < speed * stopTime - 0.5f * brake * stopTime * stopTime;
}

PathCourse FollowPath(NavAgent& agent, Vec3 position, Vec3 destination, float stride) {
  const bool hasPath = agent.HasPath() && agent.PathStatus() != NavPathStatus::Invalid;
  const Vec3 end = hasPath ? agent.PathEnd() : destination;
  // A height difference under 1 is dropped, so that on the same floor the distance is purely
  // horizontal.
  if (std::abs(position.y - end.y) < kSameFloorHeight) position.y = end.y;

  const Vec3 toEnd = Normalize(Flat(end - position));
  PathCourse course{.direction = toEnd, .toEnd = toEnd, .distance = Distance(position, end)};
  course.direction = CorrectCourse(agent, position, course, stride);
  return course;
}

Vec3 CorrectCourse(NavAgent& agent, Vec3 position, PathCourse course, float stride) {
  const NavPath path = agent.Path();
  if (path.status == NavPathStatus::Invalid || path.corners.size() < 2) return course.direction;

  const Vec3 desired = agent.DesiredVelocity();
  // With a stopping distance of 0.5 and a radius of 0.4, the agent's wish counts only beyond 1.1;
  // nearer, the given course stands.
  if (agent.StoppingDistance() < course.distance - 1.5f * agent.Radius() && desired != kZero) {
    course.direction = Normalize(Flat(desired));
  }
  return KeepAgentNear(agent, path, position, course, stride);
}

void EnsureAgentLocatedSameHeight(NavAgent& agent, Vec3 position) {
  if (std::abs(agent.Object().Position().y - position.y) <= kOtherFloorHeight) return;
  if (const auto ground =
          Navigation::SamplePosition(position, kOtherFloorHeight, agent.AreaMask())) {
    agent.Warp(*ground);
  }
}

void RecallAgentFromLedge(NavAgent& agent, Vec3 position) {
  if (agent.Object().Position().y - position.y > kLedgeHeight && !agent.IsOnLink()) {
    agent.Warp(position);
  }
}

bool IsAgentGrounded(NavAgent& agent) { return agent.IsOnMesh() || agent.IsOnLink(); }

void ShiftAgent(NavAgent& agent, Vec3 offset) {
  if (IsAgentGrounded(agent)) agent.Move(offset);
}

Vec3 GroundedDestination(const NavAgent& agent, Vec3 target) {
  const auto ground = Navigation::SamplePosition(target, kDestinationReach, agent.AreaMask());
  return ground ? *ground + kUp * kDestinationLift : target;
}

void SendAgentTo(NavAgent& agent, Vec3 target) {
  if (IsAgentGrounded(agent)) agent.SetDestination(GroundedDestination(agent, target));
}

SurfaceContact SurfaceContact::Of(std::span<const ContactPoint> points) {
  SurfaceContact contact;
  float steepestWall = kCos30Degrees;
  float steepestFloor = kCos30Degrees;
  for (const ContactPoint& point : points) {
    if (point.separation < kInWallSeparation) contact.isInWall = true;
    // The sign is dropped, so overhangs count like slopes. Values above 0.866, surfaces tilted
    // less than 30 degrees, are left out. Points with 0.1 and then 0.7 give a wall and a floor.
    const float flatness = std::abs(point.normal.y);
    if (flatness <= steepestWall) {
      contact.wallNormal = point.normal;
      steepestWall = flatness;
    } else if (flatness <= steepestFloor) {
      contact.floorNormal = point.normal;
      steepestFloor = flatness;
    }
  }
  return contact;
}

std::optional<Vec3> OpposingWallNormal(std::span<const Vec3> wallNormals, Vec3 move) {
  std::optional<Vec3> sum;
  for (const Vec3& normal : wallNormals) {
    if (Dot(normal, Normalize(move)) < 0) sum = sum.value_or(kZero) + normal;
  }
  return sum ? std::optional(Normalize(*sum)) : std::nullopt;
}

}  // namespace varnex

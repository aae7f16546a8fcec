#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/physics/contact.h"

// The mathematics of walking, for heroes and for whatever follows them on foot.
namespace varnex {

class NavAgent;

constexpr Vec3 Flat(Vec3 v) { return WithY(v, 0); }
// In degrees, 0 along z.
float YawOf(Vec3 direction);
bool IsFinite(Vec3 v);
// Turns a horizontal direction onto the ground with that normal.
Vec3 OntoGround(Vec3 direction, Vec3 groundNormal);

// One step of speeding up or slowing down, from a velocity and the walker's limits.
struct Steering {
  // `facing` stands in for the direction of a walker at rest.
  Steering(Vec3 velocity, Vec3 facing);

  // Against the motion it also brakes. Speed above the maximum wears off only by braking.
  Vec3 Accelerate(Vec3 toward, float deltaTime) const;
  Vec3 Brake(float deltaTime) const;
  // Whether braking must begin for a stop within the distance.
  bool MustBrake(float distance) const;

  Vec3 velocity;
  float speed;
  Vec3 direction;
  float acceleration = 0;
  float brake = 0;
  float maxSpeed = 0;
};

// The way on for a body that follows a navigation agent.
struct PathCourse {
  // Horizontal: where to walk, and where the path ends.
  Vec3 direction;
  Vec3 toEnd;
  float distance;
};

// Reads the agent's path, and keeps the agent from running ahead of the body or falling behind.
// `stride` is how far the body goes in one step.
PathCourse FollowPath(NavAgent& agent, Vec3 position, Vec3 destination, float stride);
// The same for a walker that has set its own course. Gives the direction to walk in.
Vec3 CorrectCourse(NavAgent& agent, Vec3 position, PathCourse course, float stride);
// Brings back an agent that has ended up on another floor than the body.
void EnsureAgentLocatedSameHeight(NavAgent& agent, Vec3 position);
// For a walker stopped by a wall: an agent that has got on top of it would lead into it for ever.
void RecallAgentFromLedge(NavAgent& agent, Vec3 position);
// The target, or the ground near it that the agent can walk on.
Vec3 GroundedDestination(const NavAgent& agent, Vec3 target);
// Both do nothing to an agent that is off or has no ground under it.
void ShiftAgent(NavAgent& agent, Vec3 offset);
void SendAgentTo(NavAgent& agent, Vec3 target);
bool IsAgentGrounded(NavAgent& agent);

// What the contacts with one collider amount to.
struct SurfaceContact {
  static SurfaceContact Of(std::span<const ContactPoint> points);

  std::optional<Vec3> wallNormal;
  // Only found beside a wall contact.
  std::optional<Vec3> floorNormal;
  bool isInWall = false;
};

// The combined normal of the walls that stand against the move, if any do.
std::optional<Vec3> OpposingWallNormal(std::span<const Vec3> wallNormals, Vec3 move);

}  // namespace varnex

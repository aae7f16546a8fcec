#pragma once

#include <optional>
#include <vector>

#include "engine/nav/nav_mesh.h"
#include "engine/scene/component.h"

namespace varnex {

// Walks its own object over the mesh, once a frame after the updates. A body that follows it reads
// its path and desired velocity, and warps it back when the two drift apart. Paths are found at
// once, so none is ever pending. Agents do not avoid one another.
class NavAgent : public Component {
 public:
  static void Describe(Schema<NavAgent>& schema);

  float Speed() const { return m_speed; }
  void SetSpeed(float speed) { m_speed = speed; }
  float Acceleration() const { return m_acceleration; }
  void SetAcceleration(float acceleration) { m_acceleration = acceleration; }
  // Degrees a second.
  float AngularSpeed() const { return m_angularSpeed; }
  void SetAngularSpeed(float speed) { m_angularSpeed = speed; }
  float StoppingDistance() const { return m_stoppingDistance; }
  void SetStoppingDistance(float distance) { m_stoppingDistance = distance; }
  // For those who follow it; the clearance from walls is the baked one.
  float Radius() const { return m_radius; }
  void SetRadius(float radius) { m_radius = radius; }
  NavAreaMask AreaMask() const { return m_areaMask; }
  void SetAreaMask(NavAreaMask areas);

  // Both are false while it is disabled.
  bool IsOnMesh();
  bool IsOnLink();

  // Jumps to the ground near the point and keeps its destination. Where there is no ground it goes
  // to the point itself, is off the mesh, and returns false.
  bool Warp(Vec3 position);
  // Shifts along the ground, as far as edges allow.
  void Move(Vec3 offset);

  Vec3 Destination() const;
  // False, with the old path kept, when the agent or the point is far from the mesh.
  bool SetDestination(Vec3 destination);
  void ResetPath();

  bool HasPath();
  // Corner 0 is the agent's own place. Without a path that is all, and the status is Complete on
  // the mesh and Invalid off it.
  NavPath Path();
  NavPathStatus PathStatus();
  Vec3 PathEnd();
  // The next corner.
  Vec3 SteeringTarget();
  float RemainingDistance();
  // Towards the next corner at full speed; zero within the stopping distance.
  Vec3 DesiredVelocity();
  Vec3 Velocity() const { return m_velocity; }

 private:
  friend class NavWorld;

  void OnEnable() override;
  void OnDisable() override;

  // Catches up with a changed mesh or a moved object.
  void Refresh();
  void Settle(const NavPlace& place);
  void Plan();
  std::optional<NavPlace> GroundOfDestination(Vec3 destination);
  void Walk(float seconds);
  bool EnterLink(float reach);
  void CrossLink(float seconds);

  float m_speed = 3.5f;
  float m_acceleration = 8;
  float m_angularSpeed = 120;
  float m_stoppingDistance = 0;
  float m_radius = 0.5f;
  NavAreaMask m_areaMask = kAllNavAreas;

  // What the last warp was asked and found, for as long as nothing has changed the agent since: a
  // warp to the same point then finds the same place and route, and is skipped.
  struct Warped {
    Vec3 position;
    int revision;
    unsigned poseVersion;
  };

  // Where the destination lies on the mesh, kept while the destination, the areas and the mesh
  // stay the same: the route is planned again from each place that the agent is warped to.
  struct KnownEnd {
    Vec3 destination;
    NavAreaMask areas;
    int revision;
    std::optional<NavPlace> ground;
  };

  int m_revision = -1;
  std::optional<Warped> m_warped;
  std::optional<KnownEnd> m_end;
  Vec3 m_lastPosition{};
  Vec3 m_velocity{};
  std::optional<NavPlace> m_place;
  std::optional<Vec3> m_destination;
  std::optional<Vec3> m_linkEnd;
  NavRoute m_route;
  std::vector<NavCorner> m_corners;
};

}  // namespace varnex

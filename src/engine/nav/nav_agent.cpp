/*
 * Moves a scene object over the navigation mesh towards a destination. Warp puts the agent on the
 * ground and Plan finds its route; Walk then advances it each step through Move and Settle, or
 * through CrossLink while m_linkEnd is set. Queries such as IsOnMesh call Refresh first, which
 * warps again if the mesh's revision changed or something else moved the object. For that
 * comparison, code here that sets the object's position must also update m_lastPosition.
 */
#include "engine/nav/nav_agent.h"

#include <algorithm>
#include <cstring>

#include "engine/nav/nav_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

// Distances up to this count as arrived, both at a corner and at the destination.
constexpr float kArrived = 0.01f;
constexpr float kLinkMouth = 0.3f;
// An agent looks this far for ground; further off it is not on the mesh.
constexpr Vec3 kGroundReach{2, 3, 2};

// Needs a mesh to exist. Callers get here only with m_place set, which a mesh alone can provide.
const NavMesh& Mesh() { return *NavWorld::Get().Mesh(); }

}  // namespace

void NavAgent::OnEnable() {
  NavWorld::Get().agents.push_back(this);
  // Marks the agent as stale, so the search for ground waits until the next Refresh.
  m_revision = -1;
  m_warped.reset();
}

void NavAgent::OnDisable() {
  std::erase(NavWorld::Get().agents, this);
  // Clears the destination before it plans, so Plan returns early and does not touch the mesh.
  ResetPath();
  m_place.reset();
  m_linkEnd.reset();
  m_warped.reset();
  m_velocity = kZero;
}

void NavAgent::SetAreaMask(NavAreaMask areas) {
  if (std::exchange(m_areaMask, areas) != areas) {
    m_revision = -1;
    m_warped.reset();
  }
}

void NavAgent::Refresh() {
  if (!IsActiveAndEnabled()) return;
  // A new revision does not interrupt the crossing of a link as long as there is a mesh; the Warp
  // at the far end catches up with it.
  const bool stale =
      m_revision != NavWorld::Get().Revision() && !(m_linkEnd && NavWorld::Get().Mesh());
  if (stale || Object().Position() != m_lastPosition) Warp(Object().Position());
}

bool NavAgent::Warp(Vec3 position) {
  const bool isActive = IsActiveAndEnabled();
  // Repeating the last warp with mesh and pose unchanged would give the same result, so the search
  // and the planning are skipped. The positions are compared bit by bit, so 0 and -0 count as
  // different.
  if (isActive && m_warped && std::memcmp(&m_warped->position, &position, sizeof position) == 0 &&
      m_warped->revision == NavWorld::Get().Revision() &&
      m_warped->poseVersion == Object().PoseVersion()) {
    return m_place.has_value();
  }
  const NavMesh* mesh = isActive ? NavWorld::Get().Mesh() : nullptr;
  m_revision = NavWorld::Get().Revision();
  m_linkEnd.reset();
  m_place = mesh ? mesh->Nearest(position, kGroundReach, m_areaMask) : std::nullopt;
  // Without ground in reach the object still goes to the position asked for, but the agent is off
  // the mesh.
  Object().SetPosition(m_place ? m_place->position : position);
  m_lastPosition = Object().Position();
  Plan();
  // Must follow Plan, which clears m_warped.
  if (isActive) m_warped = Warped{position, m_revision, Object().PoseVersion()};
  return m_place.has_value();
}

// Keeps the route and only recomputes its corners from the new place.
void NavAgent::Settle(const NavPlace& place) {
  m_warped.reset();
  m_place = place;
  Object().SetPosition(place.position);
  m_lastPosition = Object().Position();
  Mesh().Corners(place.position, m_route, m_corners);
}

// Leaves the route and corners empty when there is no place, no destination or no ground at the
// destination.
void NavAgent::Plan() {
  m_warped.reset();
  m_route = {};
  m_corners.clear();
  if (!m_place || !m_destination) return;
  if (const std::optional<NavPlace> end = GroundOfDestination(*m_destination)) {
    m_route = Mesh().FindRoute(*m_place, *end, m_areaMask);
    Mesh().Corners(m_place->position, m_route, m_corners);
  }
}

std::optional<NavPlace> NavAgent::GroundOfDestination(Vec3 destination) {
  const int revision = NavWorld::Get().Revision();
  // A destination without ground is remembered too, so asking again costs no second search until
  // the mesh or the areas change.
  if (!m_end || m_end->revision != revision || m_end->areas != m_areaMask ||
      std::memcmp(&m_end->destination, &destination, sizeof destination) != 0) {
    m_end = KnownEnd{destination, m_areaMask, revision, Mesh().GroundOf(destination, m_areaMask)};
  }
  return m_end->ground;
}

bool NavAgent::IsOnMesh() {
  Refresh();
  return m_place.has_value();
}

bool NavAgent::IsOnLink() {
  Refresh();
  return m_linkEnd.has_value();
}

void NavAgent::Move(Vec3 offset) {
  if (!IsOnMesh() || m_linkEnd) return;
  Settle(Mesh().Slide(*m_place, m_place->position + offset, m_areaMask, m_route));
}

Vec3 NavAgent::Destination() const { return m_destination.value_or(Object().Position()); }

bool NavAgent::SetDestination(Vec3 destination) {
  if (!IsOnMesh()) return false;
  if (destination == m_destination) return true;
  const std::optional<NavPlace> end = GroundOfDestination(destination);
  // The earlier destination and its route stay in force when the new one has no ground.
  if (!end) return false;
  m_destination = destination;
  m_warped.reset();
  // The route is planned on landing, when CrossLink warps to the link's end.
  if (m_linkEnd) return true;
  // Keeping the route while the goal stays on one polygon stops dithering between two ways round.
  if (m_route.status == NavPathStatus::Complete && m_route.polygons.back() == end->polygon) {
    m_route.end = end->position;
    Settle(*m_place);
  } else {
    Plan();
  }
  return true;
}

void NavAgent::ResetPath() {
  m_destination.reset();
  Plan();
}

bool NavAgent::HasPath() { return IsOnMesh() && !m_corners.empty(); }

NavPathStatus NavAgent::PathStatus() {
  if (HasPath()) return m_route.status;
  // An agent that stands on the mesh with nowhere to go reports Complete, not Invalid.
  return m_place ? NavPathStatus::Complete : NavPathStatus::Invalid;
}

NavPath NavAgent::Path() {
  NavPath path{PathStatus(), {}};
  path.corners.reserve(std::max<size_t>(m_corners.size(), 1));
  path.corners.push_back(Object().Position());
  // Starts at 1 because the object's own position stands in for the first corner.
  for (size_t i = 1; i < m_corners.size(); ++i) path.corners.push_back(m_corners[i].position);
  return path;
}

Vec3 NavAgent::PathEnd() { return HasPath() ? m_route.end : Object().Position(); }

Vec3 NavAgent::SteeringTarget() {
  if (IsOnLink()) return *m_linkEnd;
  for (const NavCorner& corner : m_corners) {
    // Height is left out, so a corner straight above or below the agent counts as reached.
    if (Length(WithY(corner.position - m_lastPosition, 0)) > kArrived) return corner.position;
  }
  return PathEnd();
}

// The length of Path(), summed in the same order, without making the path.
float NavAgent::RemainingDistance() {
  float length = 0;
  Vec3 from = Object().Position();
  for (size_t i = 1; i < m_corners.size(); ++i) {
    length += Distance(from, m_corners[i].position);
    from = m_corners[i].position;
  }
  return length;
}

Vec3 NavAgent::DesiredVelocity() {
  if (RemainingDistance() <= std::max(m_stoppingDistance, kArrived)) return kZero;
  return Normalize(SteeringTarget() - Object().Position()) * m_speed;
}

// Only the pace changes gradually. The heading follows the path, which keeps the agent on it.
void NavAgent::Walk(float seconds) {
  if (!IsOnMesh() || seconds <= 0) return;
  if (m_linkEnd) {
    CrossLink(seconds);
    return;
  }
  const Vec3 desired = DesiredVelocity();
  if (desired == kZero) {
    m_velocity = kZero;
    return;
  }
  // With an acceleration of 8 and a step of 0.02 seconds, the pace changes by at most 0.16 per
  // step.
  const float pace = MoveTowards(Length(m_velocity), m_speed, m_acceleration * seconds);
  const Vec3 heading = Normalize(desired);
  m_velocity = heading * pace;
  // Looks ahead by one step but at least by the link's mouth: a pace of 2 over 0.02 seconds covers
  // 0.04, so 0.3 is used.
  if (EnterLink(std::max(pace * seconds, kLinkMouth))) return;

  // A hair more than what is left, so that it does arrive.
  const float left = RemainingDistance() - m_stoppingDistance;
  const float toCorner = Distance(SteeringTarget(), m_place->position);
  // Stops at the next corner, where the heading must change. With a step of 0.1 and 0.04 left, the
  // agent moves 0.045.
  Move(heading * std::min(pace * seconds, std::min(left, toCorner) + kArrived * 0.5f));
  Object().SetRotation(RotateTowards(Object().Rotation(), LookRotation(WithY(heading, 0)),
                                     m_angularSpeed * seconds));
}

bool NavAgent::EnterLink(float reach) {
  // Corners are checked in path order, and the first one out of reach ends the search. The bound
  // guarantees a corner after the link's start, which becomes m_corners[1] once the earlier ones
  // are erased.
  for (size_t i = 0; i + 1 < m_corners.size(); ++i) {
    if (Length(WithY(m_corners[i].position - m_place->position, 0)) > reach) return false;
    if (m_corners[i].startsLink) {
      m_warped.reset();
      m_corners.erase(m_corners.begin(), m_corners.begin() + static_cast<ptrdiff_t>(i));
      m_linkEnd = m_corners[1].position;
      return true;
    }
  }
  return false;
}

// Crosses in a straight line at full speed, without acceleration. m_place stays at the near side
// until the final Warp, so IsOnMesh remains true on the way.
void NavAgent::CrossLink(float seconds) {
  const Vec3 position = MoveTowards(Object().Position(), *m_linkEnd, m_speed * seconds);
  if (position == *m_linkEnd) {
    Warp(position);
    return;
  }
  m_warped.reset();
  Object().SetPosition(position);
  // Keeps Refresh from taking this step for an outside move, which would warp the agent and end
  // the crossing.
  m_lastPosition = Object().Position();
}

// The area mask and the destination are not fields here; they are set through their own methods.
void NavAgent::Describe(Schema<NavAgent>& schema) {
  schema.Field("speed", &NavAgent::m_speed);
  schema.Field("acceleration", &NavAgent::m_acceleration);
  schema.Field("angular_speed", &NavAgent::m_angularSpeed);
  schema.Field("stopping_distance", &NavAgent::m_stoppingDistance);
  schema.Field("radius", &NavAgent::m_radius);
}

VARNEX_COMPONENT(NavAgent);

}  // namespace varnex

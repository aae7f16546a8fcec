/*
 * Finds the next point for a bird that flies among scenery, with a navigation agent on the ground
 * as its guide. Each update passes the destination to the agent, then picks the destination itself
 * if the way is clear, or else a raised point on the agent's route. The eagle's flight code reads
 * that point and does the moving. Near the destination the agent is switched off and the next
 * point keeps its last value.
 */
#include "battle/actions/companions/eagle_intel.h"

#include "battle/actions/action_geometry.h"
#include "battle/presentation/hero/effect_maker.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

// Keeps a ray from touching the ground that it ends on.
constexpr float kGroundMargin = 0.01f;
constexpr float kLowFlightHeight = 1;
// The agent walks on the ground below the points that the bird flies between.
constexpr float kLargestDrop = 100;

Physics::Filter Scenery() { return {LayerFlag::Default, Physics::Triggers::Ignore}; }

// Colliders tagged LandPoint don't block. The casts collect all hits for this reason, as the first
// one alone could be a LandPoint in front of a wall.
bool AnyBlocks(const std::vector<RayHit>& hits) {
  return std::ranges::any_of(
      hits, [](const RayHit& hit) { return hit.collider->Object().Tag() != "LandPoint"; });
}

bool IsBlocked(Vec3 from, Vec3 to) {
  return AnyBlocks(
      Physics::RaycastAll(from, to - from, Distance(from, to) - kGroundMargin, Scenery()));
}

}  // namespace

void AcHeroActionEagle_FreeFlyNavAgent::Describe(
    Schema<AcHeroActionEagle_FreeFlyNavAgent>& schema) {
  schema.VARNEX_FIELD(m_NavMeshAgent).Required();
  schema.VARNEX_FIELD(m_NearDistanceThreshold);
}

VARNEX_COMPONENT(AcHeroActionEagle_FreeFlyNavAgent);

bool AcHeroActionEagle_FreeFlyNavAgent::IsNearTargetPosition() const {
  // The remaining distance is of use only for an enabled agent with a path, so both are checked
  // first.
  return Agent().IsEnabled() && Agent().HasPath() &&
         Agent().RemainingDistance() <= m_NearDistanceThreshold;
}

void AcHeroActionEagle_FreeFlyNavAgent::OnUpdate() {
  if (!Agent().IsEnabled() || Agent().PathStatus() == NavPathStatus::Invalid) return;
  // The target is in the air, so the agent heads for the ground up to 100 below it, or for the
  // point itself if none is found.
  Agent().SetDestination(FindGround(TargetPosition, kLargestDrop).value_or(TargetPosition));
}

void AcHeroActionEagle_IntelFreeFly::Describe(Schema<AcHeroActionEagle_IntelFreeFly>& schema) {
  schema.VARNEX_FIELD(m_PrefabAgent).Required();
  schema.VARNEX_FIELD(m_UpMoveSpeed);
  schema.VARNEX_FIELD(m_UpMoveMaxHegiht);
  schema.VARNEX_FIELD(m_NearThreshold);
  schema.VARNEX_FIELD(m_HitRadius);
}

VARNEX_COMPONENT(AcHeroActionEagle_IntelFreeFly);

void AcHeroActionEagle_IntelFreeFly::OnStart() {
  // A sibling of the bird and not its child, so that the bird's movement doesn't drag it along.
  // OnDestroy must therefore remove it separately.
  SceneObject& agent = Instantiate(*m_PrefabAgent, Object().Parent());
  AcEffectMaker::MarkAs(&agent, Object());
  m_Agent = agent.RequireComponent<AcHeroActionEagle_FreeFlyNavAgent>();
}

void AcHeroActionEagle_IntelFreeFly::OnDestroy() {
  if (m_Agent) Destroy(&m_Agent->Object());
}

void AcHeroActionEagle_IntelFreeFly::Warp(Vec3 position, Quat rotation) {
  if (!m_Agent) return;
  m_Agent->Agent().Warp(FindGround(position, kLargestDrop).value_or(position));
  m_Agent->Object().SetRotation(rotation);
}

void AcHeroActionEagle_IntelFreeFly::OnUpdate() {
  m_Agent->TargetPosition = m_destination;
  const bool isNear = Distance(Object().Position(), m_destination) <= m_NearThreshold;
  const bool wasStopped = std::exchange(m_Stop, isNear);
  m_Agent->Agent().SetEnabled(!isNear);
  if (isNear) return;
  // The agent doesn't walk while it is switched off, so it is brought back to the bird before it
  // leads again. It has been enabled above by then.
  if (wasStopped) Warp(Object().Position(), Object().Rotation());
  m_NextPoint = HasDirectPath() ? m_destination : FindWaypoint();
}

// Casts a sphere and not a ray, so that a gap has to be wide enough for the hit radius.
bool AcHeroActionEagle_IntelFreeFly::HasDirectPath() const {
  const Vec3 bird = Object().Position();
  return !AnyBlocks(Physics::SphereCastAll(bird, m_HitRadius, m_destination - bird,
                                           Distance(bird, m_destination), Scenery()));
}

Vec3 AcHeroActionEagle_IntelFreeFly::FindWaypoint() const {
  const Vec3 bird = Object().Position();
  const Vec3 guide = m_Agent->Object().Position();
  if (m_Agent->IsNearTargetPosition()) return guide + kUp * kLowFlightHeight;

  const Vec3 corner = m_Agent->Agent().SteeringTarget();
  // A corner hidden behind scenery can't be flown to directly, so the bird heads for the agent
  // itself.
  const Vec3 waypoint = IsBlocked(bird, corner) ? guide : corner;
  // The climb starts from the bird's height, not the corner's. A bird at 5 with a rise of 2 aims
  // for 7, or for 6 if that is the maximum height.
  const Vec3 higher = WithY(waypoint, bird.y + m_UpMoveSpeed);
  // A bird above its agent that can't climb, as under a roof, goes low instead, 1 above the
  // waypoint.
  if (guide.y < bird.y && IsBlocked(bird, higher)) return waypoint + kUp * kLowFlightHeight;
  return WithY(higher, std::min(higher.y, m_UpMoveMaxHegiht));
}

}  // namespace varnex

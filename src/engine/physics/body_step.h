#pragma once

#include <span>
#include <vector>

#include "engine/physics/contact_solver.h"
#include "engine/physics/physics_world.h"

namespace varnex {

// Shapes nearer than this are in contact.
inline constexpr float kContactGap = 0.02f;

// Appends the contacts of a shape with the pieces of one collider, deepest first, without seams.
void AppendContacts(const Convex& shape, std::span<const Convex> pieces,
                    std::vector<ContactPoint>& contacts);

// Moves the dynamic bodies through one physics step: forces, contacts, then a swept move.
class BodyStep {
 public:
  BodyStep(const PhysicsWorld& world, std::span<const ColliderEntry> entries, float seconds);
  ~BodyStep();
  BodyStep(const BodyStep&) = delete;
  BodyStep& operator=(const BodyStep&) = delete;

  void Run();

  // The contacts found before the move between a solid of one piece and another collider, if
  // neither has moved since: the same as AppendContacts would find for the two now.
  bool FoundBefore(const ColliderEntry& solid, const ColliderEntry& other,
                   std::vector<ContactPoint>& contacts) const;

 private:
  struct Mover {
    Body* body = nullptr;
    std::vector<const ColliderEntry*> solids;
    Vec3 center{};
  };
  using Found = std::pair<const ColliderEntry*, ContactPoint>;

  SolverBody Accelerate(const Mover& mover) const;
  int IndexOf(const ColliderEntry& entry) const;
  void FindContacts(const ColliderEntry& solid, const Convex& shape);
  std::optional<SurfaceHit> FirstObstacle(const Mover& mover, Vec3 offset, Vec3 motion) const;
  void Move(const Mover& mover, const SolverBody& solved) const;

  // What FindContacts found for one pair, at the poses of the two objects then; the points lie in
  // m_seenPoints.
  struct Seen {
    const ColliderEntry* solid;
    const ColliderEntry* other;
    unsigned solidPose;
    unsigned otherPose;
    size_t first;
    size_t count;
  };

  const PhysicsWorld& m_world;
  std::span<const ColliderEntry> m_entries;
  float m_seconds;
  // The lists below keep their room from one step to the next: a step takes them over from the
  // Room when it starts and gives them back when it ends.
  struct Room;
  std::vector<Mover> m_movers;
  std::vector<SolverContact> m_contacts;
  std::vector<Seen> m_seen;  // In order of solid, then other.
  std::vector<ContactPoint> m_seenPoints;
  std::vector<SolverBody> m_bodies;
  std::vector<Vec3> m_sums;
  std::vector<Found> m_found;
  std::vector<Found> m_withBodies;
  std::vector<ContactPoint> m_points;
};

}  // namespace varnex

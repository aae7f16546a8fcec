/*
 * Takes the dynamic bodies through one step in two phases: the constructor pairs each
 * non-kinematic body with its solid colliders, and Run does the rest. Run first gives every mover
 * its new velocity and gathers its contacts, then solves all contacts together, and only then
 * moves the objects, so contacts are found at the poses from before the move. A mover and its
 * solver body share one index, which the contacts refer to. FoundBefore can answer only after Run
 * has sorted the record of pairs. The working lists are borrowed from a global Room for the life
 * of the step.
 */
#include "engine/physics/body_step.h"

#include <algorithm>

#include "engine/base/global.h"
#include "engine/physics/body.h"

namespace varnex {
namespace {

// A swept shape is this much smaller, so that it clears what it already rests on.
constexpr float kSweepSkin = 0.015f;
// A move is made of at most this many sweeps; motion still left after the last one is dropped.
constexpr int kMaxSlides = 3;
// Serves both as a length of motion and as a rate of turn. Both are divided by further down, so
// values near zero must be kept out.
constexpr float kLeastMotion = 1e-5f;
// A solid ball's moment of inertia is 2/5 of its mass times its radius squared.
constexpr float kBallInertia = 0.4f;
// Keeps the division of force by mass finite for a body whose mass is set to 0.
constexpr float kLeastMass = 1e-4f;

// Few enough to be sorted in place, where a stable sort of the library takes a buffer each time.
constexpr size_t kSortedInPlace = 32;

// Sorts the deepest first, equal ones in the order found, and drops the seams.
template <class T, class ContactOf>
void KeepTrueContacts(std::vector<T>& found, ContactOf contactOf) {
  const auto depth = [&](const T& item) { return contactOf(item).separation; };
  if (found.size() > kSortedInPlace) {
    std::ranges::stable_sort(found, {}, depth);
  } else {
    for (size_t i = 1; i < found.size(); ++i) {
      T item = found[i];
      size_t at = i;
      // The strict comparison leaves equal depths in the order found, which matches the stable
      // sort above.
      for (; at > 0 && depth(item) < depth(found[at - 1]); --at) found[at] = found[at - 1];
      found[at] = item;
    }
  }
  // Those kept gather at the front, in order; an item is only ever moved forward.
  size_t kept = 0;
  for (size_t i = 0; i < found.size(); ++i) {
    const auto hides = [&](const T& deeper) {
      return IsSeam(contactOf(found[i]), contactOf(deeper));
    };
    // Compares with the kept contacts alone, which are at least as deep as this one. A contact
    // that was itself dropped as a seam can therefore not hide another.
    if (std::none_of(found.begin(), found.begin() + static_cast<ptrdiff_t>(kept), hides)) {
      found[kept++] = found[i];
    }
  }
  found.resize(kept);
}

// One point would leave a box rocking, so its corners near the surface carry it too.
void AppendCorners(const Convex& box, const Aabb& support, SolverContact main,
                   std::vector<SolverContact>& contacts) {
  // A copy, because the loop overwrites `main.contact` for each corner it appends.
  const ContactPoint surface = main.contact;
  for (int i = 0; i < 8; ++i) {
    // The three bits of `i` choose the signs: 5 is binary 101, which gives the side (1, -1, 1).
    const Vec3 side = Vec3(i & 1, i >> 1 & 1, i >> 2) * 2.0f - 1.0f;
    const Vec3 corner = box.points[0] + box.rotation * (box.halfSize * side);
    const float height = Dot(corner - surface.point, surface.normal);
    const Vec3 below = corner - surface.normal * height;
    // `below` is the corner's foot on the contact plane. It must lie within the other collider's
    // bounds, or a box hanging over an edge would be carried by corners with nothing under them.
    if (height < kContactGap && support.Overlaps({below, below})) {
      // No corner counts as deeper than the contact itself: a height of -0.03 with a separation of
      // -0.01 is entered as -0.01.
      main.contact = {below, surface.normal, std::max(height, surface.separation)};
      contacts.push_back(main);
    }
  }
}

}  // namespace

// What a step's lists hold between steps: only their room.
struct BodyStep::Room {
  // Swaps each list with the step's.
  void Trade(BodyStep& step) {
    // Swapping moves no elements, and the same call serves to take the lists and to give them
    // back. Contents come along too, so each list must be cleared or overwritten before it is
    // read.
    movers.swap(step.m_movers);
    contacts.swap(step.m_contacts);
    seen.swap(step.m_seen);
    seenPoints.swap(step.m_seenPoints);
    bodies.swap(step.m_bodies);
    sums.swap(step.m_sums);
    found.swap(step.m_found);
    withBodies.swap(step.m_withBodies);
    points.swap(step.m_points);
  }

  std::vector<Mover> movers;
  std::vector<SolverContact> contacts;
  std::vector<Seen> seen;
  std::vector<ContactPoint> seenPoints;
  std::vector<SolverBody> bodies;
  std::vector<Vec3> sums;
  std::vector<Found> found;
  std::vector<Found> withBodies;
  std::vector<ContactPoint> points;
};

void AppendContacts(const Convex& shape, std::span<const Convex> pieces,
                    std::vector<ContactPoint>& contacts) {
  // Growing one of the two bounds by the whole gap is enough to catch every pair that is nearer
  // than the gap.
  const Aabb reach = shape.bounds.Grown(kContactGap);
  for (const Convex& piece : pieces) {
    if (!reach.Overlaps(piece.bounds) || SurelyApart(shape, piece, kContactGap)) continue;
    const ContactPoint contact = NearestContact(shape, piece);
    if (contact.separation < kContactGap) contacts.push_back(contact);
  }
  // Contacts that the caller already had in the list are sorted and thinned together with the new
  // ones.
  if (contacts.size() > 1) KeepTrueContacts(contacts, std::identity{});
}

BodyStep::BodyStep(const PhysicsWorld& world, std::span<const ColliderEntry> entries, float seconds)
    : m_world(world), m_entries(entries), m_seconds(seconds) {
  Global<Room>().Trade(*this);
  m_contacts.clear();
  m_seen.clear();
  m_seenPoints.clear();
  // Each mover keeps the room of its list of solids from the last step.
  size_t movers = 0;
  for (Body* body : world.bodies) {
    if (body->IsKinematic()) continue;
    // Old movers are reused in place, so every field has to be set again here; pointers from the
    // last step are still in them.
    if (movers == m_movers.size()) m_movers.emplace_back();
    Mover& mover = m_movers[movers++];
    mover.body = body;
    mover.solids.clear();
    // Stands as the centre for a body without solids; the loop below replaces it for the others.
    mover.center = body->Object().Position();
  }
  m_movers.resize(movers);
  // Each mover's solids in the order of the entries, its centre the mean of theirs.
  std::vector<Vec3>& sums = m_sums;
  sums.assign(m_movers.size(), Vec3{});
  for (const ColliderEntry& entry : entries) {
    if (!entry.body || entry.trigger) continue;
    const auto mover = std::ranges::find(m_movers, entry.body, &Mover::body);
    // The solids of a kinematic body end here, as it was given no mover.
    if (mover == m_movers.end()) continue;
    Vec3& sum = sums[static_cast<size_t>(mover - m_movers.begin())];
    // Points into the caller's entries, which must therefore stay in place for as long as the step
    // lives.
    mover->solids.push_back(&entry);
    sum += entry.extent.Center();
    // A running mean: solids centred at x = 0 and x = 4 set the centre to 0 first, then to 2.
    mover->center = sum / static_cast<float>(mover->solids.size());
  }
}

BodyStep::~BodyStep() { Global<Room>().Trade(*this); }

void BodyStep::Run() {
  std::vector<SolverBody>& bodies = m_bodies;
  bodies.clear();
  for (const Mover& mover : m_movers) {
    // Pushed for every mover, even one without solids, to keep the indices of bodies and movers
    // the same.
    bodies.push_back(Accelerate(mover));
    for (const ColliderEntry* solid : mover.solids) {
      for (const Convex& shape : solid->collider->Pieces()) FindContacts(*solid, shape);
    }
  }
  // The same order as the pair that FoundBefore searches by; its binary search would miss records
  // otherwise.
  std::ranges::sort(m_seen, [](const Seen& a, const Seen& b) {
    return a.solid < b.solid || (a.solid == b.solid && a.other < b.other);
  });
  SolveContacts(bodies, m_contacts, m_seconds);
  for (size_t i = 0; i < bodies.size(); ++i) Move(m_movers[i], bodies[i]);
}

// An object's pose version changes whenever anything moves, turns or scales it or what it hangs
// from, and the pieces of its colliders follow its pose alone while a step runs.
bool BodyStep::FoundBefore(const ColliderEntry& solid, const ColliderEntry& other,
                           std::vector<ContactPoint>& contacts) const {
  const auto found =
      std::ranges::lower_bound(m_seen, std::pair(&solid, &other), {},
                               [](const Seen& item) { return std::pair(item.solid, item.other); });
  // Pairs that were never recorded fail here as well, such as those of a solid with several
  // pieces, or two dynamic colliders asked about in the reverse order.
  if (found == m_seen.end() || found->solid != &solid || found->other != &other ||
      found->solidPose != solid.collider->Object().PoseVersion() ||
      found->otherPose != other.collider->Object().PoseVersion()) {
    return false;
  }
  const auto first = m_seenPoints.begin() + static_cast<ptrdiff_t>(found->first);
  contacts.assign(first, first + static_cast<ptrdiff_t>(found->count));
  // True with an empty list means that the pair was examined and had no contact.
  return true;
}

SolverBody BodyStep::Accelerate(const Mover& mover) const {
  Body& body = *mover.body;
  const float mass = std::max(body.m_mass, kLeastMass);
  // The added force is taken out as it is read, so it acts in one step; the constant force stays.
  const Vec3 force = std::exchange(body.m_force, kZero) + body.m_constantForce;
  const Vec3 acceleration = force / mass + (body.m_useGravity ? m_world.gravity : kZero);
  // A drag of 2 over 0.1 seconds leaves 0.8 of the velocity. The clamp stops a large drag from
  // reversing it.
  const auto damping = [&](float drag) { return Clamp01(1 - drag * m_seconds); };
  const Vec3 size = mover.solids.empty() ? kOne : mover.solids[0]->extent.Size();
  // Half the mean side of the first solid's world bounds: sides of 1, 2 and 3 give a radius of 1.
  const float radius = (size.x + size.y + size.z) / 6;
  return {.center = mover.center,
          .velocity =
              (body.m_velocity + acceleration * m_seconds) * damping(body.m_drag) * body.m_freeAxes,
          .spin = body.m_angularVelocity * damping(body.m_angularDrag) * body.m_freeTurns,
          .mass = mass,
          .inertia = kBallInertia * mass * radius * radius,
          .freeAxes = body.m_freeAxes,
          .freeTurns = body.m_freeTurns};
}

int BodyStep::IndexOf(const ColliderEntry& entry) const {
  if (!entry.dynamic) return SolverContact::kImmovable;
  return static_cast<int>(std::ranges::find(m_movers, entry.body, &Mover::body) - m_movers.begin());
}

void BodyStep::FindContacts(const ColliderEntry& solid, const Convex& shape) {
  std::vector<Found>& found = m_found;
  std::vector<Found>& withBodies = m_withBodies;
  std::vector<ContactPoint>& points = m_points;
  found.clear();
  withBodies.clear();
  for (const ColliderEntry& other : m_entries) {
    // Two dynamic colliders are examined once, from the one that comes first in the entries. This
    // also keeps a dynamic solid from meeting itself.
    if (other.trigger || (other.dynamic && &other <= &solid)) continue;
    if (!m_world.MayMeet(solid, other)) continue;
    points.clear();
    AppendContacts(shape, other.collider->Pieces(), points);
    // This method runs once per piece, so only with a single piece do the points make up the whole
    // answer for the pair.
    if (solid.collider->Pieces().size() == 1) {
      m_seen.push_back({&solid, &other, solid.collider->Object().PoseVersion(),
                        other.collider->Object().PoseVersion(), m_seenPoints.size(),
                        points.size()});
      m_seenPoints.insert(m_seenPoints.end(), points.begin(), points.end());
    }
    for (const ContactPoint& point : points) {
      (other.dynamic ? withBodies : found).emplace_back(&other, point);
    }
  }
  // Removes seams between neighbouring colliders too, such as two floor boxes side by side.
  // Contacts with dynamic colliders join afterwards and are not thinned against these.
  KeepTrueContacts(found, [](const Found& item) { return item.second; });
  found.insert(found.end(), withBodies.begin(), withBodies.end());

  for (const auto& [other, point] : found) {
    // The smoother side decides the friction and the livelier one the bounce: frictions of 0.2 and
    // 0.6 give 0.2, bounces of 0 and 0.5 give 0.5.
    const SolverContact contact{
        .body = IndexOf(solid),
        .other = IndexOf(*other),
        .contact = point,
        .friction = std::min(solid.collider->Friction(), other->collider->Friction()),
        .bounce = std::max(solid.collider->Bounce(), other->collider->Bounce())};
    m_contacts.push_back(contact);
    if (shape.core == Convex::Core::Box) AppendCorners(shape, other->extent, contact, m_contacts);
  }
}

std::optional<SurfaceHit> BodyStep::FirstObstacle(const Mover& mover, Vec3 offset,
                                                  Vec3 motion) const {
  // `motion` must not be zero, as it is divided by its length; the loop in Move sees to that.
  float reach = Length(motion);
  const Vec3 direction = motion / reach;
  std::optional<SurfaceHit> first;
  for (const ColliderEntry* solid : mover.solids) {
    // The copy's bounds cover the whole sweep, so that MayMeet is asked about the path and not the
    // resting place.
    ColliderEntry swept = *solid;
    swept.extent = Aabb{swept.extent.min + offset, swept.extent.max + offset}.Swept(motion);
    for (const ColliderEntry& other : m_entries) {
      // Dynamic colliders do not stop a sweep; bodies act on one another through the solved
      // contacts alone.
      if (other.trigger || other.dynamic || !m_world.MayMeet(swept, other)) continue;
      for (const Convex& shape : solid->collider->Pieces()) {
        // The object's pose is not written until Move ends, so the shape has to be shifted by the
        // offset gathered so far.
        if (const auto hit = CastShape(shape.Moved(offset).Shrunk(kSweepSkin), direction, reach,
                                       other.collider->Pieces())) {
          first = hit;
          // Later casts look no farther than this hit, which leaves the nearest one in `first`.
          reach = hit->distance;
        }
      }
    }
  }
  return first;
}

// A body that is stopped keeps its velocity: the next step's contact turns it, with its bounce.
void BodyStep::Move(const Mover& mover, const SolverBody& solved) const {
  // Any shift that the solver gave the centre is taken whole; the sweeps below cover just the
  // motion from the velocity.
  Vec3 offset = solved.center - mover.center;
  Vec3 motion = solved.velocity * m_seconds;
  for (int slide = 0; slide < kMaxSlides && Length(motion) > kLeastMotion; ++slide) {
    const std::optional<SurfaceHit> hit = FirstObstacle(mover, offset, motion);
    const Vec3 free = hit ? motion * (hit->distance / Length(motion)) : motion;
    offset += free;
    // What is left slides along the surface: a motion of (3, -4, 0) stopped halfway by level
    // ground leaves (1.5, -2, 0), which becomes (1.5, 0, 0). A slanted surface can turn motion
    // into a frozen axis, so the axes are masked again.
    motion = hit ? ProjectOnPlane(motion - free, hit->normal) * solved.freeAxes : kZero;
  }
  mover.body->m_velocity = solved.velocity;
  mover.body->m_angularVelocity = solved.spin;

  SceneObject& object = mover.body->Object();
  if (const float rate = Length(solved.spin); rate > kLeastMotion) {
    const Quat turn = glm::angleAxis(rate * m_seconds, solved.spin / rate);
    const Vec3 arm = object.Position() - mover.center;
    // The turn is about the mover's centre, so the object's origin swings around it: half a turn
    // about the up axis takes an arm of (1, 0, 0) to (-1, 0, 0) and adds (-2, 0, 0).
    offset += turn * arm - arm;
    // The spin is about world axes, hence the turn on the left. Normalizing keeps rounding from
    // building up over many steps.
    object.SetRotation(glm::normalize(turn * object.Rotation()));
  }
  if (offset != kZero) object.SetPosition(object.Position() + offset);
}

}  // namespace varnex

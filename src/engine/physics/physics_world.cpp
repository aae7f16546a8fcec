#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/base/global.h"
#include "engine/base/time.h"
#include "engine/physics/body.h"
#include "engine/physics/body_step.h"
#include "engine/scene/frame.h"

namespace varnex {
namespace {

bool AnyOverlap(const Collider& a, const Collider& b) {
  for (const Convex& first : a.Pieces()) {
    for (const Convex& second : b.Pieces()) {
      if (Overlap(first, second)) return true;
    }
  }
  return false;
}

// A collider's box in the sweep for pairs; boxes that do not overlap never meet.
struct Swept {
  Aabb extent;
  const ColliderEntry* entry;
};

const bool kStepped =
    AddFrameStep(FramePhase::Physics, [] { PhysicsWorld::Get().Step(Time::Delta()); });

}  // namespace

PhysicsWorld& PhysicsWorld::Get() { return Global<PhysicsWorld>(); }

std::vector<ColliderEntry> PhysicsWorld::Survey() const {
  std::vector<ColliderEntry> entries;
  entries.reserve(colliders.size());
  const BodiesByObject<Body> attached(bodies);
  for (Collider* collider : colliders) {
    Body* body = attached.NearestAbove(collider->Object());
    entries.push_back({collider, body, collider->Object().Layer(), collider->IsTrigger(),
                       body && !body->IsKinematic(), collider->Extent().Grown(kContactGap)});
  }
  return entries;
}

void PhysicsWorld::Step(float seconds) {
  std::vector<ColliderEntry> entries = Survey();
  BodyStep step(*this, entries, seconds);
  step.Run();
  for (ColliderEntry& entry : entries) {
    if (entry.body) entry.extent = entry.collider->Extent().Grown(kContactGap);
  }
  // Only boxes that overlap along x can meet, so the boxes are swept in order of their left sides.
  // Of those, most lie apart along y or z, which the boxes kept beside the entries tell at once.
  std::vector<Swept> sweep;
  sweep.reserve(entries.size());
  for (const ColliderEntry& entry : entries) {
    if (!std::isnan(entry.extent.min.x) && !std::isnan(entry.extent.max.x)) {
      sweep.push_back({entry.extent, &entry});
    }
  }
  std::ranges::sort(sweep, [](const Swept& a, const Swept& b) {
    return a.extent.min.x < b.extent.min.x ||
           (a.extent.min.x == b.extent.min.x && a.entry < b.entry);
  });
  for (size_t first = 0; first < sweep.size(); ++first) {
    const Swept& a = sweep[first];
    for (size_t second = first + 1;
         second < sweep.size() && sweep[second].extent.min.x <= a.extent.max.x; ++second) {
      if (a.extent.Overlaps(sweep[second].extent)) Meet(*a.entry, *sweep[second].entry, step);
    }
  }
  m_reporter.Report();
}

// A pair is looked at from a trigger or a moving body, and from the first made of two such.
void PhysicsWorld::Meet(const ColliderEntry& a, const ColliderEntry& b, const BodyStep& step) {
  const auto seeks = [](const ColliderEntry& entry) { return entry.trigger || entry.dynamic; };
  if (seeks(a) && (&a < &b || !seeks(b))) {
    if (MayMeet(a, b)) FindTouch(a, b, step);
  } else if (seeks(b) && (&b < &a || !seeks(a))) {
    if (MayMeet(b, a)) FindTouch(b, a, step);
  }
}

void PhysicsWorld::FindTouch(const ColliderEntry& a, const ColliderEntry& b, const BodyStep& step) {
  if (!m_reporter.IsHeard(*a.collider, a.body) && !m_reporter.IsHeard(*b.collider, b.body)) {
    return;
  }
  if (a.trigger || b.trigger) {
    if (AnyOverlap(*a.collider, *b.collider)) m_reporter.Add(*a.collider, *b.collider);
    return;
  }
  // Of two solids, `a` is a moving body's. The step found their contacts before the move, and
  // unless either has moved since, they are still the same.
  std::vector<ContactPoint> points;
  const std::span<const Convex> pieces = a.collider->Pieces();
  if (pieces.size() != 1 || !step.FoundBefore(a, b, points)) {
    for (const Convex& piece : pieces) AppendContacts(piece, b.collider->Pieces(), points);
  }
  if (!points.empty()) m_reporter.Add(*a.collider, *b.collider, std::move(points));
}

}  // namespace varnex

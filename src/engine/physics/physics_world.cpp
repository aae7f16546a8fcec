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
  BodyStep(*this, entries, seconds).Run();
  for (ColliderEntry& entry : entries) {
    if (entry.body) entry.extent = entry.collider->Extent().Grown(kContactGap);
  }
  // Only boxes that overlap along x can meet, so the boxes are swept in order of their left sides.
  std::vector<const ColliderEntry*> sweep;
  sweep.reserve(entries.size());
  for (const ColliderEntry& entry : entries) {
    if (!std::isnan(entry.extent.min.x) && !std::isnan(entry.extent.max.x)) sweep.push_back(&entry);
  }
  std::ranges::sort(sweep, [](const ColliderEntry* a, const ColliderEntry* b) {
    return a->extent.min.x < b->extent.min.x || (a->extent.min.x == b->extent.min.x && a < b);
  });
  for (size_t first = 0; first < sweep.size(); ++first) {
    const ColliderEntry& a = *sweep[first];
    for (size_t second = first + 1;
         second < sweep.size() && sweep[second]->extent.min.x <= a.extent.max.x; ++second) {
      Meet(a, *sweep[second]);
    }
  }
  m_reporter.Report();
}

// A pair is looked at from a trigger or a moving body, and from the first made of two such.
void PhysicsWorld::Meet(const ColliderEntry& a, const ColliderEntry& b) {
  const auto seeks = [](const ColliderEntry& entry) { return entry.trigger || entry.dynamic; };
  if (seeks(a) && (&a < &b || !seeks(b))) {
    if (MayMeet(a, b)) FindTouch(a, b);
  } else if (seeks(b) && (&b < &a || !seeks(a))) {
    if (MayMeet(b, a)) FindTouch(b, a);
  }
}

void PhysicsWorld::FindTouch(const ColliderEntry& a, const ColliderEntry& b) {
  if (!m_reporter.IsHeard(*a.collider) && !m_reporter.IsHeard(*b.collider)) return;
  if (a.trigger || b.trigger) {
    if (AnyOverlap(*a.collider, *b.collider)) m_reporter.Add(*a.collider, *b.collider);
    return;
  }
  std::vector<ContactPoint> points;
  for (const Convex& piece : a.collider->Pieces()) {
    AppendContacts(piece, b.collider->Pieces(), points);
  }
  if (!points.empty()) m_reporter.Add(*a.collider, *b.collider, std::move(points));
}

}  // namespace varnex

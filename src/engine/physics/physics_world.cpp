#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/base/global.h"
#include "engine/base/time.h"
#include "engine/physics/body.h"
#include "engine/physics/body_step.h"
#include "engine/scene/frame.h"
#include "engine/scene/structure.h"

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

bool Seeks(const ColliderEntry& entry) { return entry.trigger || entry.dynamic; }

const bool kStepped =
    AddFrameStep(FramePhase::Physics, [] { PhysicsWorld::Get().Step(Time::Delta()); });

}  // namespace

PhysicsWorld& PhysicsWorld::Get() { return Global<PhysicsWorld>(); }

void PhysicsWorld::Survey() {
  const bool sameBodies = m_keptParentChanges == ParentChanges() &&
                          m_keptBodyIds.size() == bodies.size() &&
                          std::ranges::equal(m_keptBodyIds, bodies, {}, {}, &Body::InstanceId);
  if (!sameBodies) {
    m_keptBodies.clear();
    m_keptBodyIds.clear();
    for (const Body* body : bodies) m_keptBodyIds.push_back(body->InstanceId());
    m_keptParentChanges = ParentChanges();
  }
  m_keptBodies.resize(colliders.size(), {-1, nullptr});
  // The table of the bodies' objects is made only if a collider's body is to be found again.
  std::optional<BodiesByObject<Body>> table;
  m_entries.clear();
  m_entries.reserve(colliders.size());
  for (size_t i = 0; i < colliders.size(); ++i) {
    Collider* collider = colliders[i];
    KeptBody& kept = m_keptBodies[i];
    if (kept.collider != collider->InstanceId()) {
      if (!table) table.emplace(bodies);
      kept = {collider->InstanceId(), table->NearestAbove(collider->Object())};
    }
    Body* body = kept.body;
    m_entries.push_back({collider, body, collider->Object().Layer(), collider->IsTrigger(),
                         body && !body->IsKinematic(), collider->Extent().Grown(kContactGap)});
  }
}

void PhysicsWorld::Step(float seconds) {
  Survey();
  const std::span<ColliderEntry> entries = m_entries;
  BodyStep step(*this, entries, seconds);
  step.Run();
  for (ColliderEntry& entry : entries) {
    if (entry.body) entry.extent = entry.collider->Extent().Grown(kContactGap);
  }
  // Only boxes that overlap along x can meet, and only where a trigger or a moving body seeks the
  // other. So the boxes of those that seek and of the rest are each kept in order of their left
  // sides, and each pair that overlaps along x is found from the one whose left side comes first:
  // those that seek among themselves, then with the rest. Of those, most lie apart along y or z.
  std::vector<Swept>& seekers = m_seekers;
  std::vector<Swept>& others = m_others;
  seekers.clear();
  others.clear();
  for (const ColliderEntry& entry : entries) {
    if (!std::isnan(entry.extent.min.x) && !std::isnan(entry.extent.max.x)) {
      (Seeks(entry) ? seekers : others).push_back({entry.extent, &entry});
    }
  }
  const auto leftSide = [](const Swept& swept) { return swept.extent.min.x; };
  const auto inOrder = [](const Swept& a, const Swept& b) {
    return a.extent.min.x < b.extent.min.x ||
           (a.extent.min.x == b.extent.min.x && a.entry < b.entry);
  };
  std::ranges::sort(seekers, inOrder);
  std::ranges::sort(others, inOrder);
  // From `from` on, the boxes whose left sides lie within the first's.
  const auto meetWithin = [&](const Swept& first, auto from, auto end) {
    for (; from != end && from->extent.min.x <= first.extent.max.x; ++from) {
      if (first.extent.Overlaps(from->extent)) Meet(*first.entry, *from->entry, step);
    }
  };
  for (auto seeker = seekers.cbegin(); seeker != seekers.cend(); ++seeker) {
    meetWithin(*seeker, seeker + 1, seekers.cend());
  }
  for (const Swept& seeker : seekers) {
    meetWithin(seeker, std::ranges::lower_bound(others, seeker.extent.min.x, {}, leftSide),
               others.end());
  }
  for (const Swept& other : others) {
    meetWithin(other, std::ranges::upper_bound(seekers, other.extent.min.x, {}, leftSide),
               seekers.end());
  }
  m_reporter.Report();
}

// A pair is looked at from a trigger or a moving body, and from the first made of two such.
void PhysicsWorld::Meet(const ColliderEntry& a, const ColliderEntry& b, const BodyStep& step) {
  if (Seeks(a) && (&a < &b || !Seeks(b))) {
    if (MayMeet(a, b)) FindTouch(a, b, step);
  } else if (Seeks(b) && (&b < &a || !Seeks(a))) {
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
  std::vector<ContactPoint> points = m_reporter.Room();
  const std::span<const Convex> pieces = a.collider->Pieces();
  if (pieces.size() != 1 || !step.FoundBefore(a, b, points)) {
    for (const Convex& piece : pieces) AppendContacts(piece, b.collider->Pieces(), points);
  }
  if (points.empty()) {
    m_reporter.GiveBack(std::move(points));
  } else {
    m_reporter.Add(*a.collider, *b.collider, std::move(points));
  }
}

}  // namespace varnex

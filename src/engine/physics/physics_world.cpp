#include "engine/physics/physics_world.h"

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
  for (Collider* collider : colliders) {
    Body* body = collider->AttachedBody();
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
  const auto seeks = [](const ColliderEntry& entry) { return entry.trigger || entry.dynamic; };
  for (const ColliderEntry& a : entries) {
    if (!seeks(a)) continue;
    for (const ColliderEntry& b : entries) {
      if ((&a < &b || !seeks(b)) && MayMeet(a, b)) FindTouch(a, b);
    }
  }
  m_reporter.Report();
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

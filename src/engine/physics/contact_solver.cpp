/*
 * Runs one step's contacts through Bullet's impulse solver without a Bullet world. SolveContacts
 * mirrors each body in a rigid body and each contact in a manifold with a single point, solves
 * them as one group, and copies the results back. Contacts name bodies by index, so the rigid
 * bodies keep the order of the span.
 */
#include "engine/physics/contact_solver.h"

#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/base/global.h"
#include "engine/physics/bullet_math.h"

namespace varnex {
namespace {

// The share of an overlap that one step undoes: a body 0.1 deep moves out by about 0.08.
constexpr float kRecoveryPerStep = 0.8f;
// Slower closing speeds do not bounce, so that bodies come to rest: with a bounce of 0.5, a hit at
// 4 leaves at 2, but one at 0.8 just stops.
constexpr float kSlowestBounce = 1;
constexpr float kSeamHeight = 0.01f;
// Bullet skips points further apart than a manifold's threshold; this keeps contacts that have yet
// to close.
constexpr float kAnyDistance = 1e6f;

btContactSolverInfo SolverSettings(float seconds) {
  btContactSolverInfo info;
  info.m_timeStep = seconds;
  // Overlap is undone by moving alone, so that it never turns into speed.
  info.m_splitImpulse = 1;
  info.m_splitImpulsePenetrationThreshold = 0;
  info.m_erp2 = kRecoveryPerStep;
  info.m_restitutionVelocityThreshold = kSlowestBounce;
  return info;
}

// The rotation can be left out because the inertia is the same about each axis. A 0 in a factor
// keeps impulses off that axis.
void Describe(const SolverBody& body, btRigidBody& rigid) {
  rigid.setCenterOfMassTransform(ToBullet(body.center, kNoRotation));
  rigid.setLinearFactor(ToBullet(body.freeAxes));
  rigid.setAngularFactor(ToBullet(body.freeTurns));
  rigid.setLinearVelocity(ToBullet(body.velocity));
  rigid.setAngularVelocity(ToBullet(body.spin));
}

btManifoldPoint PointOf(const SolverContact& source) {
  const auto& [onOther, normal, separation] = source.contact;
  btManifoldPoint point(ToBullet(kZero), ToBullet(kZero), ToBullet(normal), separation);
  // Separation is negative in an overlap: at -0.1 with the normal up, the body's point lies 0.1
  // below the other's surface.
  point.m_positionWorldOnA = ToBullet(onOther + normal * separation);
  point.m_positionWorldOnB = ToBullet(onOther);
  point.m_combinedFriction = source.friction;
  point.m_combinedRestitution = source.bounce;
  return point;
}

// Kept from step to step, so that its pools and the lists keep their room; each solve fills them
// afresh.
struct KeptSolver {
  btSequentialImpulseConstraintSolver solver;
  std::vector<btRigidBody> rigids;
  std::vector<btCollisionObject*> objects;
  std::vector<btPersistentManifold> manifolds;
  std::vector<btPersistentManifold*> touching;
};

}  // namespace

void SolveContacts(std::span<SolverBody> bodies, std::span<const SolverContact> contacts,
                   float seconds) {
  if (contacts.empty()) return;
  KeptSolver& kept = Global<KeptSolver>();
  btRigidBody immovable(0, nullptr, nullptr);
  // Room for all at once, so that no body or manifold moves once the solver points at it.
  std::vector<btRigidBody>& rigids = kept.rigids;
  rigids.clear();
  rigids.reserve(bodies.size());
  std::vector<btCollisionObject*>& objects = kept.objects;
  objects.clear();
  for (const SolverBody& body : bodies) {
    objects.push_back(
        &rigids.emplace_back(body.mass, nullptr, nullptr, ToBullet(Vec3(body.inertia))));
    Describe(body, rigids.back());
  }
  std::vector<btPersistentManifold>& manifolds = kept.manifolds;
  manifolds.clear();
  manifolds.reserve(contacts.size());
  std::vector<btPersistentManifold*>& touching = kept.touching;
  touching.clear();
  for (const SolverContact& contact : contacts) {
    const btRigidBody* other =
        contact.other == SolverContact::kImmovable ? &immovable : &rigids.at(contact.other);
    touching.push_back(
        &manifolds.emplace_back(&rigids.at(contact.body), other, 0, kAnyDistance, kAnyDistance));
    manifolds.back().addManifoldPoint(PointOf(contact));
  }

  btSequentialImpulseConstraintSolver& solver = kept.solver;
  // As a new solver would start, although it only draws when told to shuffle its rows.
  solver.setRandSeed(0);
  solver.solveGroup(objects.data(), static_cast<int>(objects.size()), touching.data(),
                    static_cast<int>(touching.size()), nullptr, 0, SolverSettings(seconds), nullptr,
                    nullptr);

  // The centre has moved only by the push out of overlap. The new velocity has not been applied to
  // it, and any turn from that push is dropped.
  for (size_t i = 0; i < bodies.size(); ++i) {
    bodies[i].center = FromBullet(rigids[i].getCenterOfMassPosition());
    bodies[i].velocity = FromBullet(rigids[i].getLinearVelocity());
    bodies[i].spin = FromBullet(rigids[i].getAngularVelocity());
  }
}

// Depth is not compared here, so the caller must pass the deeper contact second. Over a floor that
// faces up, a contact at floor height with the normal (0.8, 0.6, 0) is a seam; a wall's (1, 0, 0)
// gives a dot product of 0 and is not.
bool IsSeam(const ContactPoint& contact, const ContactPoint& deeper) {
  return Dot(contact.point - deeper.point, deeper.normal) <= kSeamHeight &&
         Dot(contact.normal, deeper.normal) > 0;
}

}  // namespace varnex

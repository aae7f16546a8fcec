/*
 * Lists a body in the physics world while it is enabled, which is where a step finds it, and names
 * its settings for the schema.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/schema.h"

namespace varnex {

void Body::OnEnable() { PhysicsWorld::Get().bodies.push_back(this); }

void Body::OnDisable() { std::erase(PhysicsWorld::Get().bodies, this); }

void Body::AddExplosion(float speed, Vec3 origin, float radius, float upward) {
  const Vec3 position = Object().Position();
  // With a radius of 4, a body 1 away gets a share of 0.75, and one past the radius gets 0.
  const float share = radius > 0 ? Clamp01(1 - Distance(position, origin) / radius) : 1;
  const Vec3 away = Normalize(position - origin + kUp * upward);
  // A body exactly at the lowered origin has no direction away from it, so it goes straight up.
  AddVelocity((away == kZero ? kUp : away) * speed * share);
}

void Body::Describe(Schema<Body>& schema) {
  schema.Field("mass", &Body::m_mass);
  schema.Field("drag", &Body::m_drag);
  schema.Field("angular_drag", &Body::m_angularDrag);
  schema.Field("gravity", &Body::m_useGravity);
  schema.Field("kinematic", &Body::m_kinematic);
  schema.Field("velocity", &Body::m_velocity);
  schema.Field("constant_force", &Body::m_constantForce);
  schema.Field("free_axes", &Body::m_freeAxes);
  schema.Field("free_turns", &Body::m_freeTurns);
}

VARNEX_COMPONENT(Body);

}  // namespace varnex

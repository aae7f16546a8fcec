#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace varnex {

// Moves its object, with all colliders on and below it, in each physics step. Its position and
// rotation are the object's own: set those to move or warp it. A body never sleeps, never passes
// through scenery however fast it is, and needs no interpolation, as there is a step to each frame.
class Body : public Component {
 public:
  static void Describe(Schema<Body>& schema);

  Vec3 Velocity() const { return m_velocity; }
  void SetVelocity(Vec3 velocity) { m_velocity = velocity; }
  // Radians a second about each world axis.
  Vec3 AngularVelocity() const { return m_angularVelocity; }
  void SetAngularVelocity(Vec3 velocity) { m_angularVelocity = velocity; }

  float Mass() const { return m_mass; }
  void SetMass(float mass) { m_mass = mass; }
  float Drag() const { return m_drag; }
  void SetDrag(float drag) { m_drag = drag; }
  float AngularDrag() const { return m_angularDrag; }
  void SetAngularDrag(float drag) { m_angularDrag = drag; }
  bool UseGravity() const { return m_useGravity; }
  void SetUseGravity(bool use) { m_useGravity = use; }

  // A kinematic body moves only when its object is moved, and pushes dynamic ones aside.
  bool IsKinematic() const { return m_kinematic; }
  void SetKinematic(bool kinematic) { m_kinematic = kinematic; }

  // The simulation neither moves nor turns it along these world axes.
  void FreezePosition(bool x, bool y, bool z) { m_freeAxes = Vec3(!x, !y, !z); }
  void FreezeRotation(bool x, bool y, bool z) { m_freeTurns = Vec3(!x, !y, !z); }
  void FreezeRotation(bool all = true) { FreezeRotation(all, all, all); }

  // Changes the velocity at once, whatever the mass.
  void AddVelocity(Vec3 change) { m_velocity += change; }
  void AddImpulse(Vec3 impulse) { m_velocity += impulse / m_mass; }
  // Acts during the next step.
  void AddForce(Vec3 force) { m_force += force; }
  // Acts during every step.
  Vec3 ConstantForce() const { return m_constantForce; }
  void SetConstantForce(Vec3 force) { m_constantForce = force; }

  // Throws the body away from a point `upward` below `origin`. The change of velocity falls from
  // `speed` to nothing at `radius`; a radius of 0 reaches everywhere.
  void AddExplosion(float speed, Vec3 origin, float radius, float upward = 0);

 private:
  friend class BodyStep;

  void OnEnable() override;
  void OnDisable() override;

  Vec3 m_velocity{};
  Vec3 m_angularVelocity{};
  Vec3 m_force{};
  Vec3 m_constantForce{};
  Vec3 m_freeAxes = kOne;
  Vec3 m_freeTurns = kOne;
  float m_mass = 1;
  float m_drag = 0;
  float m_angularDrag = 0.05f;
  bool m_useGravity = true;
  bool m_kinematic = false;
};

}  // namespace varnex

#pragma once

#include <span>

#include "engine/physics/volume.h"

namespace varnex {

class BoxCollider2D;
class Collider;

template <class ColliderType>
struct CollisionOf {
  ColliderType& other;
  // Never empty. The normals point from `other` towards the receiver.
  std::span<const ContactPoint> points;
};

// A second base class for components that want to hear of contacts:
//   class Missile : public Component, public ContactListener
//
// Reports follow the simulation in each physics step, once for every pair of colliders and to both
// sides. They reach the enabled listeners on the collider's object and on its body's object. In the
// step in which a contact begins, Enter is followed by Stay. Exit also comes when the other
// collider is disabled, but not when it is destroyed.
template <class ColliderType>
class ContactListenerOf {
 public:
  virtual void OnTriggerEnter(ColliderType& /*other*/) {}
  virtual void OnTriggerStay(ColliderType& /*other*/) {}
  virtual void OnTriggerExit(ColliderType& /*other*/) {}

  // Between solid colliders of which at least one has a dynamic body.
  virtual void OnCollisionEnter(const CollisionOf<ColliderType>& /*collision*/) {}
  virtual void OnCollisionStay(const CollisionOf<ColliderType>& /*collision*/) {}

 protected:
  ~ContactListenerOf() = default;
};

using Collision = CollisionOf<Collider>;
using ContactListener = ContactListenerOf<Collider>;
using Collision2D = CollisionOf<BoxCollider2D>;
using ContactListener2D = ContactListenerOf<BoxCollider2D>;

}  // namespace varnex

#pragma once

#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

// Upright boxes in the world's x-y plane, for objects on a canvas. They never meet 3D colliders but
// share their layer rules. Contacts are reported to a ContactListener2D.
namespace varnex {

// Moves its object in each physics step, in world units. It does not turn and has no friction.
class Body2D : public Component {
 public:
  static void Describe(Schema<Body2D>& schema);

  Vec2 Velocity() const { return m_velocity; }
  void SetVelocity(Vec2 velocity) { m_velocity = velocity; }
  float GravityScale() const { return m_gravityScale; }
  void SetGravityScale(float scale) { m_gravityScale = scale; }
  bool IsKinematic() const { return m_kinematic; }
  void SetKinematic(bool kinematic) { m_kinematic = kinematic; }

  // Goes to a world position during the next step, pushing the dynamic boxes in its way.
  void MovePosition(Vec2 position) { m_destination = position; }

 private:
  friend class PhysicsWorld2D;

  void OnEnable() override;
  void OnDisable() override;

  Vec2 m_velocity{};
  float m_gravityScale = 1;
  bool m_kinematic = false;
  std::optional<Vec2> m_destination;
  Vec2 m_lastMotion{};
};

// Moving the first box by normal * distance makes the two just touch.
struct Separation2D {
  Vec2 normal{};       // Points from the first box to the second.
  float distance = 0;  // Negative while they overlap.
};

class BoxCollider2D : public Component {
 public:
  static void Describe(Schema<BoxCollider2D>& schema);

  Vec2 Size() const { return m_size; }
  void SetSize(Vec2 size) { m_size = size; }
  Vec2 Offset() const { return m_offset; }
  void SetOffset(Vec2 offset) { m_offset = offset; }
  bool IsTrigger() const { return m_trigger; }
  void SetTrigger(bool trigger) { m_trigger = trigger; }

  Rect WorldRect() const;
  Body2D* AttachedBody() const;

  // The other enabled boxes that overlap this one now, triggers too.
  std::vector<Ref<BoxCollider2D>> Overlapping(LayerMask layers = LayerMask::All()) const;
  Separation2D SeparationFrom(const BoxCollider2D& other) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Vec2 m_size{1, 1};
  Vec2 m_offset{};
  bool m_trigger = false;
};

}  // namespace varnex

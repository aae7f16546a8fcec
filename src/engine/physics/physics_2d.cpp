/*
 * Moves 2D bodies and pushes their boxes out of one another, without turning them and without
 * friction. In each physics phase, Step moves the bodies, measures the boxes, settles overlapping
 * pairs one by one and then sends the reports. Components join the world's lists when enabled and
 * leave when disabled, so steps and queries see only enabled ones. The motion that Move stores in
 * a body tells PushOut where its box came from.
 */
#include "engine/physics/physics_2d.h"

#include <algorithm>

#include "engine/base/global.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/frame.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

// A box this little below an edge, as a share of its height, still lands on it.
constexpr float kLandingSlack = 0.02f;

// For each axis, how far apart two boxes are; negative where their spans overlap.
Vec2 Gaps(const Rect& a, const Rect& b, Vec2 shiftOfA = {}) {
  // Centre distance less half of both sizes: boxes 2 wide with centres 3 apart have a gap of 1,
  // and with centres 1.5 apart a gap of -0.5.
  return glm::abs(a.Center() + shiftOfA - b.Center()) - (a.Size() + b.Size()) * 0.5f;
}

void Shift(SceneObject& object, Vec2 motion) {
  if (motion != Vec2(0)) object.SetPosition(object.Position() + Vec3(motion, 0));
}

}  // namespace

// The enabled 2D boxes and bodies.
class PhysicsWorld2D {
 public:
  static PhysicsWorld2D& Get() { return Global<PhysicsWorld2D>(); }

  void Step(float seconds) {
    for (Body2D* body : bodies) Move(*body, seconds);
    Survey();
    for (size_t first = 0; first < m_boxes.size(); ++first) {
      for (size_t second = first + 1; second < m_boxes.size(); ++second) {
        Meet(m_boxes[first], m_boxes[second], seconds);
      }
    }
    // Listeners run only now, after the loops over bodies and boxes, so what they enable or
    // disable cannot upset those loops. Survey fills the boxes again in the next step.
    m_reporter.Report();
  }

  std::vector<BoxCollider2D*> colliders;
  std::vector<Body2D*> bodies;

 private:
  // A box as the step sees it: its body and its place, found once rather than for each pair.
  struct Box {
    BoxCollider2D* collider;
    Body2D* body;
    Rect rect;
  };

  void Survey() {
    m_boxes.clear();
    const BodiesByObject<Body2D> attached(bodies);
    for (BoxCollider2D* collider : colliders) {
      m_boxes.push_back(
          {collider, attached.NearestAbove(collider->Object()), collider->WorldRect()});
    }
  }

  // A push moves a body with all its boxes.
  void Remeasure() {
    for (Box& box : m_boxes) box.rect = box.collider->WorldRect();
  }

  static bool IsDynamic(const Body2D* body) { return body && !body->m_kinematic; }

  static void Move(Body2D& body, float seconds) {
    if (!body.m_kinematic) {
      // Velocity changes before the body moves, so this step's gravity already counts in this
      // step's motion.
      body.m_velocity += Vec2(Physics::Gravity()) * body.m_gravityScale * seconds;
    }
    // Taken out as it is read, so a destination serves one step. It replaces the motion from
    // velocity but leaves the velocity itself alone.
    const std::optional<Vec2> destination = std::exchange(body.m_destination, std::nullopt);
    body.m_lastMotion =
        destination ? *destination - Vec2(body.Object().Position()) : body.m_velocity * seconds;
    Shift(body.Object(), body.m_lastMotion);
  }

  void Meet(const Box& first, const Box& second, float seconds) {
    BoxCollider2D& a = *first.collider;
    BoxCollider2D& b = *second.collider;
    if (!first.rect.Overlaps(second.rect) ||
        !Physics::LayersMeet(a.Object().Layer(), b.Object().Layer()) ||
        (first.body && first.body == second.body)) {
      return;
    }
    // A trigger pair needs no body on either side. Of two solid boxes with dynamic bodies, only
    // the first is moved; two without any are passed over.
    if (a.IsTrigger() || b.IsTrigger()) {
      m_reporter.Add(a, b);
    } else if (IsDynamic(first.body)) {
      PushOut(a, b, seconds);
      // `first` and `second` refer into the list being measured, so later pairs in this step see
      // the new places. Pairs already met are not looked at again.
      Remeasure();
    } else if (IsDynamic(second.body)) {
      PushOut(b, a, seconds);
      Remeasure();
    }
  }

  // Pushes a box back out through the side that it came in by.
  void PushOut(BoxCollider2D& box, BoxCollider2D& obstacle, float seconds) {
    // Meet calls this only for a box with a dynamic body, so there is one to dereference.
    Body2D& body = *box.AttachedBody();
    const Vec2 obstacleMotion =
        obstacle.AttachedBody() ? obstacle.AttachedBody()->m_lastMotion : Vec2(0);
    const Rect own = box.WorldRect();
    const Rect other = obstacle.WorldRect();
    // Takes the box back to where it stood relative to the obstacle before both moved. If the box
    // fell by 0.3 and the obstacle rose by 0.1, that is 0.4 up.
    const Vec2 back = obstacleMotion - body.m_lastMotion;
    const Vec2 before = Gaps(own, other, back);
    // The axis on which they were further apart is the one that closed last. The slack favours y:
    // a box 1 high that was 0.01 below a floor tile's top is lifted onto it, not stopped by its
    // side.
    const int axis = before.y > -kLandingSlack * own.height || before.y > before.x ? 1 : 0;

    Vec2 normal{};
    normal[axis] = Sign((own.Center() + back - other.Center())[axis]);
    // Measured along the side it came from, so a box that has passed the obstacle's middle still
    // goes back. With both 1 high and the box 0.2 past the middle, the depth is 1.2.
    const float depth =
        (own.Size() + other.Size())[axis] * 0.5f - Dot(own.Center() - other.Center(), normal);
    Shift(body.Object(), normal * depth);
    // Keeps the motion in step with the place, so that a later push in this step still finds the
    // same starting point.
    body.m_lastMotion += normal * depth;
    const float closing = Dot(obstacleMotion / seconds - body.m_velocity, normal);
    // Only approach is cancelled: a fall at 5 ends at 0 on a still floor, or at 2 on one rising at
    // 2. A box already moving away keeps its speed.
    body.m_velocity += normal * std::max(closing, 0.0f);
    // `own` was measured before the push, so it still overlaps the obstacle and gives a contact
    // point.
    m_reporter.Add(box, obstacle,
                   {{Vec3(own.Intersection(other).Center(), 0), Vec3(normal, 0), -depth}});
  }

  ContactReporter<BoxCollider2D> m_reporter;
  std::vector<Box> m_boxes;
};

namespace {

// Defined for its initializer, which registers the step. The frame time is read anew in each call.
const bool kStepped =
    AddFrameStep(FramePhase::Physics, [] { PhysicsWorld2D::Get().Step(Time::Delta()); });

}  // namespace

void Body2D::OnEnable() { PhysicsWorld2D::Get().bodies.push_back(this); }

void Body2D::OnDisable() {
  std::erase(PhysicsWorld2D::Get().bodies, this);
  // Otherwise a body enabled again later would jump to an old destination.
  m_destination.reset();
}

void BoxCollider2D::OnEnable() { PhysicsWorld2D::Get().colliders.push_back(this); }

void BoxCollider2D::OnDisable() { std::erase(PhysicsWorld2D::Get().colliders, this); }

Rect BoxCollider2D::WorldRect() const {
  const Vec2 scale = Object().WorldScale();
  const Vec2 center = Vec2(Object().Position()) + m_offset * scale;
  // A mirrored object has a negative scale; the size must stay positive, while the offset above
  // keeps the sign and flips with the object.
  const Vec2 half = glm::abs(m_size * scale) * 0.5f;
  return Rect::FromMinMax(center - half, center + half);
}

Body2D* BoxCollider2D::AttachedBody() const {
  return NearestAbove(Object(), PhysicsWorld2D::Get().bodies);
}

std::vector<Ref<BoxCollider2D>> BoxCollider2D::Overlapping(LayerMask layers) const {
  const Rect own = WorldRect();
  std::vector<Ref<BoxCollider2D>> found;
  for (BoxCollider2D* other : PhysicsWorld2D::Get().colliders) {
    if (other != this && layers.Has(other->Object().Layer()) && own.Overlaps(other->WorldRect())) {
      found.emplace_back(other);
    }
  }
  return found;
}

Separation2D BoxCollider2D::SeparationFrom(const BoxCollider2D& other) const {
  const Vec2 gaps = Gaps(WorldRect(), other.WorldRect());
  const Vec2 towards = other.WorldRect().Center() - WorldRect().Center();
  const Vec2 sides{Sign(towards.x), Sign(towards.y)};
  // Apart on both axes, they are nearest corner to corner: gaps of 3 and 4 give a distance of 5.
  // Otherwise the larger gap decides; in an overlap that is the shallower axis, with a negative
  // distance.
  if (gaps.x > 0 && gaps.y > 0) return {Normalize(gaps * sides), Length(gaps)};
  if (gaps.x > gaps.y) return {{sides.x, 0}, gaps.x};
  return {{0, sides.y}, gaps.y};
}

void Body2D::Describe(Schema<Body2D>& schema) {
  schema.Field("gravity_scale", &Body2D::m_gravityScale);
  schema.Field("kinematic", &Body2D::m_kinematic);
}

VARNEX_COMPONENT(Body2D);

void BoxCollider2D::Describe(Schema<BoxCollider2D>& schema) {
  schema.Field("size", &BoxCollider2D::m_size);
  schema.Field("offset", &BoxCollider2D::m_offset);
  schema.Field("trigger", &BoxCollider2D::m_trigger);
}

VARNEX_COMPONENT(BoxCollider2D);

}  // namespace varnex

#include "engine/physics/volume.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numbers>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet_math.h"

namespace varnex {
namespace {

constexpr float kTiny = 1e-6f;
constexpr float kTouching = 1e-3f;
constexpr int kMaxCastSteps = 24;
constexpr float kSureMargin = 0.01f;

Vec3 ClosestOnSegment(Vec3 from, Vec3 to, Vec3 point) {
  const Vec3 along = to - from;
  const float squared = glm::dot(along, along);
  if (squared < kTiny * kTiny) {
    return from;
  }
  return from + along * std::clamp(glm::dot(point - from, along) / squared, 0.f, 1.f);
}

Vec3 FaceNormal(const Triangle& t) {
  const Vec3 normal = glm::cross(t[1] - t[0], t[2] - t[0]);
  const float length = glm::length(normal);
  return length > kTiny * kTiny ? normal / length : kUp;
}

// How far two spheres or capsules lie apart beyond their radii, from the nearest points of their
// segments; nothing for other shapes. In double precision, so that nearly parallel segments, such
// as two upright heroes', come out right; closer to parallel than this they count as parallel.
std::optional<float> SegmentCoresGap(const Convex& a, const Convex& b) {
  if (a.core != Convex::Core::Segment || b.core != Convex::Core::Segment) return std::nullopt;
  using Exact = glm::dvec3;
  constexpr double kParallel = 1e-10;
  // Measured from the first end, for precision far from the world's origin.
  const Exact alongA = Exact(a.points[1]) - Exact(a.points[0]);
  const Exact startB = Exact(b.points[0]) - Exact(a.points[0]);
  const Exact alongB = Exact(b.points[1]) - Exact(b.points[0]);
  const double lengthA = glm::dot(alongA, alongA);
  const double lengthB = glm::dot(alongB, alongB);
  const double towardsA = glm::dot(alongA, -startB);
  const double towardsB = glm::dot(alongB, -startB);
  double s = 0;
  double t = 0;
  if (lengthA > 0 && lengthB > 0) {
    const double across = glm::dot(alongA, alongB);
    const double denominator = lengthA * lengthB - across * across;
    if (denominator > kParallel * lengthA * lengthB) {
      s = std::clamp((across * towardsB - towardsA * lengthB) / denominator, 0.0, 1.0);
    }
    t = (across * s + towardsB) / lengthB;
    if (t < 0) {
      t = 0;
      s = std::clamp(-towardsA / lengthA, 0.0, 1.0);
    } else if (t > 1) {
      t = 1;
      s = std::clamp((across - towardsA) / lengthA, 0.0, 1.0);
    }
  } else if (lengthB > 0) {
    t = std::clamp(towardsB / lengthB, 0.0, 1.0);
  } else if (lengthA > 0) {
    s = std::clamp(-towardsA / lengthA, 0.0, 1.0);
  }
  const double distance = glm::length(alongA * s - (startB + alongB * t));
  return static_cast<float>(distance - a.radius - b.radius);
}

// At least how far the hull of `points` lies from a box's or a triangle's core, from the gaps
// between their shadows on the box's axes or on the triangle's normal: no point of one is nearer
// to a point of the other along any axis than their shadows. Exact for a point and a box. In
// double precision, measured from the target's first point; nothing for a segment's core.
std::optional<double> HullGapBound(std::span<const Vec3> points, const Convex& target) {
  using Exact = glm::dvec3;
  const Exact origin(target.points[0]);
  const auto shadowGap = [&](const Exact& axis, double low, double high) {
    double least = INFINITY;
    double most = -INFINITY;
    for (const Vec3& point : points) {
      const double along = glm::dot(Exact(point) - origin, axis);
      least = std::min(least, along);
      most = std::max(most, along);
    }
    return std::max({0.0, low - most, least - high});
  };
  if (target.core == Convex::Core::Box) {
    const glm::dmat3 axes(glm::mat3_cast(target.rotation));
    double squared = 0;
    for (int axis = 0; axis < 3; ++axis) {
      const double half = target.halfSize[axis];
      const double gap = shadowGap(axes[axis], -half, half);
      squared += gap * gap;
    }
    return std::sqrt(squared);
  }
  if (target.core == Convex::Core::Triangle) {
    const Exact normal =
        glm::cross(Exact(target.points[1]) - origin, Exact(target.points[2]) - origin);
    const double length = glm::length(normal);
    if (!(length > 0)) return std::nullopt;
    const Exact axis = normal / length;
    const double second = glm::dot(Exact(target.points[1]) - origin, axis);
    const double third = glm::dot(Exact(target.points[2]) - origin, axis);
    return shadowGap(axis, std::min({0.0, second, third}), std::max({0.0, second, third}));
  }
  return std::nullopt;
}

// How far a sphere's or capsule's core lies at least from a box's or a triangle's, beyond their
// radii, either way round; nothing for other pairs.
std::optional<double> SegmentFlatGapBound(const Convex& a, const Convex& b) {
  const bool roundA = a.core == Convex::Core::Segment;
  if (roundA == (b.core == Convex::Core::Segment)) return std::nullopt;
  const Convex& round = roundA ? a : b;
  const std::optional<double> gap = HullGapBound(std::span(round.points).first(2), roundA ? b : a);
  if (!gap) return std::nullopt;
  return *gap - a.radius - b.radius;
}

// A gap this far from a bound, or farther, is judged the same way by Bullet's distance routine,
// whose answers are good to a ten-thousandth of the distance.
float SureMargin(float gap) { return kSureMargin * (1 + std::abs(gap)); }

// A convex's core as Bullet's distance routines want it, placed around `origin` for precision.
class CoreShape {
 public:
  CoreShape(const Convex& convex, Vec3 origin, float margin)
      : m_triangle(ToBullet(convex.points[0] - origin), ToBullet(convex.points[1] - origin),
                   ToBullet(convex.points[2] - origin)) {
    m_triangle.setMargin(margin);
    if (convex.core == Convex::Core::Box) {
      m_box.emplace(ToBullet(convex.halfSize));
      m_box->setMargin(0);
      m_place = ToBullet(convex.points[0] - origin, convex.rotation);
    }
  }

  const btConvexShape* Shape() const {
    return m_box ? static_cast<const btConvexShape*>(&*m_box) : &m_triangle;
  }
  const btTransform& Place() const { return m_place; }

 private:
  btTriangleShape m_triangle;
  std::optional<btBoxShape> m_box;
  btTransform m_place = btTransform::getIdentity();
};

// Nothing when the cores themselves meet.
std::optional<ContactPoint> AskDistanceRoutine(const Convex& a, const Convex& b) {
  const Vec3 origin = a.points[0];
  const CoreShape coreA(a, origin, 0);
  const CoreShape coreB(b, origin, 0);
  btGjkEpaSolver2::sResults result{};
  if (!btGjkEpaSolver2::Distance(coreA.Shape(), coreA.Place(), coreB.Shape(), coreB.Place(),
                                 btVector3(0, 1, 0), result)) {
    return std::nullopt;
  }
  const Vec3 gap = FromBullet(result.witnesses[0] - result.witnesses[1]);
  const float distance = glm::length(gap);
  if (distance < kTiny) {
    return std::nullopt;
  }
  const Vec3 normal = gap / distance;
  return ContactPoint{origin + FromBullet(result.witnesses[1]) + normal * b.radius, normal,
                      distance - a.radius - b.radius};
}

// The distance routine is asked about the same two shapes again and again: by a body that rests
// on another, whose contacts are found in every step, and by probes that repeat the same cast. Its
// answer depends on nothing but what it is asked, so the answers to the last questions are kept
// by their exact bits, each in a slot that the bits choose.
class DistanceAnswers {
 public:
  std::optional<ContactPoint> Ask(const Convex& a, const Convex& b) {
    const Question question{Shape::Of(a), Shape::Of(b)};
    Answer& slot = m_slots[SlotOf(question)];
    if (!slot.filled || std::memcmp(&slot.question, &question, sizeof question) != 0) {
      slot = {question, AskDistanceRoutine(a, b), true};
    }
    return slot.contact;
  }

 private:
  static constexpr size_t kSlots = 1024;

  // All that the routine reads of a convex.
  struct Shape {
    static Shape Of(const Convex& convex) {
      return {convex.core, convex.points, convex.rotation, convex.halfSize, convex.radius};
    }

    Convex::Core core;
    Triangle points;
    Quat rotation;
    Vec3 halfSize;
    float radius;
  };
  struct Question {
    Shape a;
    Shape b;
  };
  // Compared byte by byte, so it must have no padding.
  static_assert(sizeof(Question) == 2 * (sizeof(Convex::Core) + 17 * sizeof(float)));
  struct Answer {
    Question question;
    std::optional<ContactPoint> contact;
    bool filled = false;
  };

  static size_t SlotOf(const Question& question) {
    std::array<uint32_t, sizeof(Question) / sizeof(uint32_t)> words{};
    std::memcpy(words.data(), &question, sizeof question);
    uint64_t hash = 0;
    for (const uint32_t word : words) hash = (hash ^ word) * 0x100000001b3ull;
    return static_cast<size_t>(hash ^ (hash >> 29)) % kSlots;
  }

  std::array<Answer, kSlots> m_slots{};
};

// Nothing when the cores themselves meet.
std::optional<ContactPoint> ContactOfSeparateCores(const Convex& a, const Convex& b) {
  thread_local std::unique_ptr<DistanceAnswers> answers;
  if (!answers) answers = std::make_unique<DistanceAnswers>();
  return answers->Ask(a, b);
}

ContactPoint ContactOfMeetingCores(const Convex& a, const Convex& b) {
  const Vec3 origin = a.points[0];
  const CoreShape coreA(a, origin, std::max(a.radius, kTouching));
  const CoreShape coreB(b, origin, std::max(b.radius, kTouching));
  btGjkEpaSolver2::sResults result{};
  if (!btGjkEpaSolver2::Penetration(coreA.Shape(), coreA.Place(), coreB.Shape(), coreB.Place(),
                                    btVector3(0, 1, 0), result)) {
    return {origin, kUp, -a.radius - b.radius};
  }
  // The normal comes back in the first shape's own space.
  return {origin + FromBullet(result.witnesses[1]),
          FromBullet(coreA.Place().getBasis() * result.normal), result.distance};
}

std::optional<SurfaceHit> RayOnBox(Vec3 origin, Vec3 direction, const Convex& box) {
  const Quat toLocal = glm::conjugate(box.rotation);
  const Vec3 start = toLocal * (origin - box.points[0]);
  const Vec3 along = toLocal * direction;
  float enter = -INFINITY;
  float leave = INFINITY;
  Vec3 normal{};
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(along[axis]) < kTiny) {
      if (std::abs(start[axis]) > box.halfSize[axis]) {
        return std::nullopt;
      }
      continue;
    }
    const float side = along[axis] > 0 ? -1.f : 1.f;
    const float near = (side * box.halfSize[axis] - start[axis]) / along[axis];
    leave = std::min(leave, (-side * box.halfSize[axis] - start[axis]) / along[axis]);
    if (near > enter) {
      enter = near;
      normal = {};
      normal[axis] = side;
    }
  }
  if (enter < 0 || enter > leave) {
    return std::nullopt;
  }
  return SurfaceHit{origin + direction * enter, box.rotation * normal, enter};
}

std::optional<SurfaceHit> RayOnFace(Vec3 origin, Vec3 direction, const Triangle& corners) {
  const Vec3 normal = FaceNormal(corners);
  const float approach = -glm::dot(direction, normal);
  const float height = glm::dot(origin - corners[0], normal);
  if (approach < kTiny || height < 0) {
    return std::nullopt;
  }
  const Vec3 point = origin + direction * (height / approach);
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec3 edge = corners[(i + 1) % 3] - corners[i];
    // The slack keeps rays from slipping between two triangles.
    if (glm::dot(glm::cross(edge, point - corners[i]), normal) < -1e-4f * glm::length(edge)) {
      return std::nullopt;
    }
  }
  return SurfaceHit{point, normal, height / approach};
}

// Advances by as much as is certainly free until the shapes touch.
template <class ContactAt>
std::optional<SurfaceHit> Advance(Vec3 direction, float reach, ContactAt contactAt) {
  float distance = 0;
  for (int step = 0; step < kMaxCastSteps; ++step) {
    const std::optional<ContactPoint> contact = contactAt(distance);
    if (!contact || (step == 0 && contact->separation < 0)) {
      return std::nullopt;
    }
    const float approach = -glm::dot(contact->normal, direction);
    if (contact->separation < kTouching && (approach > kTouching || step > 0)) {
      return SurfaceHit{contact->point, contact->normal, distance};
    }
    if (approach <= kTouching) {
      return std::nullopt;
    }
    // Stopping just short keeps unpadded cores apart, so that they still have a normal.
    distance += (contact->separation - kTouching * 0.5f) / approach;
    if (distance > reach) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<SurfaceHit> RayOnCapsule(Vec3 origin, Vec3 direction, float reach,
                                       const Convex& capsule) {
  return Advance(direction, reach, [&](float distance) -> std::optional<ContactPoint> {
    const Vec3 point = origin + direction * distance;
    const Vec3 onAxis = ClosestOnSegment(capsule.points[0], capsule.points[1], point);
    const float gap = glm::distance(point, onAxis);
    if (gap < kTiny) {
      return std::nullopt;
    }
    const Vec3 normal = (point - onAxis) / gap;
    return ContactPoint{onAxis + normal * capsule.radius, normal, gap - capsule.radius};
  });
}

void AppendQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, std::vector<Triangle>& triangles) {
  triangles.push_back({a, b, c});
  triangles.push_back({a, c, d});
}

void AppendBox(const Convex& box, std::vector<Triangle>& triangles) {
  const glm::mat3 axes = glm::mat3_cast(box.rotation);
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.f, 1.f}) {
      const Vec3 middle = box.points[0] + axes[axis] * box.halfSize[axis] * side;
      const Vec3 u = axes[(axis + 1) % 3] * box.halfSize[(axis + 1) % 3] * side;
      const Vec3 v = axes[(axis + 2) % 3] * box.halfSize[(axis + 2) % 3];
      AppendQuad(middle - u - v, middle + u - v, middle + u + v, middle - u + v, triangles);
    }
  }
}

void AppendCapsule(const Convex& capsule, std::vector<Triangle>& triangles) {
  constexpr int kSides = 12;
  constexpr int kRings = 6;
  const auto vertex = [&](int ring, int side) {
    const float tilt = std::numbers::pi_v<float> * static_cast<float>(ring) / kRings;
    const float turn = 2 * std::numbers::pi_v<float> * static_cast<float>(side) / kSides;
    const Vec3 out{std::sin(tilt) * std::sin(turn), std::cos(tilt),
                   std::sin(tilt) * std::cos(turn)};
    const bool towardsEnd = glm::dot(out, capsule.points[1] - capsule.points[0]) > 0;
    return capsule.points[towardsEnd ? 1 : 0] + out * capsule.radius;
  };
  for (int ring = 0; ring < kRings; ++ring) {
    for (int side = 0; side < kSides; ++side) {
      AppendQuad(vertex(ring, side), vertex(ring + 1, side), vertex(ring + 1, side + 1),
                 vertex(ring, side + 1), triangles);
    }
  }
}

}  // namespace

Convex Convex::Sphere(Vec3 center, float radius) { return Capsule(center, center, radius); }

Convex Convex::Capsule(Vec3 from, Vec3 to, float radius) {
  return {.points = {from, to, to},
          .radius = radius,
          .bounds = Aabb{glm::min(from, to), glm::max(from, to)}.Grown(radius)};
}

Convex Convex::Box(Vec3 center, Quat rotation, Vec3 halfSize) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 extent = glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y +
                      glm::abs(axes[2]) * halfSize.z;
  return {.core = Core::Box,
          .points = {center, center, center},
          .rotation = rotation,
          .halfSize = halfSize,
          .bounds = {center - extent, center + extent}};
}

Convex Convex::Face(const Triangle& corners) {
  return {.core = Core::Triangle,
          .points = corners,
          .bounds = {glm::min(corners[0], glm::min(corners[1], corners[2])),
                     glm::max(corners[0], glm::max(corners[1], corners[2]))}};
}

Convex Convex::Moved(Vec3 offset) const {
  Convex moved = *this;
  for (Vec3& point : moved.points) {
    point += offset;
  }
  moved.bounds = {bounds.min + offset, bounds.max + offset};
  return moved;
}

Convex Convex::Shrunk(float margin) const {
  Convex shrunk = *this;
  shrunk.radius = std::max(radius - margin, radius * 0.5f);
  shrunk.halfSize = glm::max(halfSize - margin, halfSize * 0.5f);
  return shrunk;
}

bool Overlap(const Convex& a, const Convex& b) {
  if (!a.bounds.Overlaps(b.bounds)) {
    return false;
  }
  if (const std::optional<float> gap = SegmentCoresGap(a, b)) {
    if (*gap > SureMargin(*gap)) return false;
    if (*gap < -SureMargin(*gap)) return true;
  } else if (SurelyApart(a, b, 0)) {
    return false;
  }
  const std::optional<ContactPoint> contact = ContactOfSeparateCores(a, b);
  return !contact || contact->separation <= 0;
}

bool SurelyApart(const Convex& a, const Convex& b, float gap) {
  if (const std::optional<float> between = SegmentCoresGap(a, b)) {
    return *between - gap > SureMargin(*between);
  }
  const std::optional<double> atLeast = SegmentFlatGapBound(a, b);
  return atLeast && *atLeast - gap > SureMargin(static_cast<float>(*atLeast));
}

ContactPoint NearestContact(const Convex& a, const Convex& b) {
  const std::optional<ContactPoint> contact = ContactOfSeparateCores(a, b);
  return contact ? *contact : ContactOfMeetingCores(a, b);
}

std::optional<SurfaceHit> CastRay(Vec3 origin, Vec3 direction, float reach, const Convex& target) {
  if (target.core == Convex::Core::Segment) {
    return RayOnCapsule(origin, direction, reach, target);
  }
  const std::optional<SurfaceHit> hit = target.core == Convex::Core::Box
                                            ? RayOnBox(origin, direction, target)
                                            : RayOnFace(origin, direction, target.points);
  return hit && hit->distance <= reach ? hit : std::nullopt;
}

namespace {

// Whether a cast sphere or capsule surely stays farther than a touch from a box or a triangle all
// the way, so that no step of Advance can come within one of it.
bool SurelyMissed(const Convex& shape, Vec3 direction, float reach, const Convex& target) {
  if (shape.core != Convex::Core::Segment || !(reach <= kFarthestCast)) return false;
  const Vec3 motion = direction * reach;
  const std::array<Vec3, 4> way{shape.points[0], shape.points[1], shape.points[0] + motion,
                                shape.points[1] + motion};
  const std::optional<double> gap = HullGapBound(way, target);
  if (!gap) return false;
  const auto beyond = static_cast<float>(*gap - shape.radius - target.radius);
  return beyond - kTouching > SureMargin(beyond);
}

// The nearest hit, or with `anyHit` the first target's that is hit.
std::optional<SurfaceHit> CastAt(const Convex& shape, Vec3 direction, float reach,
                                 std::span<const Convex> targets, bool anyHit) {
  const Aabb region = shape.bounds.Swept(direction * std::min(reach, kFarthestCast));
  std::optional<SurfaceHit> first;
  for (const Convex& target : targets) {
    if (!region.Overlaps(target.bounds) || SurelyMissed(shape, direction, reach, target)) {
      continue;
    }
    const auto contactAt = [&](float distance) {
      return ContactOfSeparateCores(shape.Moved(direction * distance), target);
    };
    if (const std::optional<SurfaceHit> hit = Advance(direction, reach, contactAt)) {
      if (anyHit) return hit;
      first = hit;
      reach = hit->distance;
    }
  }
  return first;
}

}  // namespace

std::optional<SurfaceHit> CastShape(const Convex& shape, Vec3 direction, float reach,
                                    std::span<const Convex> targets) {
  return CastAt(shape, direction, reach, targets, false);
}

bool ShapeCastHits(const Convex& shape, Vec3 direction, float reach,
                   std::span<const Convex> targets) {
  return CastAt(shape, direction, reach, targets, true).has_value();
}

Vec3 ClosestPointOn(const Convex& shape, Vec3 point) {
  if (shape.core == Convex::Core::Box) {
    const Vec3 local = glm::conjugate(shape.rotation) * (point - shape.points[0]);
    const Vec3 clamped = glm::clamp(local, -shape.halfSize, shape.halfSize);
    return clamped == local ? point : shape.points[0] + shape.rotation * clamped;
  }
  const std::optional<ContactPoint> contact =
      ContactOfSeparateCores(Convex::Sphere(point, 0), shape);
  return contact && contact->separation > 0 ? contact->point : point;
}

void AppendSurface(const Convex& shape, std::vector<Triangle>& triangles) {
  switch (shape.core) {
    case Convex::Core::Segment: AppendCapsule(shape, triangles); break;
    case Convex::Core::Triangle: triangles.push_back(shape.points); break;
    case Convex::Core::Box: AppendBox(shape, triangles); break;
  }
}

}  // namespace varnex

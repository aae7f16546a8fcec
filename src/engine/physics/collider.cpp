/*
 * Turns each kind of collider into convex pieces in world space and answers questions about them.
 * Build works out the world placement, has the shape's own BuildPieces fill the list, and derives
 * the bounds from the result. Setters that change a shape call Reshape after storing the new
 * value. Closest points and ray hits are then found piece by piece, whatever the kind of collider.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"
#include "engine/render/mesh.h"
#include "engine/scene/schema.h"

namespace varnex {

void Collider::OnEnable() { PhysicsWorld::Get().colliders.push_back(this); }

void Collider::OnDisable() { std::erase(PhysicsWorld::Get().colliders, this); }

void Collider::SetCenter(Vec3 center) {
  m_center = center;
  Reshape();
}

// Searches the enabled bodies alone, since a body leaves that list when it is disabled.
Body* Collider::AttachedBody() const { return NearestAbove(Object(), PhysicsWorld::Get().bodies); }

void Collider::Ignore(Collider& other, bool ignore) {
  // Clearing both sides first keeps repeated calls from piling up ids, and lets either collider
  // undo what the other one began.
  std::erase(m_ignored, other.InstanceId());
  std::erase(other.m_ignored, InstanceId());
  if (ignore) m_ignored.push_back(other.InstanceId());
}

bool Collider::Ignores(const Collider& other) const {
  // Ignore stores the pair on one side only, so both lists have to be searched.
  return std::ranges::count(m_ignored, other.InstanceId()) > 0 ||
         std::ranges::count(other.m_ignored, InstanceId()) > 0;
}

void Collider::Build() const {
  // Records the pose that the pieces are built for, so that a later change of pose can be told.
  m_builtFor = Object().PoseVersion();
  const Placement object{Object().Position(), Object().Rotation(), Object().WorldScale()};
  const Vec3 center = object.ToWorld(m_center);
  m_pieces.clear();
  BuildPieces({center, object.rotation, object.scale}, m_pieces);
  // Without pieces the bounds shrink to the centre. Otherwise they start from a piece, because a
  // mesh may lie well away from its centre, which must not stretch them.
  m_extent = m_pieces.empty() ? Aabb{center, center} : m_pieces[0].bounds;
  for (const Convex& piece : m_pieces) m_extent = m_extent.Joined(piece.bounds);
}

Bounds Collider::WorldBounds() const { return Bounds::FromMinMax(Extent().min, Extent().max); }

Vec3 Collider::ClosestPoint(Vec3 point) const {
  // Without pieces the point itself is returned.
  Vec3 closest = point;
  float least = kInfinity;
  for (const Convex& piece : Pieces()) {
    const Vec3 candidate = ClosestPointOn(piece, point);
    if (const float distance = Distance(candidate, point); distance < least) {
      least = distance;
      closest = candidate;
    }
  }
  return closest;
}

std::optional<RayHit> Collider::Raycast(const Ray& ray, float reach) {
  if (ray.direction == kZero) return std::nullopt;
  std::optional<RayHit> first;
  for (const Convex& piece : Pieces()) {
    if (const std::optional<SurfaceHit> hit = CastRay(ray.origin, ray.direction, reach, piece)) {
      first = RayHit{*hit, this};
      // Shortening the reach makes the next piece count only where it is hit sooner.
      reach = hit->distance;
    }
  }
  return first;
}

void BoxCollider::SetSize(Vec3 size) {
  m_size = size;
  Reshape();
}

void BoxCollider::BuildPieces(const Placement& place, std::vector<Convex>& pieces) const {
  // A negative scale must not give negative half sizes: a side of 2 scaled by -3 gives a half size
  // of 3.
  pieces.push_back(
      Convex::Box(place.position, place.rotation, glm::abs(m_size * place.scale) * 0.5f));
}

void SphereCollider::SetRadius(float radius) {
  m_radius = radius;
  Reshape();
}

void SphereCollider::BuildPieces(const Placement& place, std::vector<Convex>& pieces) const {
  const Vec3 radii = glm::abs(place.scale * m_radius);
  // A sphere stays round under uneven scale and takes the largest axis: a radius of 0.5 scaled by
  // (1, -3, 2) becomes 1.5.
  pieces.push_back(Convex::Sphere(place.position, std::max({radii.x, radii.y, radii.z})));
}

void CapsuleCollider::SetRadius(float radius) {
  m_radius = radius;
  Reshape();
}

void CapsuleCollider::SetHeight(float height) {
  m_height = height;
  Reshape();
}

void CapsuleCollider::SetAxis(int axis) {
  m_axis = axis;
  Reshape();
}

void CapsuleCollider::BuildPieces(const Placement& place, std::vector<Convex>& pieces) const {
  // The axis is used as an index into vectors, so a value outside 0 to 2 must not get through.
  const int axis = Clamp(m_axis, 0, 2);
  const Vec3 scale = glm::abs(place.scale);
  // The two axes across the capsule: for axis 1 they are 2 and 0.
  const float radius = std::abs(m_radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  Vec3 half{};
  // The height includes the round ends: a height of 2 and a radius of 0.5 put the end centres 0.5
  // from the middle. If the height is less than two radii, both centres meet and a ball remains.
  half[axis] = std::max(0.0f, m_height * scale[axis] * 0.5f - radius);
  half = place.rotation * half;
  pieces.push_back(Convex::Capsule(place.position - half, place.position + half, radius));
}

void MeshCollider::SetMesh(Ptr<Mesh> mesh) {
  m_mesh = std::move(mesh);
  Reshape();
}

void MeshCollider::BuildPieces(const Placement& place, std::vector<Convex>& pieces) const {
  // An odd number of negative scales turns triangles inside out; swapping two corners restores
  // their winding.
  const bool mirrored = place.scale.x * place.scale.y * place.scale.z < 0;
  const auto add = [&](Vec3 a, Vec3 b, Vec3 c) {
    // A triangle without area has no normal to make a face from.
    if (Cross(b - a, c - a) == kZero) return;
    if (mirrored) std::swap(b, c);
    pieces.push_back(Convex::Face({place.ToWorld(a), place.ToWorld(b), place.ToWorld(c)}));
  };
  for (const std::vector<int>& face : m_faces) {
    const auto corner = [&](size_t i) { return m_vertices.at(face[i]); };
    // Splits a face into a fan around its first corner: corners 0 1 2 3 become 0 1 2 and 0 2 3,
    // which fits convex faces.
    for (size_t i = 2; i < face.size(); ++i) add(corner(0), corner(i - 1), corner(i));
  }
  // Triangles of a mesh come on top of those from the listed faces, so a collider may have both.
  if (!m_mesh) return;
  const auto corner = [&](size_t i) { return m_mesh->Vertices()[m_mesh->Indices()[i]].position; };
  // Starting at the third index leaves out an incomplete last triangle and never counts below
  // zero.
  for (size_t i = 2; i < m_mesh->Indices().size(); i += 3) {
    add(corner(i - 2), corner(i - 1), corner(i));
  }
}

void Collider::Describe(Schema<Collider>& schema) {
  schema.Field("trigger", &Collider::m_trigger);
  schema.Field("center", &Collider::m_center);
  schema.Field("friction", &Collider::m_friction);
  schema.Field("bounce", &Collider::m_bounce);
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
  schema.Extends<Collider>();
  schema.Field("size", &BoxCollider::m_size);
}

VARNEX_COMPONENT(BoxCollider);

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
  schema.Extends<Collider>();
  schema.Field("radius", &SphereCollider::m_radius);
}

VARNEX_COMPONENT(SphereCollider);

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
  schema.Extends<Collider>();
  schema.Field("radius", &CapsuleCollider::m_radius);
  schema.Field("height", &CapsuleCollider::m_height);
  schema.Field("axis", &CapsuleCollider::m_axis);
}

VARNEX_COMPONENT(CapsuleCollider);

void MeshCollider::Describe(Schema<MeshCollider>& schema) {
  schema.Extends<Collider>();
  schema.Field("mesh", &MeshCollider::m_mesh);
  schema.Field("vertices", &MeshCollider::m_vertices);
  schema.Field("faces", &MeshCollider::m_faces);
  // Asks for the pieces during the check, so that a face naming a missing vertex comes to light
  // there rather than in a physics step.
  schema.Check([](const MeshCollider& mesh) { mesh.Pieces(); });
}

VARNEX_COMPONENT(MeshCollider);

}  // namespace varnex

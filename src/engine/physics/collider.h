#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace varnex {

class Body;
class Mesh;

struct RayHit : SurfaceHit {
  Ref<Collider> collider;
};

// A shape that blocks bodies or, as a trigger, only reports them. It takes its layer and tag from
// its object, and follows that object's place and scale at once.
class Collider : public Component {
 public:
  static void Describe(Schema<Collider>& schema);

  bool IsTrigger() const { return m_trigger; }
  void SetTrigger(bool trigger) { m_trigger = trigger; }

  Vec3 Center() const { return m_center; }
  void SetCenter(Vec3 center);

  // A contact has the lesser friction and the greater bounce of its two colliders.
  float Friction() const { return m_friction; }
  void SetFriction(float friction) { m_friction = friction; }
  float Bounce() const { return m_bounce; }
  void SetBounce(float bounce) { m_bounce = bounce; }

  // The enabled body on this object or the nearest one above it, or null.
  Body* AttachedBody() const;

  // The two pass through each other and report nothing, for as long as both exist.
  void Ignore(Collider& other, bool ignore = true);
  bool Ignores(const Collider& other) const;

  Bounds WorldBounds() const;
  // The point itself when it lies inside.
  Vec3 ClosestPoint(Vec3 point) const;
  // Misses when the ray starts inside.
  std::optional<RayHit> Raycast(const Ray& ray, float reach);

  // The shape in world space, and the box around it, built again once the object has moved. Read
  // for every collider by every query, so the check is kept inline.
  std::span<const Convex> Pieces() const {
    if (!IsBuilt()) Build();
    return m_pieces;
  }
  const Aabb& Extent() const {
    if (!IsBuilt()) Build();
    return m_extent;
  }

 protected:
  struct Placement {
    Vec3 ToWorld(Vec3 local) const { return position + rotation * (scale * local); }

    Vec3 position{};
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
  };

  // `place` has its origin at the collider's centre.
  virtual void BuildPieces(const Placement& place, std::vector<Convex>& pieces) const = 0;
  void Reshape() { m_builtFor.reset(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsBuilt() const { return m_builtFor && *m_builtFor == Object().PoseVersion(); }
  void Build() const;

  bool m_trigger = false;
  Vec3 m_center{};
  float m_friction = 0.6f;
  float m_bounce = 0;
  std::vector<int> m_ignored;
  mutable std::optional<unsigned> m_builtFor;  // The object's pose version.
  mutable std::vector<Convex> m_pieces;
  mutable Aabb m_extent;
};

class BoxCollider : public Collider {
 public:
  static void Describe(Schema<BoxCollider>& schema);

  Vec3 Size() const { return m_size; }
  void SetSize(Vec3 size);

 private:
  void BuildPieces(const Placement& place, std::vector<Convex>& pieces) const override;

  Vec3 m_size = kOne;
};

// Its radius grows with the largest of its object's scales.
class SphereCollider : public Collider {
 public:
  static void Describe(Schema<SphereCollider>& schema);

  float Radius() const { return m_radius; }
  void SetRadius(float radius);

 private:
  void BuildPieces(const Placement& place, std::vector<Convex>& pieces) const override;

  float m_radius = 0.5f;
};

// Its height includes both caps; below twice the radius it is a sphere.
class CapsuleCollider : public Collider {
 public:
  static void Describe(Schema<CapsuleCollider>& schema);

  float Radius() const { return m_radius; }
  void SetRadius(float radius);
  float Height() const { return m_height; }
  void SetHeight(float height);
  // The local axis that it lies along: 0, 1 or 2 for x, y or z.
  int Axis() const { return m_axis; }
  void SetAxis(int axis);

 private:
  void BuildPieces(const Placement& place, std::vector<Convex>& pieces) const override;

  float m_radius = 0.5f;
  float m_height = 2;
  int m_axis = 1;
};

// A hollow surface for scenery. A face's front is the side that Cross(b - a, c - a) points to.
class MeshCollider : public Collider {
 public:
  static void Describe(Schema<MeshCollider>& schema);

  void SetMesh(Ptr<Mesh> mesh);

 private:
  void BuildPieces(const Placement& place, std::vector<Convex>& pieces) const override;

  Ptr<Mesh> m_mesh;
  std::vector<Vec3> m_vertices;
  std::vector<std::vector<int>> m_faces;  // Convex polygons, as indices into the vertices.
};

}  // namespace varnex

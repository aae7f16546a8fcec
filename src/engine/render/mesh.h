#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ptr.h"
#include "engine/scene/asset.h"

namespace varnex {

struct ReadContext;

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  Color color{1, 1, 1, 1};
};

// Triangles that never change, clockwise as seen from outside. Assets of kind `mesh`.
class Mesh : public Asset {
 public:
  // Builds the mesh with no more detail than shows at so many pixels a unit.
  using Recipe = std::function<Ptr<Mesh>(float pixelsPerUnit)>;

  Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);
  // In full detail. Coarser versions are built when they are first wanted.
  static Ptr<Mesh> FromRecipe(Recipe recipe);

  // The coarsest version that looks the same at this size.
  const Mesh& AtDetail(float pixelsPerUnit) const;

  std::span<const MeshVertex> Vertices() const { return m_vertices; }
  std::span<const uint32_t> Indices() const { return m_indices; }
  int VertexCount() const { return static_cast<int>(m_vertices.size()); }
  // Per vertex, the direction in which an outline grows: the same for all vertices at one place.
  std::span<const Vec3> HullDirections() const;
  const Bounds& LocalBounds() const { return m_bounds; }

 private:
  static constexpr std::array kDetails{35.0f, 80.0f, 160.0f};

  Recipe m_recipe;
  mutable std::array<Ptr<Mesh>, kDetails.size()> m_coarser;
  std::vector<MeshVertex> m_vertices;
  std::vector<uint32_t> m_indices;
  mutable std::vector<Vec3> m_hullDirections;
  Bounds m_bounds;
};

// A field names a mesh by path or describes it in place: {shape: cone, size: [1, 2, 1]}.
void ReadValue(Ptr<Mesh>& mesh, const DataNode& node, const ReadContext& context);

}  // namespace varnex

/*
 * Validates and bounds a mesh on construction, then builds coarser versions and outline directions
 * on first request and caches them.
 */
#include "engine/render/mesh.h"

namespace varnex {
namespace {

using Cell = std::array<int, 3>;

// Positions that round to the same step of 1/2000 unit count as one place: 1.0001 and 1.0002 both
// give 2000.
Cell CellOf(Vec3 position) {
  constexpr float kCellsPerUnit = 2000;
  const Vec3 scaled = position * kCellsPerUnit;
  return {RoundToInt(scaled.x), RoundToInt(scaled.y), RoundToInt(scaled.z)};
}

}  // namespace

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices)
    : m_vertices(std::move(vertices)), m_indices(std::move(indices)) {
  if (std::ranges::any_of(m_indices, [&](uint32_t index) { return index >= m_vertices.size(); })) {
    throw std::out_of_range("a mesh index names no vertex");
  }
  if (!m_vertices.empty()) {
    // Starts the bounds at a real vertex, so that the default centre is not taken in.
    m_bounds.center = m_vertices.front().position;
  }
  for (const MeshVertex& vertex : m_vertices) {
    m_bounds.Encapsulate(vertex.position);
  }
}

Ptr<Mesh> Mesh::FromRecipe(Recipe recipe) {
  Ptr<Mesh> mesh = recipe(kInfinity);
  mesh->m_recipe = std::move(recipe);
  return mesh;
}

const Mesh& Mesh::AtDetail(float pixelsPerUnit) const {
  // Picks the first step not below the size: 50 pixels a unit gives the version for 80, and 200
  // gives this full mesh.
  const auto* detail = std::ranges::lower_bound(kDetails, pixelsPerUnit);
  if (!m_recipe || detail == kDetails.end()) {
    return *this;
  }
  Ptr<Mesh>& coarser = m_coarser[detail - kDetails.begin()];
  if (!coarser) {
    coarser = m_recipe(*detail);
  }
  return *coarser;
}

std::span<const Vec3> Mesh::HullDirections() const {
  if (m_hullDirections.empty()) {
    std::map<Cell, Vec3> sums;
    for (const MeshVertex& vertex : m_vertices) {
      sums[CellOf(vertex.position)] += vertex.normal;
    }
    for (const MeshVertex& vertex : m_vertices) {
      // Vertices split by hard edges get one shared direction: normals +x, +y and +z at a corner
      // sum to its diagonal.
      m_hullDirections.push_back(Normalize(sums[CellOf(vertex.position)]));
    }
  }
  return m_hullDirections;
}

}  // namespace varnex

/*
 * Loads baked tiles into a Detour mesh, answers ground and route queries on it, and swaps tiles
 * when the carved boxes change. The area mask comes with each query, so one mesh serves walkers
 * with different masks. Places and routes hold polygon references, which die with their tile.
 * After a swap a caller needs a new place from GroundOf before it can ask FindRoute again.
 */
#include "engine/nav/nav_mesh.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourPathCorridor.h>

namespace varnex {
namespace {

// Detour packs tile, polygon and a reuse counter into 32 bits and wants at least 10 for the
// counter. 2048 polygons take 11, which leaves 11 for tiles, so a mesh of more than 2048 tiles
// fails to load.
constexpr int kMaxTilePolygons = 2048;
constexpr int kMaxSearchNodes = 4096;
// A longer route is cut off here and comes out as Partial.
constexpr int kMaxRoutePolygons = 512;
constexpr int kMaxCorners = 128;
constexpr int kMaxSlidePolygons = 16;
constexpr Vec3 kNearGround{1, 2, 1};
constexpr Vec3 kFarGround{4, 10, 4};

// Passes polygons whose area bit is in the mask. Areas keep Detour's equal default costs, so only
// length weighs in a route.
dtQueryFilter FilterOf(NavAreaMask areas) {
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(areas));
  return filter;
}

void Require(dtStatus status) {
  if (dtStatusFailed(status)) throw std::runtime_error("could not load the navigation mesh");
}

}  // namespace

NavMesh::NavMesh(const BakedNavMesh& baked)
    : m_builder(baked.source), m_mesh(new dtNavMesh), m_query(new dtNavMeshQuery) {
  const Vec3 origin = m_builder.Origin();
  // Detour works out the tile under a point from these, so they must be the numbers the tiles were
  // built with.
  const dtNavMeshParams params{.orig = {origin.x, origin.y, origin.z},
                               .tileWidth = m_builder.TileSize(),
                               .tileHeight = m_builder.TileSize(),
                               .maxTiles = std::max(m_builder.TileCount(), 1),
                               .maxPolys = kMaxTilePolygons};
  Require(m_mesh->init(&params));
  Require(m_query->init(m_mesh.get(), kMaxSearchNodes));
  for (int tile = 0; tile < m_builder.TileCount(); ++tile) SetTile(tile, baked.tiles.at(tile));
}

// Defined here because the Detour types are complete only in this file.
NavMesh::~NavMesh() = default;

void NavMesh::SetTile(int tile, const std::string& bytes) {
  const int columns = m_builder.Columns();
  // A grid place takes one tile per layer, so the old one must go before another is added.
  if (const dtTileRef old = m_mesh->getTileRefAt(tile % columns, tile / columns, 0)) {
    m_mesh->removeTile(old, nullptr, nullptr);
  }
  if (bytes.empty()) return;
  // Once the tile is added, the mesh owns this block and frees it with dtFree, so it must come
  // from dtAlloc. If it is refused, the block is still ours to free.
  auto* data = static_cast<unsigned char*>(dtAlloc(bytes.size(), DT_ALLOC_PERM));
  std::ranges::copy(bytes, data);
  const dtStatus status =
      m_mesh->addTile(data, static_cast<int>(bytes.size()), DT_TILE_FREE_DATA, 0, nullptr);
  if (dtStatusFailed(status)) dtFree(data);
  Require(status);
}

bool NavMesh::SetCarvedBoxes(const std::vector<NavBox>& boxes) {
  if (boxes == m_carved) return false;
  const std::vector<NavBox> before = std::exchange(m_carved, boxes);
  for (int tile = 0; tile < m_builder.TileCount(); ++tile) {
    // Works on a copy, from which it strikes the boxes that miss the tile. When a box moves from
    // touching only tile 1 to touching only tile 2, those two are rebuilt and tile 3 is left
    // alone.
    const auto onTile = [&](std::vector<NavBox> list) {
      std::erase_if(list, [&](const NavBox& box) { return !m_builder.Touches(tile, box); });
      return list;
    };
    if (onTile(before) != onTile(m_carved)) SetTile(tile, m_builder.Build(tile, m_carved));
  }
  return true;
}

std::optional<NavPlace> NavMesh::Nearest(Vec3 point, Vec3 reach, NavAreaMask areas) const {
  const dtQueryFilter filter = FilterOf(areas);
  NavPlace place;
  m_query->findNearestPoly(&point.x, &reach.x, &filter, &place.polygon, &place.position.x);
  return place.polygon != 0 ? std::optional(place) : std::nullopt;
}

// Reaches are half extents. A floor 6 units below the point is missed by the first search, which
// goes 2 down, and found by the second, which goes 10.
std::optional<NavPlace> NavMesh::GroundOf(Vec3 point, NavAreaMask areas) const {
  const std::optional<NavPlace> near = Nearest(point, kNearGround, areas);
  return near ? near : Nearest(point, kFarGround, areas);
}

NavRoute NavMesh::FindRoute(const NavPlace& from, const NavPlace& to, NavAreaMask areas) const {
  const dtQueryFilter filter = FilterOf(areas);
  std::array<dtPolyRef, kMaxRoutePolygons> polygons;
  int count = 0;
  m_query->findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter,
                    polygons.data(), &count, kMaxRoutePolygons);
  if (count == 0) return {};
  NavRoute route{
      NavPathStatus::Complete, {polygons.begin(), polygons.begin() + count}, to.position};
  // The search could not get to the goal, or ran out of room. The route then ends at the point of
  // its last polygon that is closest to the goal.
  if (route.polygons.back() != to.polygon) {
    route.status = NavPathStatus::Partial;
    m_query->closestPointOnPoly(route.polygons.back(), &to.position.x, &route.end.x, nullptr);
  }
  return route;
}

void NavMesh::Corners(Vec3 from, const NavRoute& route, std::vector<NavCorner>& corners) const {
  corners.clear();
  if (route.polygons.empty()) return;
  std::array<float, size_t{3} * kMaxCorners> points;
  std::array<unsigned char, kMaxCorners> flags;
  std::array<dtPolyRef, kMaxCorners> polygons;
  int count = 0;
  m_query->findStraightPath(&from.x, &route.end.x, route.polygons.data(),
                            static_cast<int>(route.polygons.size()), points.data(), flags.data(),
                            polygons.data(), &count, kMaxCorners);
  corners.resize(count);
  for (size_t i = 0; i < corners.size(); ++i) {
    // The corner at the route's end enters nothing, so its polygon is 0.
    corners[i] = {{points[3 * i], points[3 * i + 1], points[3 * i + 2]},
                  polygons[i],
                  (flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0};
  }
}

NavPlace NavMesh::Slide(const NavPlace& from, Vec3 to, NavAreaMask areas, NavRoute& route) const {
  const dtQueryFilter filter = FilterOf(areas);
  std::array<dtPolyRef, kMaxSlidePolygons> visited;
  int count = 0;
  Vec3 reached{};
  m_query->moveAlongSurface(from.polygon, &from.position.x, &to.x, &filter, &reached.x,
                            visited.data(), &count, kMaxSlidePolygons);
  if (count == 0) return from;
  NavPlace place{visited.at(count - 1), reached};
  // Detour's slide does not follow the height of the ground, so the point is put back on the
  // surface.
  m_query->closestPointOnPoly(place.polygon, &reached.x, &place.position.x, nullptr);
  if (!route.polygons.empty()) {
    const auto length = static_cast<int>(route.polygons.size());
    // The merge needs room for both lists. Route A B C with A B visited becomes B C; with A D
    // visited it becomes D A B C, which leads back.
    route.polygons.resize(length + count);
    route.polygons.resize(dtMergeCorridorStartMoved(route.polygons.data(), length, length + count,
                                                    visited.data(), count));
  }
  return place;
}

}  // namespace varnex

/*
 * Turns triangles, boxes and links into Detour tiles with Recast, and the result into bytes and
 * back. NavTileBuilder lays a grid over the bounds of the faces and runs one TileBake for each
 * tile it is asked for. The steps of a bake depend on their order: Rasterize, Cut,
 * KeepClearOfEdges, Polygonize and, if that found ground, Write. A tile is built from the source
 * alone, so one can be rebuilt without its neighbours. Encode and Decode must name the same parts
 * in the same order.
 */
#include "engine/nav/nav_bake.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace varnex {
namespace {

// Cells along a tile's side, without the border: at the default cell size of 0.25 a tile is 16
// units wide.
constexpr int kTileCells = 64;
constexpr float kCellHeight = 0.05f;
constexpr int kMinRegionCells = 16;
constexpr int kMergeRegionCells = 400;
constexpr float kMaxOutlineError = 1.1f;
constexpr float kHeightSampleCells = 4;
constexpr float kMaxHeightError = 0.1f;
// How far to the side of its ends a link may look for ground to join.
constexpr float kLinkReach = 1.5f;
// Decode refuses bytes that do not start with this. Structs are written as they lie in memory, so
// a field added to one changes the format that this mark stands for.
constexpr uint32_t kFormatMark = 0x3156414e;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
  if (!succeeded) {
    throw std::runtime_error("could not build a navigation tile");
  }
}

int Cells(float length, float cellSize) { return static_cast<int>(std::ceil(length / cellSize)); }
// Ground past the tile's edge is sampled too, so that erosion sees walls and drops just outside
// it. By default the radius takes 2 cells, and 3 more make 5.
int BorderCells(const NavBakeSettings& s) { return Cells(s.agentRadius, s.cellSize) + 3; }

// Recast keeps area 0 for what cannot be walked on.
unsigned char RecastArea(NavArea area) {
  // The others move up by one to leave 0 free; Polygonize takes the one off again for the flags.
  return area == NavArea::Blocked ? RC_NULL_AREA : static_cast<unsigned char>(area) + 1;
}

// One run of Recast over one tile.
class TileBake {
 public:
  TileBake(const NavBakeSettings& settings, const Aabb& bounds)
      : m_settings(settings),
        m_bounds(bounds),
        m_height(Cells(settings.agentHeight, kCellHeight)),
        m_climb(Cells(settings.stepHeight, kCellHeight)) {}

  void Rasterize(std::span<const NavFace> faces) {
    const int side = kTileCells + 2 * BorderCells(m_settings);
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&m_context, *solid, side, side, &m_bounds.min.x, &m_bounds.max.x,
                                m_settings.cellSize, kCellHeight));
    const float minRise = std::cos(glm::radians(m_settings.maxSlope));
    for (const auto& [corners, area] : faces) {
      const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
      // Comparing with the length spares a normalisation, and a triangle without area fails, as 0
      // > 0 is false. So does a face wound to look down. Those that fail are still rasterized,
      // since they stand in the way.
      const bool level = normal.y > minRise * glm::length(normal);
      Require(rcRasterizeTriangle(&m_context, &corners[0].x, &corners[1].x, &corners[2].x,
                                  level ? RecastArea(area) : RC_NULL_AREA, *solid, m_climb));
    }
    // Must come before the height filter. It makes low obstacles walkable from the ground beside
    // them, and run later it could bring back spans already ruled out for lack of headroom.
    rcFilterLowHangingWalkableObstacles(&m_context, m_climb, *solid);
    rcFilterWalkableLowHeightSpans(&m_context, m_height, *solid);
    Require(rcBuildCompactHeightfield(&m_context, m_height, m_climb, *solid, *m_open));
  }

  void Cut(const NavBox& box) {
    const Aabb bounds = Convex::Box(box.center, box.rotation, box.halfSize).bounds;
    const Vec3 x = box.rotation * Vec3(box.halfSize.x, 0, 0);
    const Vec3 z = box.rotation * Vec3(0, 0, box.halfSize.z);
    const Vec3 outline[] = {box.center - x - z, box.center + x - z, box.center + x + z,
                            box.center - x + z};
    rcMarkConvexPolyArea(&m_context, &outline[0].x, 4, bounds.min.y, bounds.max.y, RC_NULL_AREA,
                         *m_open);
  }

  // Comes after the cuts, so that the agent's radius is kept from boxes as well as from walls.
  void KeepClearOfEdges() {
    Require(rcErodeWalkableArea(&m_context, Cells(m_settings.agentRadius, m_settings.cellSize),
                                *m_open));
  }

  // False when no ground is left. Detour refuses to make a tile without polygons, so Write may
  // only follow true.
  bool Polygonize() {
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildDistanceField(&m_context, *m_open));
    Require(rcBuildRegions(&m_context, *m_open, BorderCells(m_settings), kMinRegionCells,
                           kMergeRegionCells));
    Require(rcBuildContours(&m_context, *m_open, kMaxOutlineError, 0, *outlines));
    if (outlines->nconts == 0) {
      return false;
    }
    Require(rcBuildPolyMesh(&m_context, *outlines, DT_VERTS_PER_POLYGON, *m_polys));
    Require(rcBuildPolyMeshDetail(&m_context, *m_polys, *m_open,
                                  kHeightSampleCells * m_settings.cellSize, kMaxHeightError,
                                  *m_detail));
    for (int i = 0; i < m_polys->npolys; ++i) {
      // Detour's filters test bits, not areas: area 3 here gives 1 << 2 = 4. Area 0 does not get
      // this far, as unwalkable cells belong to no region.
      m_polys->flags[i] = static_cast<unsigned short>(1 << (m_polys->areas[i] - 1));
    }
    return m_polys->npolys > 0;
  }

  // Each tile is offered the whole list of links, and Detour stores a link only where it starts.
  std::string Write(int column, int row, std::span<const NavLinkSpan> links) const {
    std::vector<Vec3> ends;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas;
    std::vector<unsigned char> directions;
    const std::vector<float> reaches(links.size(), kLinkReach);
    for (const NavLinkSpan& link : links) {
      ends.insert(ends.end(), {link.start, link.end});
      flags.push_back(static_cast<unsigned short>(MaskOf(link.area)));
      areas.push_back(RecastArea(link.area));
      directions.push_back(link.twoWay != 0 ? DT_OFFMESH_CON_BIDIR : 0);
    }
    dtNavMeshCreateParams params = GroundParams();
    params.tileX = column;
    params.tileY = row;
    params.offMeshConVerts = ends.empty() ? nullptr : &ends[0].x;
    params.offMeshConRad = reaches.data();
    params.offMeshConFlags = flags.data();
    params.offMeshConAreas = areas.data();
    params.offMeshConDir = directions.data();
    params.offMeshConCount = static_cast<int>(links.size());

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    std::string bytes(data, data + size);
    dtFree(data);
    return bytes;
  }

 private:
  // Borrows the arrays of m_polys and m_detail, so the result is good only while this object
  // lives. Height, radius and climb are in world units here, not in cells. What is not set stays
  // zero, which makes this layer 0, the one that NavMesh::SetTile looks up.
  dtNavMeshCreateParams GroundParams() const {
    dtNavMeshCreateParams params{};
    params.verts = m_polys->verts;
    params.vertCount = m_polys->nverts;
    params.polys = m_polys->polys;
    params.polyAreas = m_polys->areas;
    params.polyFlags = m_polys->flags;
    params.polyCount = m_polys->npolys;
    params.nvp = m_polys->nvp;
    params.detailMeshes = m_detail->meshes;
    params.detailVerts = m_detail->verts;
    params.detailVertsCount = m_detail->nverts;
    params.detailTris = m_detail->tris;
    params.detailTriCount = m_detail->ntris;
    params.walkableHeight = m_settings.agentHeight;
    params.walkableRadius = m_settings.agentRadius;
    params.walkableClimb = m_settings.stepHeight;
    params.cs = m_settings.cellSize;
    params.ch = kCellHeight;
    rcVcopy(params.bmin, m_polys->bmin);
    rcVcopy(params.bmax, m_polys->bmax);
    return params;
  }

  NavBakeSettings m_settings;
  Aabb m_bounds;
  int m_height;
  int m_climb;
  rcContext m_context{false};
  Owned<rcCompactHeightfield> m_open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
  Owned<rcPolyMesh> m_polys{rcAllocPolyMesh(), rcFreePolyMesh};
  Owned<rcPolyMeshDetail> m_detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

// Copies raw memory, so T must hold no pointers, and a reader needs the same layout and byte
// order.
template <class T>
void Put(std::string& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class List>
void PutList(std::string& bytes, const List& list) {
  Put(bytes, static_cast<uint32_t>(list.size()));
  for (const auto& item : list) {
    Put(bytes, item);
  }
}

template <class T>
T Take(std::string_view& bytes) {
  if (bytes.size() < sizeof(T)) {
    throw std::runtime_error("the navigation mesh is cut short");
  }
  T value;
  std::memcpy(&value, bytes.data(), sizeof value);
  bytes.remove_prefix(sizeof value);
  return value;
}

// Appends, so the list should come in empty. A count that is too high ends in Take's exception, as
// no room is reserved for it beforehand.
template <class List>
void TakeList(std::string_view& bytes, List& list) {
  for (auto left = Take<uint32_t>(bytes); left > 0; --left) {
    list.push_back(Take<typename List::value_type>(bytes));
  }
}

}  // namespace

NavTileBuilder::NavTileBuilder(NavSource source) : m_source(std::move(source)) {
  if (m_source.faces.empty()) {
    return;
  }
  m_bounds = Convex::Face(m_source.faces[0].corners).bounds;
  for (const NavFace& face : m_source.faces) {
    m_bounds = m_bounds.Joined(Convex::Face(face.corners).bounds);
  }
  m_bounds.min.y -= m_source.settings.stepHeight;
  m_bounds.max.y += m_source.settings.agentHeight;
  // Part of a tile counts as a whole one: 40 by 20 units in tiles of 16 make 3 columns and 2 rows.
  m_columns = Cells(m_bounds.Size().x, TileSize());
  m_rows = Cells(m_bounds.Size().z, TileSize());
}

float NavTileBuilder::TileSize() const { return kTileCells * m_source.settings.cellSize; }

// Tiles run along x first, then z: with 3 columns, tile 4 is column 1 of row 1. By default it
// starts 16 units in, and the border of 1.25 stretches it from 14.75 to 33.25, the 74 cells that
// Rasterize asks for.
Aabb NavTileBuilder::PaddedBounds(int tile) const {
  const float border =
      static_cast<float>(BorderCells(m_source.settings)) * m_source.settings.cellSize;
  const Vec3 corner = m_bounds.min + Vec3(tile % m_columns, 0, tile / m_columns) * TileSize();
  return {corner - Vec3(border, 0, border),
          corner + Vec3(TileSize() + border, m_bounds.Size().y, TileSize() + border)};
}

bool NavTileBuilder::Touches(int tile, const NavBox& box) const {
  return PaddedBounds(tile).Overlaps(Convex::Box(box.center, box.rotation, box.halfSize).bounds);
}

std::string NavTileBuilder::Build(int tile, std::span<const NavBox> carved) const {
  TileBake bake(m_source.settings, PaddedBounds(tile));
  bake.Rasterize(m_source.faces);
  const NavBakeSettings& settings = m_source.settings;
  for (const NavBox& box : m_source.boxes) bake.Cut(box);
  for (NavBox box : carved) {
    // A thinner box could pass between the cells' centres; one overhead may still be in the way.
    box.halfSize = glm::max(box.halfSize, Vec3(settings.cellSize * 0.75f));
    // Cuts ground from an agent's height below the box to a step above it. With a height of 2 and
    // a step of 0.4, a box from 1 to 2 becomes one from -1 to 2.4.
    box.halfSize.y += (settings.agentHeight + settings.stepHeight) * 0.5f;
    box.center.y -= (settings.agentHeight - settings.stepHeight) * 0.5f;
    bake.Cut(box);
  }
  bake.KeepClearOfEdges();
  return bake.Polygonize() ? bake.Write(tile % m_columns, tile / m_columns, m_source.links) : "";
}

BakedNavMesh BakedNavMesh::Bake(NavSource source) {
  const NavTileBuilder builder(source);
  BakedNavMesh baked;
  baked.source = std::move(source);
  for (int tile = 0; tile < builder.TileCount(); ++tile) {
    // A tile without ground stays in the list as an empty string, since tiles are known by their
    // index.
    baked.tiles.push_back(builder.Build(tile));
  }
  return baked;
}

std::string BakedNavMesh::Encode() const {
  std::string bytes;
  Put(bytes, kFormatMark);
  Put(bytes, source.settings);
  PutList(bytes, source.faces);
  PutList(bytes, source.boxes);
  PutList(bytes, source.links);
  Put(bytes, static_cast<uint32_t>(tiles.size()));
  for (const std::string& tile : tiles) {
    PutList(bytes, tile);
  }
  return bytes;
}

// Does not compare the number of tiles with the grid; NavMesh throws when it finds too few.
BakedNavMesh BakedNavMesh::Decode(std::string_view bytes) {
  if (Take<uint32_t>(bytes) != kFormatMark) {
    throw std::runtime_error("not a navigation mesh");
  }
  BakedNavMesh baked;
  baked.source.settings = Take<NavBakeSettings>(bytes);
  TakeList(bytes, baked.source.faces);
  TakeList(bytes, baked.source.boxes);
  TakeList(bytes, baked.source.links);
  for (auto left = Take<uint32_t>(bytes); left > 0; --left) {
    TakeList(bytes, baked.tiles.emplace_back());
  }
  return baked;
}

}  // namespace varnex

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/nav/nav_bake.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace varnex {

// A point together with the polygon that it lies on.
struct NavPlace {
  uint32_t polygon = 0;
  Vec3 position{};
};

// The polygons that lead from one place to another.
struct NavRoute {
  NavPathStatus status = NavPathStatus::Invalid;
  std::vector<uint32_t> polygons;
  Vec3 end{};
};

struct NavCorner {
  Vec3 position{};
  uint32_t polygon = 0;  // The one that is entered here.
  bool startsLink = false;
};

// A mesh in play. Game code goes through `Navigation` and `NavAgent` instead.
class NavMesh {
 public:
  explicit NavMesh(const BakedNavMesh& baked);
  ~NavMesh();

  // Rebuilds the tiles where these differ from the last ones. Returns whether any did; places and
  // routes found before are then void.
  bool SetCarvedBoxes(const std::vector<NavBox>& boxes);

  std::optional<NavPlace> Nearest(Vec3 point, Vec3 reach, NavAreaMask areas) const;
  // The ground that a walker or a destination at this point belongs to.
  std::optional<NavPlace> GroundOf(Vec3 point, NavAreaMask areas) const;

  NavRoute FindRoute(const NavPlace& from, const NavPlace& to, NavAreaMask areas) const;
  // Puts the route's corners into `corners`, in place of what it held; the first is `from`.
  void Corners(Vec3 from, const NavRoute& route, std::vector<NavCorner>& corners) const;

  // Moves along the ground as far as its edges allow, and keeps the route starting at the result.
  NavPlace Slide(const NavPlace& from, Vec3 to, NavAreaMask areas, NavRoute& route) const;

 private:
  void SetTile(int tile, const std::string& bytes);

  NavTileBuilder m_builder;
  std::vector<NavBox> m_carved;
  std::unique_ptr<dtNavMesh> m_mesh;
  std::unique_ptr<dtNavMeshQuery> m_query;
};

}  // namespace varnex

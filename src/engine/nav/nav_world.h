#pragma once

#include <memory>
#include <vector>

#include "engine/nav/nav_mesh.h"

namespace varnex {

class NavAgent;
class NavObstacle;
class NavSurface;

// The mesh in use and what walks on it or cuts into it. Game code uses `Navigation` instead.
class NavWorld {
 public:
  static NavWorld& Get();

  // Null without a surface.
  const NavMesh* Mesh() const { return m_mesh.get(); }
  // Changes whenever polygons found before may be gone.
  int Revision() const { return m_revision; }

  void Use(const NavSurface& surface, const BakedNavMesh& baked);
  void Release(const NavSurface& surface);

  // Carves, then walks.
  void Step(float seconds);

  std::vector<NavAgent*> agents;
  std::vector<NavObstacle*> obstacles;

 private:
  const NavSurface* m_surface = nullptr;
  std::unique_ptr<NavMesh> m_mesh;
  int m_revision = 0;
  std::vector<NavBox> m_boxes;  // The obstacles' boxes in the last step, kept for their room.
};

}  // namespace varnex

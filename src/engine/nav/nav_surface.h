#pragma once

#include <optional>

#include "engine/nav/nav_bake.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace varnex {

// Makes the solid, body-less colliders on and below its object the ground that agents walk on. It
// names the mesh that was baked from it when packing (docs/content/physics.md), or bakes itself.
class NavSurface : public Component {
 public:
  static void Describe(Schema<NavSurface>& schema);

  NavSource CollectSource() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  NavBakeSettings m_settings;
  LayerMask m_layers = LayerMask::All();
  std::string m_mesh;
};

// Gives the colliders on and below its object an area. `Blocked` ones are only obstacles, and with
// `skip` they are left out of the mesh. Colliders with a body count when they are marked.
class NavMark : public Component {
 public:
  static void Describe(Schema<NavMark>& schema);

  NavArea area = NavArea::Walkable;
  bool skip = false;
};

// A way from its object's place to another where no ground leads, such as a jump down.
class NavLink : public Component {
 public:
  static void Describe(Schema<NavLink>& schema);

  NavLinkSpan Span() const;

 private:
  Vec3 m_end{};  // In the object's space.
  NavArea m_area = NavArea::Jump;
  bool m_twoWay = false;
};

// An upright box that is cut out of the mesh while it is enabled. It is cut again when it has come
// to rest somewhere else.
class NavObstacle : public Component {
 public:
  static void Describe(Schema<NavObstacle>& schema);

  // Before the object's scale.
  Vec3 Size() const { return m_size; }
  void SetSize(Vec3 size) { m_size = size; }
  Vec3 Center() const { return m_center; }
  void SetCenter(Vec3 center) { m_center = center; }

 private:
  friend class NavWorld;

  void OnEnable() override;
  void OnDisable() override;
  // The box to cut out in this frame.
  NavBox Settle();

  Vec3 m_size = kOne;
  Vec3 m_center{};
  NavBox m_lastBox;
  std::optional<NavBox> m_cut;
};

}  // namespace varnex

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nav/nav_types.h"
#include "engine/physics/volume.h"
#include "engine/scene/asset.h"
#include "engine/scene/component_type.h"

namespace varnex {

// The walker that a mesh is made for, and how finely the ground is sampled.
struct NavBakeSettings {
  static void Describe(Schema<NavBakeSettings>& schema);

  float agentRadius = 0.5f;
  float agentHeight = 2;
  float stepHeight = 0.4f;
  float maxSlope = 45;
  float cellSize = 0.25f;
};

// An upright box within which there is no ground.
struct NavBox {
  Vec3 center{};
  Quat rotation{1, 0, 0, 0};
  Vec3 halfSize{};

  bool operator==(const NavBox&) const = default;
};

// A way between two places that no ground joins.
struct NavLinkSpan {
  Vec3 start{};
  Vec3 end{};
  NavArea area = NavArea::Jump;
  int32_t twoWay = 0;
};

struct NavFace {
  Triangle corners{};
  NavArea area = NavArea::Walkable;
};

// Everything that a mesh is made from, in world space.
struct NavSource {
  NavBakeSettings settings;
  std::vector<NavFace> faces;
  std::vector<NavBox> boxes;
  std::vector<NavLinkSpan> links;
};

// Cuts a source into square tiles and builds them one at a time.
class NavTileBuilder {
 public:
  explicit NavTileBuilder(NavSource source);

  const NavSource& Source() const { return m_source; }
  Vec3 Origin() const { return m_bounds.min; }
  float TileSize() const;
  int Columns() const { return m_columns; }
  int TileCount() const { return m_columns * m_rows; }
  bool Touches(int tile, const NavBox& box) const;

  // The tile in Detour's format; empty when it holds no ground.
  std::string Build(int tile, std::span<const NavBox> carved = {}) const;

 private:
  Aabb PaddedBounds(int tile) const;

  NavSource m_source;
  Aabb m_bounds;
  int m_columns = 0;
  int m_rows = 0;
};

// A baked mesh. It keeps its source so that tiles can be rebuilt round obstacles in play.
struct BakedNavMesh : Asset {
  static BakedNavMesh Bake(NavSource source);
  // Throws when the bytes are not what `Encode` writes.
  static BakedNavMesh Decode(std::string_view bytes);
  std::string Encode() const;

  NavSource source;
  std::vector<std::string> tiles;
};

}  // namespace varnex

#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace varnex {

class Texture;

// How a stage appears on the minimap.
struct MinimapInfo {
  static void Describe(Schema<MinimapInfo>& schema);

  // One world unit along x or z moves an icon by this share of half the map's width or height.
  Vec2 rate{0.011f, 0.011f};
  // Degrees, for the blue team.
  float rot = 90;
  // Ground and markings, then the two that replace them on the zoom map.
  std::vector<Ptr<Texture>> minimap;
  Vec2 pivot{0.5f, 0.5f};
};

}  // namespace varnex

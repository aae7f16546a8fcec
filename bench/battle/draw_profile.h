#pragma once

#include <map>
#include <string>

#include "engine/render/gl/painter.h"

namespace varnex::bench {

// Where the drawn frames' time goes, by kind of draw call: the time of each call drawn alone, and
// the pixels that its triangles cover on screen before the depth test, which is what a software
// rasteriser pays for.
class DrawProfile final : public DrawCallListener {
 public:
  explicit DrawProfile(glm::ivec2 pictureSize) : m_pictureSize(pictureSize) {}

  void Drawn(const DrawnCall& call) override;
  // A table, the costliest kind first, with figures for each frame.
  std::string Table(int frames) const;

 private:
  struct Kind {
    double milliseconds = 0;
    double pixels = 0;
    int calls = 0;
    size_t triangles = 0;
  };

  double PixelsOf(const DrawnCall& call) const;

  glm::ivec2 m_pictureSize;
  std::map<std::string, Kind> m_kinds;
};

}  // namespace varnex::bench

#pragma once

#include <span>
#include <vector>

#include "engine/render/batch_2d.h"

namespace varnex {

inline constexpr Rect kWholeTexture{0, 0, 1, 1};

// The triangles of one graphic, three vertices each, in the space of its rectangle.
class UiMesh {
 public:
  // `pixel` is the width of one pixel of the picture: shapes fade out over it to look smooth.
  explicit UiMesh(float pixel) : m_pixel(pixel) {}

  float Pixel() const { return m_pixel; }
  std::vector<Vertex2D>& Vertices() { return m_vertices; }

  void AddQuad(const Rect& rect, const Rect& uv, Color color);
  // Fills an outline, given anticlockwise, every point of which can be seen from `center`.
  void AddFan(Vec2 center, std::span<const Vec2> outline, Color color);
  // `softness` is the width over which the edge fades; a large one makes a shadow or a glow.
  void AddRoundedBox(const Rect& rect, float radius, Color color, float softness = 0);
  void AddRoundedFrame(const Rect& rect, float radius, float width, Color color);
  void AddLine(Vec2 from, Vec2 to, float width, Color color);

  // These change the vertices added so far.
  void MapTexture(const Rect& rect, const Rect& uv);
  void ShadeDownwards(const Rect& rect, Color bottomTint);
  void KeepSide(Vec2 point, Vec2 normal);
  // Keeps what lies between two angles, in radians anticlockwise from the x axis.
  void KeepSector(Vec2 center, float from, float to);

 private:
  void AddBand(std::span<const Vec2> inner, Color innerColor, std::span<const Vec2> outer,
               Color outerColor);
  void Add(Vec2 position, Color color, Vec2 uv = {});

  float m_pixel;
  std::vector<Vertex2D> m_vertices;
};

}  // namespace varnex

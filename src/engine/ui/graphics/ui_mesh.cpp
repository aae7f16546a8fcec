/*
 * Builds the triangles of 2D shapes whose edges fade out smoothly. Rounded boxes and frames ask
 * RoundedOutline for the same outline at several distances, and AddBand joins two of these point
 * by point into a strip that may change colour across its width. The mapping, shading and cutting
 * methods then rework the whole vertex list, so they must follow the shapes they are meant for.
 */
#include "engine/ui/graphics/ui_mesh.h"

#include <array>

namespace varnex {
namespace {

constexpr int kMaxCornerSegments = 16;
// Anticlockwise from the upper right. RoundedOutline::At turns its start angle by a quarter for
// each entry, so the order must stay.
constexpr std::array<Vec2, 4> kCorners = {Vec2(1, 1), Vec2(0, 1), Vec2(0, 0), Vec2(1, 0)};

// The outlines of a rounded box at any distance from its edge, all with the same point count.
class RoundedOutline {
 public:
  // The radius is limited to half the shorter side so that corners cannot overlap. Segments grow
  // with the square root of the radius in pixels: 16 pixels give 4 * 1.2, rounded up to 5.
  RoundedOutline(const Rect& rect, float radius, float pixel)
      : m_rect(rect),
        m_radius(std::min({radius, rect.width / 2, rect.height / 2})),
        m_segments(Clamp(CeilToInt(std::sqrt(m_radius / pixel) * 1.2f), 1, kMaxCornerSegments)) {}

  std::vector<Vec2> At(float outset) const {
    // An inset deeper than the box collapses to its centre instead of turning inside out. The
    // radius shrinks by the same amount and stops at 0, where a corner's points coincide but keep
    // their count, as AddBand needs.
    const Vec2 half = glm::max(m_rect.Size() / 2.0f + outset, Vec2(0));
    const float radius = std::max(m_radius + outset, 0.0f);
    std::vector<Vec2> points;
    float startAngle = 0;
    for (const Vec2& corner : kCorners) {
      const Vec2 center = m_rect.Center() + (corner * 2.0f - 1.0f) * (half - radius);
      for (int i = 0; i <= m_segments; ++i) {
        const float angle =
            startAngle + kPi / 2 * static_cast<float>(i) / static_cast<float>(m_segments);
        points.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
      }
      startAngle += kPi / 2;
    }
    return points;
  }

 private:
  Rect m_rect;
  // Must stay declared before m_segments, whose initializer reads it.
  float m_radius;
  int m_segments;
};

Vertex2D Between(const Vertex2D& a, const Vertex2D& b, float t) {
  return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

}  // namespace

void UiMesh::Add(Vec2 position, Color color, Vec2 uv) {
  m_vertices.push_back({Vec3(position, 0), uv, color});
}

void UiMesh::AddQuad(const Rect& rect, const Rect& uv, Color color) {
  for (const size_t index : {0, 1, 2, 0, 2, 3}) {
    const Vec2 corner = kCorners[index];
    Add(rect.Min() + rect.Size() * corner, color, uv.Min() + uv.Size() * corner);
  }
}

void UiMesh::AddFan(Vec2 center, std::span<const Vec2> outline, Color color) {
  for (size_t i = 0; i < outline.size(); ++i) {
    Add(center, color);
    Add(outline[i], color);
    Add(outline[(i + 1) % outline.size()], color);
  }
}

// Point i of one outline is joined to point i of the other, so both need the same count. The last
// pair connects back to the first.
void UiMesh::AddBand(std::span<const Vec2> inner, Color innerColor, std::span<const Vec2> outer,
                     Color outerColor) {
  for (size_t i = 0; i < inner.size(); ++i) {
    const size_t next = (i + 1) % inner.size();
    Add(inner[i], innerColor);
    Add(outer[i], outerColor);
    Add(outer[next], outerColor);
    Add(inner[i], innerColor);
    Add(outer[next], outerColor);
    Add(inner[next], innerColor);
  }
}

void UiMesh::AddRoundedBox(const Rect& rect, float radius, Color color, float softness) {
  // The fade is centred on the rectangle's edge: with a pixel of 1, a softness of 6 ends the solid
  // part 3 inside and reaches zero 3 outside.
  const float fade = std::max(softness, m_pixel) / 2;
  const RoundedOutline outline(rect, radius, m_pixel);
  const std::vector<Vec2> solid = outline.At(-fade);
  AddFan(rect.Center(), solid, color);
  AddBand(solid, color, outline.At(fade), color.WithAlpha(0));
}

// The frame lies along the inside of the edge. With a pixel of 1 and a width of 4 it is solid from
// 3.5 to 0.5 inside, and fades to nothing at 4.5 inside and 0.5 outside.
void UiMesh::AddRoundedFrame(const Rect& rect, float radius, float width, Color color) {
  const float fade = m_pixel / 2;
  const float depth = std::max(width, m_pixel);
  const RoundedOutline outline(rect, radius, m_pixel);
  const std::vector<Vec2> inner = outline.At(fade - depth);
  const std::vector<Vec2> outer = outline.At(-fade);
  AddBand(outline.At(-fade - depth), color.WithAlpha(0), inner, color);
  // At one pixel wide the inner and outer outlines coincide, so there is no solid part to fill.
  if (depth > m_pixel) AddBand(inner, color, outer, color);
  AddBand(outer, color, outline.At(fade), color.WithAlpha(0));
}

void UiMesh::AddLine(Vec2 from, Vec2 to, float width, Color color) {
  const Vec2 along = Normalize(to - from);
  // Only the sides move with `reach`; the ends stay at `from` and `to`. A width of 4 with a pixel
  // of 1 is solid over 3 and gone at 5.
  const auto outline = [&](float reach) {
    const Vec2 side = Vec2(-along.y, along.x) * std::max(reach / 2, 0.0f);
    return std::array{from - side, to - side, to + side, from + side};
  };
  AddFan((from + to) / 2.0f, outline(width - m_pixel), color);
  AddBand(outline(width - m_pixel), color, outline(width + m_pixel), color.WithAlpha(0));
}

void UiMesh::MapTexture(const Rect& rect, const Rect& uv) {
  for (Vertex2D& vertex : m_vertices) {
    // Clamped because faded edges reach past the rectangle and would otherwise sample outside
    // `uv`.
    const Vec2 ratio = glm::clamp((Vec2(vertex.position) - rect.Min()) / rect.Size(), 0.0f, 1.0f);
    vertex.uv = uv.Min() + uv.Size() * ratio;
  }
}

void UiMesh::ShadeDownwards(const Rect& rect, Color bottomTint) {
  for (Vertex2D& vertex : m_vertices) {
    const float height = (vertex.position.y - rect.y) / rect.height;
    vertex.color = vertex.color * Lerp(bottomTint, kWhite, height);
  }
}

// Cuts each triangle along a line and keeps the side that `normal` points to. What remains of a
// triangle has at most four corners, which are split into triangles again to keep the list in
// threes.
void UiMesh::KeepSide(Vec2 point, Vec2 normal) {
  std::vector<Vertex2D> kept;
  for (size_t first = 0; first < m_vertices.size(); first += 3) {
    std::array<Vertex2D, 4> polygon;
    size_t count = 0;
    for (size_t i = 0; i < 3; ++i) {
      const Vertex2D& a = m_vertices[first + i];
      const Vertex2D& b = m_vertices[first + (i + 1) % 3];
      const float sideA = Dot(Vec2(a.position) - point, normal);
      const float sideB = Dot(Vec2(b.position) - point, normal);
      if (sideA >= 0) polygon[count++] = a;
      // The signs differ here, so the divisor is not zero: distances of 3 and -1 put the new
      // corner at 0.75 of the way.
      if ((sideA >= 0) != (sideB >= 0)) polygon[count++] = Between(a, b, sideA / (sideA - sideB));
    }
    for (size_t i = 2; i < count; ++i) {
      kept.insert(kept.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }
  }
  m_vertices = std::move(kept);
}

void UiMesh::KeepSector(Vec2 center, float from, float to) {
  // Two cuts can only make a convex sector, so a wide one is made of two halves.
  if (to - from > kPi) {
    // Copied before the first half is cut, as that cut changes this mesh.
    UiMesh second = *this;
    const float middle = (from + to) / 2;
    KeepSector(center, from, middle);
    second.KeepSector(center, middle, to);
    m_vertices.insert(m_vertices.end(), second.m_vertices.begin(), second.m_vertices.end());
    return;
  }
  // Both normals point into the sector: from 0 to a quarter turn they are (0, 1) and (1, 0), which
  // leaves the upper right.
  KeepSide(center, Vec2(-std::sin(from), std::cos(from)));
  KeepSide(center, Vec2(std::sin(to), -std::cos(to)));
}

}  // namespace varnex

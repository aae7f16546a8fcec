/*
 * Draws lines and trails as strips of quads that face the camera. Lines and trails each hand over
 * world positions, SubmitThrough adds width and colour by the place along the strip, and
 * SubmitRibbon makes the quads. They are built anew for each submission, because they depend on
 * where the view is.
 */
#include "engine/render/renderers/line_renderer.h"

#include "engine/base/time.h"
#include "engine/render/draw_queue.h"
#include "engine/scene/curve_fields.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

// The distance that an object must move before its trail gets another point.
constexpr float kTrailSpacing = 0.05f;

float Along(size_t index, size_t count) {
  // Runs from 0 at the first point to 1 at the last: index 2 of 5 gives 0.5. Counting at least two
  // avoids dividing by zero for a single point.
  return static_cast<float>(index) / static_cast<float>(std::max<size_t>(count, 2) - 1);
}

}  // namespace

void SubmitRibbon(DrawQueue& queue, const Material& material, std::span<const RibbonPoint> points) {
  const auto edge = [&](size_t i, float side) {
    const RibbonPoint& point = points[i];
    // Points from the previous neighbour to the next, so that adjoining quads share one edge and
    // leave no gap at a bend. The end points stand in for the neighbour they lack.
    const Vec3 heading =
        points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
    const Vec3 toEye = Normalize(queue.GetView().position - point.position);
    const Vec3 across = Normalize(Cross(heading, toEye));
    return MeshVertex{point.position + across * (point.width * (side - 0.5f)),
                      toEye,
                      {Along(i, points.size()), side},
                      point.color};
  };
  std::vector<MeshVertex> quads;
  // Adding on the left keeps an empty list from wrapping below zero. Fewer than two points give no
  // quads.
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    quads.insert(quads.end(), {edge(i, 0), edge(i, 1), edge(i + 1, 1), edge(i + 1, 0)});
  }
  queue.AddQuads(material, quads);
}

void RibbonRenderer::Describe(Schema<RibbonRenderer>& schema) {
  schema.Extends<Renderer>();
  schema.Field("width", &RibbonRenderer::m_width);
  schema.Field("widthAlong", &RibbonRenderer::m_widthAlong);
  schema.Field("colors", &RibbonRenderer::m_colors);
}

void RibbonRenderer::SubmitThrough(DrawQueue& queue, std::span<const Vec3> positions) const {
  std::vector<RibbonPoint> points;
  for (const Vec3& position : positions) {
    // The list grows by one for each position, so its size is the index of this one.
    const float along = Along(points.size(), positions.size());
    points.push_back({position,
                      m_width * (m_widthAlong.IsEmpty() ? 1 : m_widthAlong.Evaluate(along)),
                      m_colors.Evaluate(along)});
  }
  SubmitRibbon(queue, MaterialAt(0), points);
}

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
  schema.Extends<RibbonRenderer>();
  schema.Field("positions", &LineRenderer::m_positions);
  schema.Field("worldSpace", &LineRenderer::m_usesWorldSpace);
}
VARNEX_COMPONENT(LineRenderer);

void LineRenderer::Submit(DrawQueue& queue) {
  // Works on a copy, as the stored points must stay local for the next frame.
  std::vector<Vec3> positions = m_positions;
  for (Vec3& position : positions) {
    position = m_usesWorldSpace ? position : Object().TransformPoint(position);
  }
  SubmitThrough(queue, positions);
}

void TrailRenderer::Describe(Schema<TrailRenderer>& schema) {
  schema.Extends<RibbonRenderer>();
  schema.Field("lifetime", &TrailRenderer::m_lifetime);
}
VARNEX_COMPONENT(TrailRenderer);

void TrailRenderer::SetLifetime(float seconds) {
  m_lifetime = seconds;
  if (seconds <= 0) {
    Clear();
  }
}

// Otherwise, a trail enabled again elsewhere could stretch from its old place to the new one.
void TrailRenderer::OnDisable() { Clear(); }

void TrailRenderer::OnLateUpdate() {
  const Vec3 position = Object().Position();
  if (m_isEmitting &&
      (m_points.empty() || Distance(m_points.front().position, position) >= kTrailSpacing)) {
    // The newest point goes in front, so the strip's start, with its width and colour, is at the
    // object's end.
    m_points.push_front({position, Time::Now()});
  }
  // Times only get older towards the back, so checking the last point is enough. This runs without
  // emission too, letting a trail fade out.
  while (!m_points.empty() && Time::Now() - m_points.back().time >= m_lifetime) {
    m_points.pop_back();
  }
}

void TrailRenderer::Submit(DrawQueue& queue) {
  std::vector<Vec3> positions;
  for (const Point& point : m_points) {
    positions.push_back(point.position);
  }
  SubmitThrough(queue, positions);
}

}  // namespace varnex

#pragma once

#include <deque>
#include <span>

#include "engine/base/curve.h"
#include "engine/render/renderers/renderer.h"

namespace varnex {

struct RibbonPoint {
  Vec3 position{0};
  float width = 0;
  Color color = kWhite;
};

// A strip through world points that faces the camera. Its texture's u runs along it.
void SubmitRibbon(DrawQueue& queue, const Material& material, std::span<const RibbonPoint> points);

// A ribbon whose width and colour change from its start to its end.
class RibbonRenderer : public Renderer {
 public:
  static void Describe(Schema<RibbonRenderer>& schema);

  float Width() const { return m_width; }
  void SetWidth(float width) { m_width = width; }
  const Gradient& Colors() const { return m_colors; }
  void SetColors(Gradient colors) { m_colors = std::move(colors); }

 protected:
  void SubmitThrough(DrawQueue& queue, std::span<const Vec3> positions) const;

 private:
  float m_width = 0.1f;
  Curve m_widthAlong;
  Gradient m_colors;
};

// A ribbon through given points, local to its object unless it uses world space.
class LineRenderer : public RibbonRenderer {
 public:
  static void Describe(Schema<LineRenderer>& schema);

  const std::vector<Vec3>& Positions() const { return m_positions; }
  void SetPositions(std::vector<Vec3> positions) { m_positions = std::move(positions); }
  bool UsesWorldSpace() const { return m_usesWorldSpace; }
  void SetUsesWorldSpace(bool uses) { m_usesWorldSpace = uses; }

  void Submit(DrawQueue& queue) override;

 private:
  std::vector<Vec3> m_positions;
  bool m_usesWorldSpace = false;
};

// A ribbon along the way that its object has come.
class TrailRenderer : public RibbonRenderer {
 public:
  static void Describe(Schema<TrailRenderer>& schema);

  // Seconds that a point lasts; 0 drops them all.
  float Lifetime() const { return m_lifetime; }
  void SetLifetime(float seconds);
  void SetEmitting(bool emitting) { m_isEmitting = emitting; }
  void Clear() { m_points.clear(); }
  int PointCount() const { return static_cast<int>(m_points.size()); }

  void Submit(DrawQueue& queue) override;

 protected:
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  struct Point {
    Vec3 position;
    float time;
  };

  float m_lifetime = 0.3f;
  bool m_isEmitting = true;
  std::deque<Point> m_points;
};

}  // namespace varnex

#pragma once

#include <vector>

#include "engine/ui/graphics/graphic.h"

namespace varnex {

// A polygon with one corner per value, clockwise from the top. A value of 1 reaches the edge.
class UiRadar : public UiGraphic {
 public:
  static void Describe(Schema<UiRadar>& schema);

  const std::vector<float>& Values() const { return m_values; }
  void SetValues(std::vector<float> values) { m_values = std::move(values); }
  void SetValue(int axis, float value) { m_values.at(axis) = value; }

  const Texture* Build(UiMesh& mesh, const Rect& rect) override;

 private:
  std::vector<float> m_values{1, 1, 1, 1};
  float m_lineWidth = 4;
};

}  // namespace varnex

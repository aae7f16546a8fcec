/*
 * Turns a list of values into a filled polygon: Build places one corner per value around the
 * rectangle's centre, fills them as a fan, then draws the closed outline on top and returns no
 * texture.
 */
#include "engine/ui/graphics/radar.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphics/ui_mesh.h"

namespace varnex {

const Texture* UiRadar::Build(UiMesh& mesh, const Rect& rect) {
  std::vector<Vec2> corners;
  for (const float value : m_values) {
    // The corners made so far give this one's index: with four values the second gets a quarter
    // turn.
    const float angle =
        2 * kPi * static_cast<float>(corners.size()) / static_cast<float>(m_values.size());
    const Vec2 reach = rect.Size() / 2.0f * Clamp01(value);
    corners.push_back(rect.Center() + Vec2(std::sin(angle), std::cos(angle)) * reach);
  }
  mesh.AddFan(rect.Center(), corners, GetColor());
  // The outline has twice the opacity, capped at 1.
  const Color edge = GetColor().WithAlpha(Clamp01(2 * Alpha()));
  for (size_t i = 0; i < corners.size(); ++i) {
    mesh.AddLine(corners[i], corners[(i + 1) % corners.size()], m_lineWidth, edge);
  }
  return nullptr;
}

void UiRadar::Describe(Schema<UiRadar>& schema) {
  schema.Extends<UiGraphic>();
  schema.Field("values", &UiRadar::m_values);
  schema.Field("line_width", &UiRadar::m_lineWidth);
}
VARNEX_COMPONENT(UiRadar);

}  // namespace varnex

/*
 * Settles whether a graphic stops touches: an explicit setting wins, and otherwise a press or drag
 * handler on the same object decides.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/render/material.h"
#include "engine/scene/schema.h"
#include "engine/ui/input/pointer.h"

namespace varnex {

bool UiGraphic::IsHitTarget() const {
  if (m_hitTarget) return *m_hitTarget;
  // Looked up on each call, so a handler added later counts, as does a disabled one.
  return std::ranges::any_of(Object().Components(), [](Component* part) {
    return part->As<PressHandler>() || part->As<DragHandler>();
  });
}

void UiGraphic::Describe(Schema<UiGraphic>& schema) {
  schema.Field("color", &UiGraphic::m_color);
  schema.Field("hit", &UiGraphic::m_hitTarget);
  schema.Field("material", &UiGraphic::m_material);
  schema.VARNEX_OPERATION(SetColor);
  schema.Requires<UiRect>();
}

}  // namespace varnex

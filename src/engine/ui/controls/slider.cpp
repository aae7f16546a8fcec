/*
 * Turns a press or drag into a value between two bounds, and shows a value as an image's fill.
 * Each setter stores the clamped value first and then draws from it, so the picture follows what
 * was kept and not what was asked for.
 */
#include "engine/ui/controls/slider.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"

namespace varnex {

void UiSlider::SetValue(float value) {
  const float before = m_value;
  SetValueSilently(value);
  // Compares after clamping: asking for 15 when the value already stands at a maximum of 10 raises
  // nothing.
  if (m_value != before) m_valueChanged.Emit(m_value);
}

void UiSlider::SetValueSilently(float value) {
  // Rounds before clamping, so the bounds have the last word.
  m_value = Clamp(m_wholeNumbers ? Round(value) : value, m_min, m_max);
  const float ratio = NormalizedValue();
  if (m_fill) m_fill->SetFillAmount(ratio);
  if (m_handle) m_handle->SetAnchors({ratio, 0.5f}, {ratio, 0.5f});
}

void UiSlider::SetRange(float min, float max) {
  m_min = min;
  m_max = max;
  // Both bounds are in place by now; this clamps the old value to them and redraws even if it
  // stays the same.
  SetValue(m_value);
}

void UiSlider::OnEnable() { SetValueSilently(m_value); }

void UiSlider::OnPointerDown(PointerEvent& event) {
  UiControl::OnPointerDown(event);
  OnDrag(event);
}

void UiSlider::OnDrag(PointerEvent& event) {
  // The fill is measured along its own image, so the pointer must be too.
  const UiRect& track = m_fill ? m_fill->OwnRect() : OwnRect();
  const std::optional<Vec2> point = track.ScreenToLocal(event.position);
  if (!point || !CanOperate()) return;
  const Rect rect = track.LocalRect();
  // On a track from -100 to 100, a point at 50 is 0.75 of the way; a range of 0 to 10 gives 7.5.
  SetValue(Lerp(m_min, m_max, InverseLerp(rect.x, rect.Max().x, point->x)));
}

void UiProgressBar::SetValue(float value) {
  m_value = Clamp(value, 0, m_max);
  if (m_fill) m_fill->SetFillAmount(InverseLerp(0, m_max, m_value));
}

void UiProgressBar::SetMaxValue(float max) {
  m_max = max;
  SetValue(m_value);
}

void UiProgressBar::OnEnable() { SetValue(m_value); }

void UiSlider::Describe(Schema<UiSlider>& schema) {
  schema.Extends<UiControl>();
  schema.Field("value", &UiSlider::m_value);
  schema.Field("min", &UiSlider::m_min);
  schema.Field("max", &UiSlider::m_max);
  schema.Field("whole", &UiSlider::m_wholeNumbers);
  schema.Field("fill", &UiSlider::m_fill);
  schema.Field("handle", &UiSlider::m_handle);
  schema.Field("on_change", &UiSlider::m_valueChanged);
}
VARNEX_COMPONENT(UiSlider);

void UiProgressBar::Describe(Schema<UiProgressBar>& schema) {
  schema.Field("value", &UiProgressBar::m_value);
  schema.Field("max", &UiProgressBar::m_max);
  schema.Field("fill", &UiProgressBar::m_fill);
}
VARNEX_COMPONENT(UiProgressBar);

}  // namespace varnex

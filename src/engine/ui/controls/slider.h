#pragma once

#include "engine/ui/controls/button.h"

namespace varnex {

class UiImage;

// A value between two bounds that is dragged sideways.
class UiSlider : public UiControl, public DragHandler {
 public:
  static void Describe(Schema<UiSlider>& schema);

  float Value() const { return m_value; }
  // Clamps, and raises ValueChanged if the value changes.
  void SetValue(float value);
  void SetValueSilently(float value);
  float NormalizedValue() const { return InverseLerp(m_min, m_max, m_value); }
  float MinValue() const { return m_min; }
  float MaxValue() const { return m_max; }
  void SetRange(float min, float max);
  void SetWholeNumbers(bool whole) { m_wholeNumbers = whole; }
  Event<float>& ValueChanged() { return m_valueChanged; }

  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

 protected:
  void OnEnable() override;

 private:
  float m_value = 0;
  float m_min = 0;
  float m_max = 1;
  bool m_wholeNumbers = false;
  Ref<UiImage> m_fill;
  Ref<UiRect> m_handle;
  Event<float> m_valueChanged;
};

// Shows a value from 0 to a maximum as the fill of an image.
class UiProgressBar : public UiComponent {
 public:
  static void Describe(Schema<UiProgressBar>& schema);

  float Value() const { return m_value; }
  void SetValue(float value);
  float MaxValue() const { return m_max; }
  void SetMaxValue(float max);

 protected:
  void OnEnable() override;

 private:
  float m_value = 0;
  float m_max = 100;
  Ref<UiImage> m_fill;
};

}  // namespace varnex

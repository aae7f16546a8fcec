/*
 * Reads and writes the values that the stock tweens move: transforms, colours, opacity, labels and
 * image fills. While a tween runs, Advance eases its factor and OnTween blends from and to, then
 * hands the result to SetValue here. Value goes the other way and lets a tween take the present
 * state as one of its ends. Easing may overshoot, so SetValue can be given numbers outside the two
 * ends.
 */
#include "engine/anim/tween/tweens.h"

#include "engine/base/format.h"
#include "engine/render/material.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

constexpr char kColorProperty[] = "_Color";

// Registers what the tweens here have in common. The target is added just for classes that have
// one, so FloatTween, which acts on no object, gets no "of" field.
template <class T>
void DescribeEnds(Schema<T>& schema) {
  schema.template Extends<Tween>();
  schema.Field("from", &T::from);
  schema.Field("to", &T::to);
  if constexpr (requires { &T::target; }) schema.Field("of", &T::target);
}

}  // namespace

Vec3 PositionTween::Value() const { return Target().LocalPosition(); }

void PositionTween::SetValue(Vec3 value) { Target().SetLocalPosition(value); }

Vec3 RotationTween::Value() const { return Target().LocalEulerAngles(); }

// The angles are blended one by one, not along the shortest turn. From 350 to 10 degrees the
// halfway value is 180, so a short turn across zero needs ends such as -10 and 10.
void RotationTween::SetValue(Vec3 value) { Target().SetLocalEulerAngles(value); }

Vec3 ScaleTween::Value() const { return Target().LocalScale(); }

void ScaleTween::SetValue(Vec3 value) { Target().SetLocalScale(value); }

Vec2 AnchoredPositionTween::Value() const { return UiRect::Of(Target()).AnchoredPosition(); }

void AnchoredPositionTween::SetValue(Vec2 value) {
  UiRect::Of(Target()).SetAnchoredPosition(value);
}

// Looks in the same order as SetValue, group before graphic, so that what is read is what would be
// written. An object with neither counts as fully opaque.
float AlphaTween::Value() const {
  if (const auto* faded = Target().GetComponent<UiGroup>()) return faded->Alpha();
  const auto* graphic = Target().GetComponent<UiGraphic>();
  return graphic ? graphic->Alpha() : 1;
}

void AlphaTween::SetValue(float value) {
  auto* graphic = Target().GetComponent<UiGraphic>();
  // Back and Elastic leave 0..1, hence the clamp: OutBack from 0 to 1 gives about 1.09 at half
  // time, which the graphic receives as 1.
  if (graphic && !Target().GetComponent<UiGroup>()) return graphic->SetAlpha(Clamp01(value));
  Target().GetOrAddComponent<UiGroup>().SetAlpha(value);
}

Color ColorTween::Value() const {
  if (const auto* graphic = Target().GetComponent<UiGraphic>()) return graphic->GetColor();
  return Target().RequireComponent<Renderer>().OwnMaterial()->GetColor(kColorProperty);
}

void ColorTween::SetValue(Color value) {
  if (auto* graphic = Target().GetComponent<UiGraphic>()) return graphic->SetColor(value);
  Target().RequireComponent<Renderer>().OwnMaterial()->SetColor(kColorProperty, value);
}

// Stores the number before raising the event, so a listener that calls Value() already sees the
// new one. The event is raised at each call, even when the number has not changed.
void FloatTween::SetValue(float value) {
  m_value = value;
  m_valueChanged.Emit(value);
}

void CountTween::SetValue(double value) {
  m_value = value;
  // Just the label is rounded; m_value keeps its fraction. At 2.5 the label shows 3, while Value()
  // still returns 2.5.
  Target().RequireComponent<UiText>().SetText(Format(format, ToInt64(std::round(value))));
}

// Turns the fill back into a numerator: a fill of 0.25 with a denominator of 80 reads as 20.
float FillTween::Value() const {
  return Target().RequireComponent<UiImage>().FillAmount() * denominator;
}

void FillTween::SetValue(float value) {
  // A denominator of zero or less empties the image instead of dividing by it.
  Target().RequireComponent<UiImage>().SetFillAmount(denominator > 0 ? value / denominator : 0);
  if (numeratorText) numeratorText->SetText(Format(format, ToInt(value)));
  if (denominatorText) denominatorText->SetText(Format(format, ToInt(denominator)));
}

void PositionTween::Describe(Schema<PositionTween>& schema) { DescribeEnds(schema); }
VARNEX_COMPONENT(PositionTween);

void RotationTween::Describe(Schema<RotationTween>& schema) { DescribeEnds(schema); }
VARNEX_COMPONENT(RotationTween);

void ScaleTween::Describe(Schema<ScaleTween>& schema) { DescribeEnds(schema); }
VARNEX_COMPONENT(ScaleTween);

void AnchoredPositionTween::Describe(Schema<AnchoredPositionTween>& schema) {
  DescribeEnds(schema);
}
VARNEX_COMPONENT(AnchoredPositionTween);

void AlphaTween::Describe(Schema<AlphaTween>& schema) { DescribeEnds(schema); }
VARNEX_COMPONENT(AlphaTween);

void ColorTween::Describe(Schema<ColorTween>& schema) { DescribeEnds(schema); }
VARNEX_COMPONENT(ColorTween);

void FloatTween::Describe(Schema<FloatTween>& schema) {
  schema.Field("on_change", &FloatTween::m_valueChanged);
  DescribeEnds(schema);
}
VARNEX_COMPONENT(FloatTween);

void CountTween::Describe(Schema<CountTween>& schema) {
  schema.Field("format", &CountTween::format);
  DescribeEnds(schema);
}
VARNEX_COMPONENT(CountTween);

void FillTween::Describe(Schema<FillTween>& schema) {
  schema.Field("denominator", &FillTween::denominator);
  schema.Field("format", &FillTween::format);
  schema.Field("numerator_text", &FillTween::numeratorText);
  schema.Field("denominator_text", &FillTween::denominatorText);
  DescribeEnds(schema);
}
VARNEX_COMPONENT(FillTween);

}  // namespace varnex

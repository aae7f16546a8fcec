#include "assets/ui/ui_tweens.h"

#include "engine/base/format.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace varnex {

void UiTweenFillAmountLoop::Describe(Schema<UiTweenFillAmountLoop>& schema) {
  schema.Extends<Tween>();
  schema.VARNEX_FIELD(mImage);
  schema.VARNEX_FIELD(formatter);
  schema.VARNEX_FIELD(txtNmerator);
  schema.VARNEX_FIELD(txtDenominator);
  schema.VARNEX_FIELD(onFill);
}
VARNEX_COMPONENT(UiTweenFillAmountLoop);

UiTweenFillAmountLoop& UiTweenFillAmountLoop::Begin(UiImage& image, std::vector<Step> steps,
                                                    std::string formatter, float duration,
                                                    float delay) {
  auto& tween = Tween::Begin<UiTweenFillAmountLoop>(image.Object(), duration, delay);
  tween.mImage = image;
  tween.formatter = std::move(formatter);
  tween.SetFromtodenomi(std::move(steps));
  if (duration <= 0) tween.SkipToEnd();
  return tween;
}

void UiTweenFillAmountLoop::SetFromtodenomi(std::vector<Step> steps) {
  m_steps = std::move(steps);
  LoadStep(0);
}

void UiTweenFillAmountLoop::LoadStep(size_t index) {
  const Step& step = m_steps.at(index);
  m_counter = index;
  m_value = step.from;
  style = index + 1 < m_steps.size() ? TweenStyle::Loop : TweenStyle::Once;
  if (txtDenominator) txtDenominator->SetText(Format(formatter, step.denominator));
}

void UiTweenFillAmountLoop::OnTween(float factor, bool isFinished) {
  // A run that is cut short ends on the last step.
  if (isFinished && factor == 1) LoadStep(m_steps.size() - 1);
  const Step step = m_steps.at(m_counter);
  const double value = std::lerp(step.from, step.to, double{factor});
  m_value = ToInt(value);
  if (mImage)
    mImage->SetFillAmount(step.denominator == 0 ? 0 : static_cast<float>(value / step.denominator));
  if (txtNmerator) txtNmerator->SetText(Format(formatter, m_value));
  if (txtDenominator) txtDenominator->SetText(Format(formatter, step.denominator));
  if (m_value == step.denominator) onFill.Emit();
}

void UiTweenFillAmountLoop::OnLoop() {
  OnTween(1, false);
  if (m_counter + 1 < m_steps.size()) LoadStep(m_counter + 1);
}

void UiTweenOffset::Describe(Schema<UiTweenOffset>& schema) {
  schema.Extends<Tween>();
  schema.VARNEX_FIELD(from);
  schema.VARNEX_FIELD(to);
  schema.VARNEX_FIELD(offsetmax);
}
VARNEX_COMPONENT(UiTweenOffset);

UiTweenOffset& UiTweenOffset::Begin(bool offsetmax, SceneObject& object, Vec2 from, Vec2 to,
                                    float duration, float delay) {
  auto& tween = Tween::Begin<UiTweenOffset>(object, duration, delay);
  tween.offsetmax = offsetmax;
  tween.from = from;
  tween.to = to;
  if (duration <= 0) tween.SkipToEnd();
  return tween;
}

Vec2 UiTweenOffset::Value() const {
  const UiRect& rect = UiRect::Of(Object());
  return offsetmax ? rect.OffsetMax() : rect.OffsetMin();
}

void UiTweenOffset::SetValue(Vec2 value) {
  UiRect& rect = UiRect::Of(Object());
  rect.SetOffsets(offsetmax ? rect.OffsetMin() : value, offsetmax ? value : rect.OffsetMax());
}

void UiTweenRelativeAnchoredPosition::Describe(Schema<UiTweenRelativeAnchoredPosition>& schema) {
  schema.Extends<Tween>();
  schema.VARNEX_FIELD(from);
  schema.VARNEX_FIELD(to);
}
VARNEX_COMPONENT(UiTweenRelativeAnchoredPosition);

Vec2 UiTweenRelativeAnchoredPosition::Value() const {
  return UiRect::Of(Object()).AnchoredPosition();
}

void UiTweenRelativeAnchoredPosition::SetValue(Vec2 value) {
  UiRect::Of(Object()).SetAnchoredPosition(value);
}

std::vector<Ref<Tween>> CopyTweensTo(const SceneObject& source, SceneObject& target,
                                     bool (*takes)(const Tween&)) {
  std::vector<Ref<Tween>> copies;
  for (const Tween* original : source.GetComponents<Tween>()) {
    if (takes && !takes(*original)) continue;
    const Ref<Tween> copy = original->CloneTo(target);
    if (auto* relative = copy.As<UiTweenRelativeAnchoredPosition>()) relative->InitRelativePos();
    copies.push_back(copy);
  }
  return copies;
}

}  // namespace varnex

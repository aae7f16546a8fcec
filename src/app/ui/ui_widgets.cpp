/*
 * Ties text outlines and shadows to the quality level, and fills in small helpers for paired
 * widgets and a looping progress bar. Both effects take the current level in OnStart and a new one
 * through OnQualityLevelChanged, so one method serves the first setting and the later ones. Their
 * OnCreate has to run before that, because it reads the state that the first setting may change.
 */
#include "app/ui/ui_widgets.h"

#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"

namespace varnex {

void AcUiOutline::Describe(Schema<AcUiOutline>& schema) {
  schema.Extends<UiShadow>();
  schema.VARNEX_FIELD(IsReplaceTextColor);
}
VARNEX_COMPONENT(AcUiOutline);

void AcUiOutline::OnCreate() {
  if (IsReplaceTextColor) m_text = GetComponent<UiText>();
  // Read only once, so a colour that the text gets later is lost at the next quality change.
  if (m_text) m_backupTextColor = m_text->GetColor();
}

void AcUiOutline::OnQualityLevelChanged(int qualityLevel) {
  SetEnabled(qualityLevel >= AcConfigQualityLevelDefine::ENABLE_FONT_OUTLINE);
  if (m_text) m_text->SetColor(IsEnabled() ? m_backupTextColor : EffectColor());
}

VARNEX_COMPONENT(AcUiShadow);

void AcUiShadow::OnCreate() {
  // The quality level may have switched it off before its object was first shown.
  const bool isWanted =
      AcConfigParam::IsEnableQualityLevel(AcConfigQualityLevelDefine::ENABLE_FONT_SHADOW);
  // A shadow disabled at a level that allows it has to go, since OnStart would otherwise switch it
  // on.
  if (isWanted && !IsEnabled()) Destroy(this);
}

void AcUiShadow::OnQualityLevelChanged(int qualityLevel) {
  SetEnabled(qualityLevel >= AcConfigQualityLevelDefine::ENABLE_FONT_SHADOW);
}

void AcUiWidgetList::Describe(Schema<AcUiWidgetList>& schema) {
  schema.VARNEX_FIELD(TargetImageList);
  schema.VARNEX_FIELD(TargetTextList);
  schema.VARNEX_FIELD(TargetButtonList);
}

void AcImageTextPair::Describe(Schema<AcImageTextPair>& schema) {
  schema.VARNEX_FIELD(TargetImage);
  schema.VARNEX_FIELD(TargetText);
}

void AcImageTextPair::SetText(std::string text) const {
  if (IsValid()) TargetText->SetText(std::move(text));
}

void AcImageTextPair::SetTextImageColor(std::string text, Color imageColor) const {
  if (IsValid()) TargetImage->SetColor(imageColor);
  SetText(std::move(text));
}

VARNEX_COMPONENT(ProgressBarLoop);

void ProgressBarLoop::OnUpdate() {
  constexpr float kPercentPerSecond = 25;
  constexpr float kFull = 100;
  m_value += Time::Delta() * kPercentPerSecond;
  // Drops the overshoot and restarts at 0, so the bar never gets more than 100; a sweep takes 100
  // / 25 = 4 seconds.
  if (m_value > kFull) m_value = 0;
  Object().RequireComponent<UiProgressBar>().SetValue(m_value);
}

}  // namespace varnex

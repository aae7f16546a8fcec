/*
 * Eases a bar's fill towards a target fraction and writes the count beside it. SetParam changes
 * the text at once but only stores the target; OnUpdate then carries the fill there over the next
 * frames. The format must be set before SetParam, since a later change does not rewrite a text
 * already shown.
 */
#include "tutorial/widgets/tutorial_progress_bar.h"

#include <cmath>
#include <limits>

#include "engine/base/format.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

constexpr float kSmallestStep = 0.001f;

}  // namespace

// The target is kept, so a bar that is shown again fills from empty up to it.
void AcTutorialProgressBar::OnEnable() {
  m_curProgress = 0;
  if (m_imageProgressBar) m_imageProgressBar->SetFillAmount(0);
}

void AcTutorialProgressBar::OnStart() {
  if (m_imageProgressBar) m_imageProgressBar->SetFillAmount(m_curProgress);
}

void AcTutorialProgressBar::SetMaxParam(const std::string& text) {
  if (m_textMaxParam) m_textMaxParam->SetText(text);
}

void AcTutorialProgressBar::SetParam(float progress, float value) {
  m_targetProgress = std::clamp(progress, 0.0f, 1.0f);
  SetParamText(Format(m_paramFormat, value));
}

void AcTutorialProgressBar::SetParam(float progress, int value) {
  m_targetProgress = progress;
  SetParamText(Format(m_paramFormat, value));
}

// A format such as "{0:#}" writes nothing for 0, and a maximum alone would read as a count left
// out.
void AcTutorialProgressBar::SetParamText(const std::string& text) {
  if (m_textParam) m_textParam->SetText(text);
  if (m_goOutOf) m_goOutOf->SetActive(!text.empty());
}

void AcTutorialProgressBar::OnUpdate() {
  const float remaining = m_targetProgress - m_curProgress;
  if (std::abs(remaining) <= std::numeric_limits<float>::denorm_min()) return;
  // The step is a share of what remains, so the bar slows as it nears: at 8 and a frame of 1/60 s,
  // 0.5 remaining gives a step of about 0.067. A frame of 0.2 s would give 1.6 times the
  // remainder, past the target, so the bar lands on it instead.
  const float step = remaining * m_progressInter * std::clamp(Time::UnscaledDelta(), 0.0f, 1.0f);
  const bool arrives = std::abs(step) < kSmallestStep || std::abs(step) > std::abs(remaining);
  m_curProgress = arrives ? m_targetProgress : m_curProgress + step;
  if (m_imageProgressBar) m_imageProgressBar->SetFillAmount(m_curProgress);
}

void AcTutorialProgressBar::Describe(Schema<AcTutorialProgressBar>& schema) {
  schema.VARNEX_FIELD(m_imageProgressBar).Required();
  schema.VARNEX_FIELD(m_textParam);
  schema.VARNEX_FIELD(m_textMaxParam);
  schema.VARNEX_FIELD(m_goOutOf);
  schema.VARNEX_FIELD(m_progressInter);
}
VARNEX_COMPONENT(AcTutorialProgressBar);

}  // namespace varnex

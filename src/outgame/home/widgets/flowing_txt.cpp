/*
 * Moves a notice leftwards at a constant speed by setting up position tweens. The plain notice
 * loops one label; the repeated one widens its text until it covers the screen and sends two
 * labels one width apart.
 */
#include "outgame/home/widgets/flowing_txt.h"

#include "engine/anim/tween/tweens.h"
#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"

namespace varnex {

void FlowingTxt::Describe(Schema<FlowingTxt>& schema) {
  schema.VARNEX_FIELD(m_txtNotice).Required();
  schema.VARNEX_FIELD(m_twPosTxt).Required();
  schema.VARNEX_FIELD(m_screenWidth);
  schema.VARNEX_FIELD(m_flowingTime);
  schema.VARNEX_FIELD(m_isAutoPlay);
}
VARNEX_COMPONENT(FlowingTxt);

void FlowingTxt::OnCreate() { m_twPosTxt->Stop(); }

void FlowingTxt::OnEnable() {
  if (m_isAutoPlay) Play();
}

void FlowingTxt::SetTxt(const std::string& text, std::optional<Color> color) {
  m_txtNotice->SetText(text);
  // Without a colour the text turns white rather than keeping the last one.
  m_txtNotice->SetColor(color.value_or(kWhite));
}

void FlowingTxt::Play() {
  // Ends once the whole text has left the screen: a width of 1080 and a text of 540 give -1620.
  Run(*m_txtNotice, *m_twPosTxt, 0, -(m_screenWidth + m_txtNotice->PreferredWidth()), true);
}

void FlowingTxt::Run(UiText& label, AnchoredPositionTween& tween, float from, float to,
                     bool loops) const {
  label.OwnRect().SetWidth(label.PreferredWidth());
  tween.from.x = from;
  tween.to.x = to;
  // Time follows distance, so long and short texts move equally fast: at 1080 and 5 seconds, a way
  // of 1620 takes 7.5 seconds.
  tween.duration = (from - to) / m_screenWidth * m_flowingTime;
  tween.style = loops ? TweenStyle::Loop : TweenStyle::Once;
  tween.PlayForward();
}

void FlowingTxtRepeat::Describe(Schema<FlowingTxtRepeat>& schema) {
  schema.Extends<FlowingTxt>();
  schema.VARNEX_FIELD(m_txtNotice2).Required();
  schema.VARNEX_FIELD(m_twPosTxt2).Required();
}
VARNEX_COMPONENT(FlowingTxtRepeat);

void FlowingTxtRepeat::OnCreate() {
  FlowingTxt::OnCreate();
  // The first label's opening pass covers one width, half of the second's way. When it ends, the
  // second label stands at 0, so the first joins behind it at width and loops from there.
  m_twPosTxt->Finished().Subscribe(this, [this] {
    const float width = m_txtNotice->PreferredWidth();
    Run(*m_txtNotice, *m_twPosTxt, width, -width, true);
  });
}

void FlowingTxtRepeat::Play() {
  const std::string original = m_txtNotice->Text();
  const float single = m_txtNotice->PreferredWidth();
  // Guards the division below against an empty text.
  if (single <= 0) return;
  std::string repeated = original;
  // These come on top of the original: a text of 400 on a screen of 1080 gets 3 more, about 1600
  // in all. Playing again finds the text wide enough and adds none.
  const int copies = single < m_screenWidth ? ToInt(std::ceil(m_screenWidth / single)) : 0;
  for (int copy = 0; copy < copies; ++copy) repeated += original;

  m_txtNotice->SetText(repeated);
  m_txtNotice2->SetText(repeated);
  m_txtNotice2->SetColor(m_txtNotice->GetColor());
  const float width = m_txtNotice->PreferredWidth();
  Run(*m_txtNotice, *m_twPosTxt, 0, -width, false);
  Run(*m_txtNotice2, *m_twPosTxt2, width, -width, true);
}

}  // namespace varnex

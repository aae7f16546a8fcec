/*
 * Opens and closes a tab area by playing a height tween in one direction or the other, with an
 * icon turning alongside. A click and a call of Expand both run through OnClick, which locks the
 * button and starts the tweens; the end of the height tween reaches OnFinished, which flips the
 * state and unlocks the button. The state therefore changes at the end of a movement, not at its
 * start.
 */
#include "outgame/tournaments/room/compe_top_btn_expansion.h"

#include "engine/anim/tween/tweens.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect.h"

namespace varnex::Main::Competition {

void CompeTopBtnExpansion::Describe(Schema<CompeTopBtnExpansion>& schema) {
  schema.VARNEX_FIELD(m_btnExpansion);
  schema.VARNEX_FIELD(m_rectTabRoot);
  schema.VARNEX_FIELD(m_twValueHeight);
  schema.VARNEX_FIELD(m_twRotIcon);
}

void CompeTopBtnExpansion::OnStart() {
  if (m_rectTabRoot) m_rectTabRootSizeDelta = m_rectTabRoot->Size();
  if (m_btnExpansion) m_btnExpansion->Clicked().Subscribe(this, [this] { OnClick(); });
  if (!m_twValueHeight) return;
  m_defaultTweenDuration = m_twValueHeight->duration;
  m_twValueHeight->SetCurrentValueToStart();
  m_twValueHeight->ValueChanged().Subscribe(this, [this](float height) {
    if (m_rectTabRoot) m_rectTabRoot->SetHeight(height);
  });
  m_twValueHeight->Finished().Subscribe(this, [this] { OnFinished(); });
}

// Starts over from closed without calling either callback, stopping a running tween first so that
// it can't go on moving the area after the reset.
void CompeTopBtnExpansion::Init(std::function<void()> aOnStartExpand,
                                std::function<void()> aOnFinishedExpand) {
  m_onStartExpand = std::move(aOnStartExpand);
  m_onFinishedExpand = std::move(aOnFinishedExpand);
  m_isExpand = false;
  if (m_btnExpansion) m_btnExpansion->SetInteractable(true);
  if (m_twValueHeight) {
    m_twValueHeight->Stop();
    m_twValueHeight->SetFactor(0);
    m_twValueHeight->SetCurrentValueToStart();
  }
  if (m_twRotIcon) {
    m_twRotIcon->Stop();
    m_twRotIcon->Sample(0);
  }
}

void CompeTopBtnExpansion::Expand(bool aIsExpand, bool aIsImmediate) {
  if (aIsExpand == m_isExpand) return;
  // A duration of 0 lasts for this one movement: OnFinished puts back the length that OnStart
  // saved.
  if (aIsImmediate && m_twValueHeight) m_twValueHeight->duration = 0;
  OnClick();
}

float CompeTopBtnExpansion::MinScrollHeight() const {
  return m_twValueHeight ? m_twValueHeight->from : 0;
}

float CompeTopBtnExpansion::MaxScrollHeight() const {
  return m_twValueHeight ? m_twValueHeight->to : 0;
}

void CompeTopBtnExpansion::OnClick() {
  if (m_btnExpansion) m_btnExpansion->SetInteractable(false);
  if (m_onStartExpand) m_onStartExpand();
  const TweenDirection direction = DirectionOf(!m_isExpand);
  if (m_twValueHeight) m_twValueHeight->Play(direction);
  if (m_twRotIcon) m_twRotIcon->Play(direction);
  // Without a height tween no end would ever be reported, so the movement counts as finished at
  // once; the icon's tween isn't waited for.
  if (!m_twValueHeight) OnFinished();
}

void CompeTopBtnExpansion::OnFinished() {
  if (m_btnExpansion) m_btnExpansion->SetInteractable(true);
  m_isExpand = !m_isExpand;
  if (m_twValueHeight) m_twValueHeight->duration = m_defaultTweenDuration;
  if (m_onFinishedExpand) m_onFinishedExpand();
}

VARNEX_COMPONENT(CompeTopBtnExpansion);

}  // namespace varnex::Main::Competition

#include "battle/results/result_panel.h"

#include "engine/scene/schema.h"

namespace varnex {

void ResultPanel::Describe(Schema<ResultPanel>& schema) {
  schema.VARNEX_FIELD(m_twTarget).Required();
  schema.VARNEX_FIELD(m_twGroupList).Required();
  schema.VARNEX_OPERATION(Open);
  schema.VARNEX_OPERATION(Close);
}
VARNEX_COMPONENT(ResultPanel);

void ResultPanel::OnCreate() {
  m_twGroupList.Initialize();
  m_twGroupList.TweenGroupList.at(kOpen).RegistTweenListEndCallback(this, [this] {
    if (m_windowState == EWindowState::Opening) m_windowState = EWindowState::Open;
  });
  m_twGroupList.TweenGroupList.at(kClose).RegistTweenListEndCallback(this, [this] { Hide(); });
  Hide();
}

void ResultPanel::Open() {
  if (IsOpenOrOpening()) return;
  StartOpening();
  Play(kOpen);
}

void ResultPanel::StartOpening() {
  m_wasOpened = true;
  m_windowState = EWindowState::Opening;
  m_twTarget.SetIsTargetActive(true);
}

void ResultPanel::Close() {
  if (!IsOpenOrOpening()) return;
  m_windowState = EWindowState::Closing;
  Play(kClose);
}

void ResultPanel::CloseAtOnce() {
  m_twGroupList.Initialize();
  Hide();
}

// On a side of the screen that is hidden the tweens wait, and the panel stays opening or closing
// until the side shows; nothing there is seen meanwhile.
void ResultPanel::Play(EOpenCloseIndex group) {
  m_twGroupList.Initialize();
  m_twGroupList.Play(group, true);
}

void ResultPanel::Hide() {
  m_windowState = EWindowState::Close;
  m_twTarget.SetIsTargetActive(false);
}

}  // namespace varnex

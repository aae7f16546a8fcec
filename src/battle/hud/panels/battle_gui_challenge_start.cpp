/*
 * Opens and closes the window with a single battle's challenge, and tells the battle display when
 * it has closed. Open and Close set the state and play a tween list, and the end callbacks
 * registered in OnCreate carry the state on, so OnCreate has to come first.
 */
#include "battle/hud/panels/battle_gui_challenge_start.h"

#include "battle/hud/battle_gui_controller.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"

namespace varnex {

void AcBattleGuiChallengeStart::Describe(Schema<AcBattleGuiChallengeStart>& schema) {
  schema.VARNEX_FIELD(m_twListOpen);
  schema.VARNEX_FIELD(m_twListClose);
  schema.VARNEX_FIELD(m_txtChallenge).Required();
  schema.VARNEX_OPERATION(Close);
}
VARNEX_COMPONENT(AcBattleGuiChallengeStart);

void AcBattleGuiChallengeStart::OnCreate() {
  AcGameUtility::SetIsEnableTweenList(m_twListOpen, false);
  AcGameUtility::SetIsEnableTweenList(m_twListClose, false);
  AcGameUtility::RegistTweenListEndCallback(m_twListOpen, this, [this] {
    // If Close came during the opening, the state is already Closing. Setting it to Open here
    // would make OnClosed drop its notice.
    if (m_state == EState::Opening) m_state = EState::Open;
  });
  AcGameUtility::RegistTweenListEndCallback(m_twListClose, this, [this] { OnClosed(); });
}

void AcBattleGuiChallengeStart::Open() {
  m_state = EState::Opening;
  if (std::string rule = Flow().RuleText(); !rule.empty()) m_txtChallenge->SetText(std::move(rule));
  AcGameUtility::PlayTweenListBegining(m_twListOpen, true);
}

void AcBattleGuiChallengeStart::Close() {
  // It may be closed while it still opens.
  if (m_state != EState::Opening && m_state != EState::Open) return;
  // Set before the tweens play, because OnClosed accepts their end only in this state.
  m_state = EState::Closing;
  AcGameUtility::PlayTweenListBegining(m_twListClose, false);
}

void AcBattleGuiChallengeStart::OnClosed() {
  // Leaving Closing at once means that one closing gives one notice.
  if (m_state != EState::Closing) return;
  m_state = EState::Close;
  AcBattleGuiController::NotifyCloseChallengeStart();
}

}  // namespace varnex

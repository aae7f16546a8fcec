/*
 * Turns one finger's vertical drag into a small state machine that derived controls fill in
 * through virtual hooks. A press enters Select, and the first drag past the threshold picks the
 * skill branch or the down branch. From then on the gesture swings between setup and cancel within
 * that branch and cannot cross to the other. Letting go in a setup state hands over to the release
 * hook, and letting go elsewhere ends the gesture. m_dragTurnY is the mark from which distances
 * are measured.
 */
#include "battle/hud/controls/deck_control.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/hud/battle_gui_utility.h"
#include "battle/hud/controls/battle_gui_deck_card_image.h"
#include "battle/hud/controls/battle_gui_skill_info_window.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/skill_param_growth.h"
#include "battle/presentation/battle_time_scale_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_utility.h"
#include "core/game_enums.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "masterdata/card/card_skill_table.h"

namespace varnex {
namespace {

constexpr float kUpward = 1;
constexpr float kDownward = -1;

}  // namespace

void DeckControl::Describe(Schema<DeckControl>& schema) {
  schema.VARNEX_FIELD(m_btn).Required();
  schema.VARNEX_FIELD(m_cardImage).Required();
}

bool DeckControl::IsInputLocked() {
  // With no player in focus, or none linked to a hero, the answer is false even while time is
  // frozen.
  const Ptr<AcBattlePlayer> player = AcBattlePlayerManager::GetBattlePlayerForcus();
  if (!player || !player->IsHeroControllerLinked()) return false;
  return player->HeroLink()->IsSkillDisabledDebuff() || AcBattleTimeScaleManager::IsFreezeTime() ||
         AcBattleController::IsInputPenalty();
}

bool DeckControl::TakesInput() {
  return AcBattleUtility::IsBattleRunning() && !IsInputLocked() &&
         !AcBattleController::IsReplayOrSpectate();
}

void DeckControl::OnPointerDown(PointerEvent& event) {
  // The first finger owns the control until it lifts or the gesture is cancelled; a second finger
  // is ignored meanwhile.
  if (m_fingerId || !TakesInput() || !AcceptsPress()) return;
  m_fingerId = event.pointerId;
  m_dragTurnY = event.position.y;
  m_cardOperationState = ECardOperationState::Select;
  m_cardImage->PlaySelect();
}

void DeckControl::OnDrag(PointerEvent& event) {
  // An empty m_fingerId equals no pointer id, so drags that follow a cancel are dropped here as
  // well.
  if (m_fingerId != event.pointerId || !TakesInput() || !AcceptsDrag()) return;
  const float y = event.position.y;
  using enum ECardOperationState;
  switch (m_cardOperationState) {
    case Select:
      // In Select the mark stays where the press began. With a threshold of 50 and a press at 200,
      // a drag to 250 does nothing and one to 251 aims.
      if (y - m_dragTurnY > m_threshold) {
        m_dragTurnY = y;
        AimSkill();
      } else if (m_dragTurnY - y > m_threshold && AcceptsDownGesture()) {
        m_dragTurnY = y;
        ReadyDown();
      }
      break;
    case SkillSetup:
      if (!HasTurned(y, kUpward)) break;
      // PutSkillAway leaves the state at None, so SkillCancel must be set after it; otherwise the
      // finger could not aim again.
      PutSkillAway();
      m_cardOperationState = SkillCancel;
      break;
    case SkillCancel:
      if (HasTurned(y, kDownward)) AimSkill();
      break;
    case DownSetup:
      if (!HasTurned(y, kDownward)) break;
      m_cardImage->PlayEquipSetup(false);
      CloseInfo();
      m_cardOperationState = DownCancel;
      break;
    case DownCancel:
      if (HasTurned(y, kUpward)) ReadyDown();
      break;
    default: break;
  }
}

// The mark follows the finger outward and holds still on the way back. With a threshold of 50,
// outward up and the mark at 300, a move to 340 shifts the mark to 340, 300 is only 40 back, and
// 289 is 51 back: that counts as a turn and becomes the new mark.
bool DeckControl::HasTurned(float y, float outward) {
  const float wayBack = (m_dragTurnY - y) * outward;
  const bool hasTurned = wayBack > m_threshold;
  if (wayBack <= 0 || hasTurned) m_dragTurnY = y;
  return hasTurned;
}

void DeckControl::OnPointerUp(PointerEvent& event) {
  if (m_fingerId != event.pointerId) return;
  // If input became locked during the drag, the cancel resets the state to None, so neither
  // release hook below runs.
  if (!TakesInput()) CancelIfUnderWay();
  m_fingerId.reset();
  CloseInfo();
  using enum ECardOperationState;
  if (m_cardOperationState == SkillSetup) return ReleaseSkill();
  if (m_cardOperationState == DownSetup) return ReleaseDown();
  // SkillRunning outlives the finger; the other states left at this point end with the press.
  if (m_cardOperationState != SkillRunning) m_cardOperationState = None;
}

void DeckControl::AimSkill() {
  m_cardImage->PlaySkillSetup(true);
  m_cardOperationState = ECardOperationState::SkillSetup;
  AcBattleGuiSkillInfoWindow::Open(Skill()->SkillParamLink(), false, EAttributeType::None);
  m_isInfoOpen = true;
  AcBattleGuiUtility::OpenSkillRangeOwner(RangeId(), Skill());
  PrepareSkill();
}

void DeckControl::ReadyDown() {
  m_cardImage->PlayEquipSetup(true);
  m_cardOperationState = ECardOperationState::DownSetup;
  OpenDownInfo();
  m_isInfoOpen = true;
}

void DeckControl::PutSkillAway() {
  m_cardImage->PlaySkillSetup(false);
  m_cardOperationState = ECardOperationState::None;
  CloseInfo();
  CloseRange();
  AbortSkill();
}

void DeckControl::CloseInfo() {
  // The flag limits the close to a window that this control opened, and to one close per opening.
  if (std::exchange(m_isInfoOpen, false)) AcBattleGuiSkillInfoWindow::Close();
}

void DeckControl::CloseRange() const {
  AcBattleGuiUtility::CloseSkillRangeOwner(Skill() ? RangeId() : -1, true);
}

void DeckControl::CancelIfUnderWay() {
  using enum ECardOperationState;
  const ECardOperationState state = m_cardOperationState;
  if (state == SkillSetup || state == SkillExec || state == DownSetup) CancelCardSkill();
}

void DeckControl::CancelCardSkill() {
  using enum ECardOperationState;
  // The state is cleared before the clean-up, which works from the saved copy. PutSkillAway closes
  // the window and the range itself, hence the early return.
  const ECardOperationState state = std::exchange(m_cardOperationState, None);
  m_fingerId.reset();
  if (state == SkillSetup || state == SkillExec) return PutSkillAway();
  if (state == DownSetup) m_cardImage->PlayEquipSetup(false);
  CloseInfo();
  CloseRange();
}

}  // namespace varnex

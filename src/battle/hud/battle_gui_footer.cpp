/*
 * Keeps a bit mask of reasons to be out and moves the deck bar only when its direction changes.
 * Scene, camera and stun each own one bit: a slide out sets bits, a slide in clears them, and the
 * bar may return once the mask is zero. Stun is polled from the deck owner on update, while the
 * camera acts through notices. A slide that starts also updates the input stick, and one going out
 * cancels the cards.
 */
#include "battle/hud/battle_gui_footer.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/battle_gui_controller.h"
#include "battle/hud/battle_hud_parts.h"
#include "battle/hud/controls/battle_deck_card_manager.h"
#include "battle/hud/hud_helpers.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_notices.h"
#include "battle/rules/battle_utility.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleGuiFooter::Describe(Schema<AcBattleGuiFooter>& schema) { schema.VARNEX_FIELD(m_bar); }
VARNEX_COMPONENT(AcBattleGuiFooter);

void AcBattleGuiFooter::OnStart() {
  m_bar.Start([this] {
    // BeginSlide refuses the direction the bar already has, so without this reset a state left at
    // SlideIn would keep the bar from moving.
    m_slideState = ESlideState::None;
    SlideIn(SLIDE_OUT_TYPE_SCENE);
  });
  if (IsWatchedBattle()) Object().SetActive(false);
}

void AcBattleGuiFooter::OnUpdate() {
  FollowStun();
  // The offset is not polled while the bar is out, so a new resting height is applied only with
  // the bar in.
  if (IsSlideOut()) return;
  if (const auto y = m_offset.Poll()) m_bar.SetRestingHeight(*y, true);
}

void AcBattleGuiFooter::FollowStun() {
  if (!m_deckOwner || !m_deckOwner->Hero()) return;
  const bool isStunned = m_deckOwner->Hero()->IsStanDebuff();
  // The stun bit doubles as the memory of the last state, so a slide is called only on a change.
  // With camera and stun both set the mask is 12; the end of the stun leaves 4, and the bar stays
  // out.
  if (isStunned == IsSlideOutType(SLIDE_OUT_TYPE_STUN)) return;
  if (isStunned) {
    SlideOut(true, SLIDE_OUT_TYPE_STUN);
  } else {
    SlideIn(SLIDE_OUT_TYPE_STUN);
  }
}

bool AcBattleGuiFooter::BeginSlide(ESlideState direction) {
  if (!m_bar.IsReady() || m_slideState == direction || IsWatchedBattle()) return false;
  m_slideState = direction;
  m_bar.Slide().Play(direction == ESlideState::SlideIn);
  return true;
}

bool AcBattleGuiFooter::SlideIn(int reasons) {
  if (!IsValid()) return false;
  AcBattleGuiFooter& self = *Instance();
  self.RemoveSlideOutType(reasons);
  if (!self.IsSlideOutTypeAllClear() || AcBattleGuiController::IsResultSequenceRunning())
    return false;
  if (!self.BeginSlide(ESlideState::SlideIn)) return false;
  AcBattleUtility::UpdateInputStickVisibleForAi();
  return true;
}

bool AcBattleGuiFooter::SlideOut(bool skipAiCheck, int reasons) {
  if (!IsValid()) return false;
  Instance()->AddSlideOutType(reasons);
  // A second reason for a bar already out ends here, so the cards are not cancelled again and the
  // stick is left alone.
  if (!Instance()->BeginSlide(ESlideState::SlideOut)) return false;
  AcBattleDeckCardManager::CancelCardAll();
  if (skipAiCheck) {
    AcBattleHudParts::HideInputStick();
  } else {
    AcBattleUtility::UpdateInputStickVisibleForAi();
  }
  return true;
}

bool AcBattleGuiFooter::IsSlideOut() {
  return IsValid() && Instance()->m_slideState == ESlideState::SlideOut;
}

void AcBattleGuiFooter::SetDeckOwner(const Ref<AcBattleHeroControl>& hero) {
  if (IsValid()) Instance()->m_deckOwner = hero;
}

bool AcBattleGuiFooter::EndBattle() {
  if (IsValid()) Instance()->m_bar.Send(HudBar::EEvent::EndBattle);
  return IsValid();
}

bool AcBattleGuiFooter::Rematch() {
  if (IsValid()) Instance()->m_bar.Send(HudBar::EEvent::Rematch);
  return IsValid();
}

namespace {

// The footer follows the camera and the hero it shows.
const bool kHearsNotices =
    HearNotice(
        &BattleNotices::deckOwnerChanged,
        [](const Ref<AcBattleHeroControl>& hero) { AcBattleGuiFooter::SetDeckOwner(hero); }) &&
    HearNotice(
        &BattleNotices::cameraHidFooter,
        [] { AcBattleGuiFooter::SlideOut(true, AcBattleGuiFooter::SLIDE_OUT_TYPE_CAMERA); }) &&
    HearNotice(&BattleNotices::cameraShowedFooter,
               [] { AcBattleGuiFooter::SlideIn(AcBattleGuiFooter::SLIDE_OUT_TYPE_CAMERA); }) &&
    HearNotice(&BattleNotices::isFooterSlidOut, [] { return AcBattleGuiFooter::IsSlideOut(); });

}  // namespace

}  // namespace varnex

/*
 * Slides the top bar in and out and applies changes of its offset to the resting height. The last
 * direction asked of a ready bar is kept in m_isIn, which goes along with each new height.
 */
#include "battle/hud/battle_gui_header.h"

#include "assets/ui/ui_tween_group.h"
#include "battle/hud/hud_helpers.h"
#include "battle/rules/battle_flow.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleGuiHeader::Describe(Schema<AcBattleGuiHeader>& schema) { schema.VARNEX_FIELD(m_bar); }
VARNEX_COMPONENT(AcBattleGuiHeader);

bool AcBattleGuiHeader::SlideIn() {
  if (!IsValid() || !Instance()->m_bar.IsReady()) return false;
  Instance()->m_isIn = true;
  const AcUiTweenGroup& slide = Instance()->m_bar.Slide();
  // The result is the tween group's own, and m_isIn is already true even when it is false.
  return IsWatchedBattle() ? slide.PlaySkip(true) : slide.Play(true);
}

bool AcBattleGuiHeader::SlideOut() {
  if (!IsValid() || !Instance()->m_bar.IsReady()) return false;
  Instance()->m_isIn = false;
  return Instance()->m_bar.Slide().Play(false);
}

bool AcBattleGuiHeader::EndBattle() {
  if (IsValid()) Instance()->m_bar.Send(HudBar::EEvent::EndBattle);
  return IsValid();
}

bool AcBattleGuiHeader::Rematch() {
  if (IsValid()) Instance()->m_bar.Send(HudBar::EEvent::Rematch);
  return IsValid();
}

void AcBattleGuiHeader::OnUpdate() {
  if (const auto y = m_offset.Poll()) m_bar.SetRestingHeight(*y, m_isIn);
}

}  // namespace varnex

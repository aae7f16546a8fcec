/*
 * Drives the hint beside the stick and the player camera's buttons. Showing a hint words the dash
 * label when that is the one wanted, switches the object on, leaves one list entry visible and
 * plays the tween. For the camera, the press and release handlers only set a flag and a timer; the
 * frame update turns those into overhead-camera calls, one per change, while the turn buttons act
 * at once.
 */
#include "battle/hud/controls/battle_varnex.h"

#include "assets/ui/tween_list.h"
#include "battle/actions/hero_real.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hud/hud_helpers.h"
#include "battle/players/battle_param.h"
#include "battle/players/battle_player.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "core/time/game_timer.h"
#include "engine/anim/tween/tween.h"
#include "engine/base/format.h"
#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/text/text_table.h"

namespace varnex {
namespace {

constexpr float kOverheadHoldSeconds = 0.5f;

// What a long press does for the player's hero: a sprinter dashes, and every other hero holds its
// own action, which a battle names and a lounge, where nobody fights, does not.
std::string HoldHint() {
  // Each link of this chain may be missing, and one gap leaves the action empty. The dash wording
  // is therefore also the answer while there is no hero yet.
  const Ref<AcBattleHeroControl> hero = AcBattleController::GetManualPlayer();
  const Ptr<AcBattlePlayer> player = hero ? hero->BattlePlayer() : nullptr;
  const Ptr<AcBattleHeroReal> real = player ? player->BattleHeroReal() : nullptr;
  const Ptr<AcHeroReal> links = real ? real->HeroRealLink() : nullptr;
  const AcHeroReal::SkillRecord action = links ? links->HeroActionRecordLink() : nullptr;
  if (!action) return AcMasterDataText::GetText(TEXT_ID_BATTLE("TX_BATTLE_UI_HINT_DASH"));
  if (AcBattleController::IsLobby())
    return AcMasterDataText::GetText(TEXT_ID_BATTLE("TX_BATTLE_UI_HINT_LOUNGE_ACTION"));
  return Format(AcMasterDataText::GetText(TEXT_ID_BATTLE("TX_BATTLE_UI_HINT_ACTION")),
                action->Name());
}

}  // namespace

void AcBattleVarnexOperation::Describe(Schema<AcBattleVarnexOperation>& schema) {
  schema.VARNEX_FIELD(m_TextList);
  schema.VARNEX_FIELD(m_showTweener);
}
VARNEX_COMPONENT(AcBattleVarnexOperation);

void AcBattleVarnexOperation::HideText() {
  m_curDispText = TextID::Hide;
  HudHelpers::Show(this, false);
}

void AcBattleVarnexOperation::ShowText(TextID id) {
  // A repeated request ends here, so the tween does not restart and the label keeps the wording it
  // got when the hint came up.
  if (m_curDispText == id) return;
  if (id == TextID::Dash && !m_TextList.empty() && m_TextList.front()) {
    if (auto* label = m_TextList.front()->GetComponentInChildren<UiText>()) {
      label->SetText(HoldHint());
    }
  }
  Object().SetActive(true);
  ChangeText(id);
  AcGameUtility::PlayTweenBegining(m_showTweener, true);
}

void AcBattleVarnexOperation::ChangeText(TextID id) {
  m_curDispText = id;
  // The enum value doubles as the list index: Dash shows entry 0, Capture entry 1, and Hide, being
  // -1, matches no entry.
  for (int i = 0; i < std::ssize(m_TextList); ++i)
    HudHelpers::Show(m_TextList[i], i == static_cast<int>(id));
}

void AcBattleVarnex::Describe(Schema<AcBattleVarnex>& schema) {
  schema.VARNEX_OPERATION(OnPressZoom);
  schema.VARNEX_OPERATION(OnReleaseZoom);
  schema.VARNEX_OPERATION(OnClickTurnLeft);
  schema.VARNEX_OPERATION(OnClickTurnRight);
}
VARNEX_COMPONENT(AcBattleVarnex);

void AcBattleVarnex::OnReleaseZoom() {
  m_isPressZoom = false;
  // Clearing the time is what ends the overhead view: the next OnUpdate finds 0 below the limit
  // and makes the release call.
  m_pressZoomTimer = 0;
}

// A positive angle turns the heading from +z towards +x, which the camera sees as a turn to the
// right.
void AcBattleVarnex::OnClickTurnLeft() {
  AcBattleController::RotatePlayerCamera(-AcBattleParam::Instance()->VARNEX_BUTTON_ROTATE);
}

void AcBattleVarnex::OnClickTurnRight() {
  AcBattleController::RotatePlayerCamera(AcBattleParam::Instance()->VARNEX_BUTTON_ROTATE);
}

void AcBattleVarnex::OnUpdate() {
  if (m_isPressZoom) m_pressZoomTimer += AcGameTimer::System().deltaTime();
  const bool isHeld = m_pressZoomTimer > kOverheadHoldSeconds;
  // The exchange stores the new state and yields the old one, so only a change gets past. Frames
  // at 0.48, 0.51 and 0.54 seconds give one press call, at 0.51; a tap let go at 0.3 gives no call
  // at all.
  if (std::exchange(m_isLongPressZoom, isHeld) == isHeld) return;
  if (isHeld) {
    AcBattleController::OnPressOverheadCameraButton();
  } else {
    AcBattleController::OnReleaseOverheadCameraButton();
  }
}

}  // namespace varnex

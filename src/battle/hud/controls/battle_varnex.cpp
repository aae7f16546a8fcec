#include "battle/hud/controls/battle_varnex.h"

#include "assets/ui/tween_list.h"
#include "battle/hud/hud_helpers.h"
#include "battle/players/battle_param.h"
#include "battle/rules/battle_controller.h"
#include "core/time/game_timer.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

constexpr float kOverheadHoldSeconds = 0.5f;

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
  if (m_curDispText == id) return;
  Object().SetActive(true);
  ChangeText(id);
  AcGameUtility::PlayTweenBegining(m_showTweener, true);
}

void AcBattleVarnexOperation::ChangeText(TextID id) {
  m_curDispText = id;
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
  if (std::exchange(m_isLongPressZoom, isHeld) == isHeld) return;
  if (isHeld) {
    AcBattleController::OnPressOverheadCameraButton();
  } else {
    AcBattleController::OnReleaseOverheadCameraButton();
  }
}

}  // namespace varnex

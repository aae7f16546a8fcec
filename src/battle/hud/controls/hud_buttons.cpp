/*
 * Handles the battle HUD's menu, auto-play and tutorial skip buttons. The menu button closes the
 * chat as it opens the settings window, then polls that window to learn when the chat triggers may
 * return. The auto-play button switches the hero's control first and brings stick, input and
 * picture into line afterwards.
 */
#include "battle/hud/controls/hud_buttons.h"

#include "app/settings/config_menue_window.h"
#include "assets/ui/ui_image.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hud/battle_gui_footer.h"
#include "battle/hud/battle_hud_parts.h"
#include "battle/hud/controls/battle_back_key.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_utility.h"
#include "battle/rules/chat_notices.h"
#include "common/tutorial_director.h"
#include "core/app.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"

namespace varnex {

void AcBattleGuiMenuButton::Describe(Schema<AcBattleGuiMenuButton>& schema) {
  schema.VARNEX_OPERATION(OnButtonMenu);
}
VARNEX_COMPONENT(AcBattleGuiMenuButton);

void AcBattleGuiMenuButton::OnStart() {
  if (AcBattleController::IsTutorial()) Object().SetActive(false);
}

void AcBattleGuiMenuButton::OnButtonMenu() {
  AcConfigMenueWindow::Open();
  RaiseNotice<ChatClosed>();
  m_isOpen = true;
}

void AcBattleGuiMenuButton::OnUpdate() {
  // The first frame without the window raises the notice and clears the flag, so it goes out once
  // per opening. In other frames the back key is served, also while the window is up.
  if (m_isOpen && !AcConfigMenueWindow::IsOpen()) {
    RaiseNotice<ChatTriggersShown>();
    m_isOpen = false;
  } else if (auto* gear = GetComponent<UiButton>()) {
    BattleBackKey::Update(*gear);
  }
}

void AcBattleGuiAiButton::Describe(Schema<AcBattleGuiAiButton>& schema) {
  schema.VARNEX_OPERATION(OnButtonAi);
}
VARNEX_COMPONENT(AcBattleGuiAiButton);

void AcBattleGuiAiButton::OnStart() {
  if (IsWatchedBattle()) Object().SetActive(false);
}

void AcBattleGuiAiButton::OnButtonAi() {
  // When the switch reports false, nothing below runs, so the picture does not flip without it.
  if (!AcBattlePlayerManager::SwitchIsEnableBattleHeroAiMyself()) return;
  // While the footer is slid out, the stick's visibility is left as it is.
  if (!AcBattleGuiFooter::IsSlideOut()) AcBattleUtility::UpdateInputStickVisibleForAi();
  AcBattleHudParts::CancelInput();
  if (AcBattleHeroControl* hero = AcBattleController::GetLocalHeroControl()) {
    // An action or dash held at the moment of the switch is dropped, so it does not carry over to
    // whoever plays the hero next.
    hero->SetIsHeroActionEnabled(false);
    hero->SetIsInputDash(false);
  }
  if (auto* picture = GetComponent<AcUiImageSwitch>()) picture->Switch();
}

void AcBattleGuiTutorialSkipButton::Describe(Schema<AcBattleGuiTutorialSkipButton>& schema) {
  schema.VARNEX_OPERATION(OnButtonSkip);
}
VARNEX_COMPONENT(AcBattleGuiTutorialSkipButton);

void AcBattleGuiTutorialSkipButton::SetIsEnable(bool /*isEnabled*/) {
  if (IsValid()) Instance()->Object().SetActive(false);
}

void AcBattleGuiTutorialSkipButton::OnButtonSkip() { Tutorial().skipBattle(); }

}  // namespace varnex

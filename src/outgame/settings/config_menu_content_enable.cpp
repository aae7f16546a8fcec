/*
 * Switches a settings-menu object on or off according to where the game is now. Apply runs at
 * awake and again at start, and passes the answer of IsVisible to the object's active state. That
 * answer comes from the children first, if the group asks for it, and otherwise from the one flag
 * that matches the home or the running kind of battle. In the lobby the flag is a pair, chosen by
 * whether the user hosts the room.
 */
#include "outgame/settings/config_menu_content_enable.h"

#include "app/game_status.h"
#include "app/settings/config_menu_content.h"
#include "battle/rules/battle_controller.h"
#include "core/scene/lc_utility_scene.h"
#include "engine/scene/schema.h"
#include "outgame/home/main_control.h"

namespace varnex {

void AcConfigMenuContentEnable::IsEnableLobbyProperty::Describe(
    Schema<IsEnableLobbyProperty>& schema) {
  schema.VARNEX_FIELD(host);
  schema.VARNEX_FIELD(guest);
}

// With no game status or no lobby room there is no host to ask about, so the answer is false even
// when both flags are true.
bool AcConfigMenuContentEnable::IsEnableLobbyProperty::IsVisible() const {
  const AcGameStatus* status = AcGameStatus::IsValid() ? AcGameStatus::Instance().Get() : nullptr;
  if (!status || !status->lobbyRoom) return false;
  return status->lobbyRoom->IsHostUser() ? host : guest;
}

void AcConfigMenuContentEnable::Describe(Schema<AcConfigMenuContentEnable>& schema) {
  schema.VARNEX_FIELD(m_isEnableMain);
  schema.VARNEX_FIELD(m_isEnableSingleBattle);
  schema.VARNEX_FIELD(m_isEnableMultiBattle);
  schema.VARNEX_FIELD(m_isEnableReplay);
  schema.VARNEX_FIELD(m_isEnableTrial);
  schema.VARNEX_FIELD(m_isEnableTutorial);
  schema.VARNEX_FIELD(m_isEnableSpectate);
  schema.VARNEX_FIELD(m_isEnableARReplay);
  schema.VARNEX_FIELD(m_isEnableLobby);
  schema.VARNEX_FIELD(m_checkChildContentEnable);
}
VARNEX_COMPONENT(AcConfigMenuContentEnable);

// Also at creation: the menu tells its rows that it opens in the same call that first shows them,
// before their start.
void AcConfigMenuContentEnable::_onAwake() { Apply(); }

void AcConfigMenuContentEnable::_onStart() { Apply(); }

void AcConfigMenuContentEnable::Apply() {
  LcUtility::SetIsSceneObjectActive(&Object(), IsVisible());
}

// A visible child wins over the group's own flags, so a group whose flag is off here still shows
// if one row in it does.
bool AcConfigMenuContentEnable::IsVisible() const {
  if (m_checkChildContentEnable && IsAnyChildVisible()) return true;
  return IsVisibleHere();
}

bool AcConfigMenuContentEnable::IsAnyChildVisible() const {
  for (SceneObject* child : Object().Children()) {
    const auto* marker = child->GetComponent<AcConfigMenuContentEnable>();
    auto* content = child->GetComponent<AcConfigMenuContentBase>();
    if (!marker && !content) continue;
    // A child with both components must pass both tests, and a missing one counts as passed. The
    // marker's own IsVisible may look at its children in turn, so nested groups work.
    if ((!marker || marker->IsVisible()) && (!content || content->IsVisible())) return true;
  }
  return false;
}

bool AcConfigMenuContentEnable::IsVisibleHere() const {
  // The home is tested before the battle controller, so its flag decides alone while MainControl
  // is valid.
  if (Main::MainControl::IsValid()) return m_isEnableMain;
  if (!AcBattleController::IsValid()) return false;
  if (AcBattleController::IsReplay()) return m_isEnableReplay;
  if (AcBattleController::IsTrial()) return m_isEnableTrial;
  if (AcBattleController::IsSingle()) return m_isEnableSingleBattle;
  if (AcBattleController::IsMulti()) return m_isEnableMultiBattle;
  if (AcBattleController::IsTutorial()) return m_isEnableTutorial;
  if (AcBattleController::IsSpectate()) return m_isEnableSpectate;
  if (AcBattleController::IsARReplay()) return m_isEnableARReplay;
  if (AcBattleController::IsLobby()) return m_isEnableLobby.IsVisible();
  return false;
}

}  // namespace varnex

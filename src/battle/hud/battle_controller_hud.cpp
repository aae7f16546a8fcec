/*
 * Passes calls about the stick, the minimap and the challenge panel on to these parts. Most go
 * through Stick, Minimap or ChallengePanel, which look the part up in the current controller, and
 * through IfPresent, so that callers need neither a controller nor a test for a missing part. The
 * set-up methods work on their own controller's fields instead, and those have to be filled by the
 * scene or by FindHudParts first. The minimap set-up also reaches the second map of a replay or a
 * spectated battle.
 */
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/controls/battle_stick_input.h"
#include "battle/hud/markers/battle_minimap.h"
#include "battle/hud/panels/battle_gui_challenge_condition.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_notices.h"
#include "battle/rules/controller/if_present.h"
#include "engine/scene/schema.h"

// The controller's side of the HUD's parts that the battle scene wires into it: the stick, the
// minimaps and the challenge panel of a single battle.
namespace varnex {
namespace {

// Spectators have a second, larger map.
std::vector<AcBattleMinimap*> MapsBeside(AcBattleMinimap* minimap) {
  // Either map may be missing. Nulls are removed once at the end, so callers can loop without a
  // test, and the list is empty if there is no map at all.
  std::vector<AcBattleMinimap*> maps{minimap};
  if (AcBattleController::IsReplayOrSpectate()) maps.push_back(Notices().watchZoomMap.Ask(nullptr));
  std::erase(maps, nullptr);
  return maps;
}

}  // namespace

// Parts named here can be wired by the scene; FindHudParts looks for those that were left empty.
void AcBattleController::DescribeHudParts(Schema<AcBattleController>& schema) {
  schema.VARNEX_FIELD(m_UIMinimap);
  schema.VARNEX_FIELD(m_UIStick);
  schema.VARNEX_FIELD(m_challengeCond);
}

void AcBattleController::FindHudParts() {
  // A part that is already set is kept. Inactive objects are searched too, since a part may be
  // switched off at this point, as EnableMiniMap can do to the minimap.
  if (!m_UIMinimap) m_UIMinimap = FindComponent<AcBattleMinimap>(Inactive::Include);
  if (!m_UIStick) m_UIStick = FindComponent<AcBattleStickInput>(Inactive::Include);
  if (!m_challengeCond) {
    m_challengeCond = FindComponent<AcBattleGuiChallengeCondition>(Inactive::Include);
  }
}

// Goes by the current controller, not by a given one, so the result is empty when there is no
// controller or it has no stick.
Ref<AcBattleStickInput> AcBattleController::Stick() {
  return IfPresent(Current(), &AcBattleController::m_UIStick);
}

Ref<AcBattleMinimap> AcBattleController::Minimap() {
  return IfPresent(Current(), &AcBattleController::m_UIMinimap);
}

Ref<AcBattleGuiChallengeCondition> AcBattleController::ChallengePanel() {
  return IfPresent(Current(), &AcBattleController::m_challengeCond);
}

// Has to run after FindHudParts if the scene left the stick empty, as it does nothing without one.
// It also resets two settings: movement is limited to XZ and dashing is allowed, whatever
// SetIsStickXZOnly or DisableDashInput set before. The flags for all input and for movement are
// left alone.
void AcBattleController::BindStick() {
  if (!m_UIStick) return;
  m_UIStick->SetPivotTransform(GetBattleCameraTransform());
  // The callback is a static function, so it isn't tied to this controller object.
  m_UIStick->SetInputCallback(&OnInputStick);
  m_UIStick->SetIsXZOnly(true);
  m_UIStick->SetIsIgnoreDashInput(false);
}

void AcBattleController::SetIsStickXZOnly(bool isXZOnly) {
  if (m_UIStick) m_UIStick->SetIsXZOnly(isXZOnly);
}

// The stick stores what to ignore, so enabling passes false. All input, dashing and moving have a
// setter each, and a call here changes just its own: EnableStickInput doesn't call the setter that
// DisableDashInput used.
void AcBattleController::EnableStickInput() {
  IfPresent(Stick(), &AcBattleStickInput::SetIsIgnoreInput, false);
}

void AcBattleController::DisableStickInput() {
  IfPresent(Stick(), &AcBattleStickInput::SetIsIgnoreInput, true);
}

void AcBattleController::EnableDashInput() {
  IfPresent(Stick(), &AcBattleStickInput::SetIsIgnoreDashInput, false);
}

void AcBattleController::DisableDashInput() {
  IfPresent(Stick(), &AcBattleStickInput::SetIsIgnoreDashInput, true);
}

void AcBattleController::EnableMoveInput() {
  IfPresent(Stick(), &AcBattleStickInput::SetIsIgnoreMoveInput, false);
}

void AcBattleController::DisableMoveInput() {
  IfPresent(Stick(), &AcBattleStickInput::SetIsIgnoreMoveInput, true);
}

void AcBattleController::EnableStickInputArea() {
  IfPresent(Stick(), &AcBattleStickInput::EnableInputArea, true);
}

void AcBattleController::DisableStickInputArea() {
  IfPresent(Stick(), &AcBattleStickInput::DisableInputArea);
}

void AcBattleController::ShowInputStick() {
  // Show is called for a watcher as well, but with false.
  IfPresent(Stick(), &AcBattleStickInput::Show, !IsReplayOrSpectate());
}

void AcBattleController::HideInputStick() { IfPresent(Stick(), &AcBattleStickInput::Hide); }

void AcBattleController::CancelInput() { IfPresent(Stick(), &AcBattleStickInput::CancelInput); }

bool AcBattleController::IsInputStick() {
  return IfPresent(Stick(), &AcBattleStickInput::IsDragging);
}

bool AcBattleController::IsTouchStick() {
  return IfPresent(Stick(), &AcBattleStickInput::IsPressing);
}

bool AcBattleController::IsLongPressStick() {
  return IfPresent(Stick(), &AcBattleStickInput::IsLongPressing);
}

bool AcBattleController::IsTapStick() { return IfPresent(Stick(), &AcBattleStickInput::IsTapped); }

int AcBattleController::GetStickTouchId() {
  return IfPresent(Stick(), &AcBattleStickInput::TouchId);
}

void AcBattleController::SetIsActiveVarnexTargetAI(bool isActive) {
  IfPresent(Stick(), &AcBattleStickInput::SetIsActiveTargetAI, isActive);
}

bool AcBattleController::IsActiveVarnexTargetAI() {
  return IfPresent(Stick(), &AcBattleStickInput::IsActiveTargetAI);
}

// Works on the minimap component through Show, and IsVisibleMiniMap asks that same component.
// EnableMiniMap switches the whole scene object instead, so the two settings are separate.
void AcBattleController::SetMiniMapVisible(bool isVisible) {
  IfPresent(Minimap(), &AcBattleMinimap::Show, isVisible);
}

bool AcBattleController::IsVisibleMiniMap() {
  return IfPresent(Minimap(), &AcBattleMinimap::IsShow);
}

void AcBattleController::RemoveMinimapIcon(Target object) {
  IfPresent(Minimap(), &AcBattleMinimap::RemoveIcon, object);
}

void AcBattleController::EnableMiniMap(bool isEnabled) {
  if (AcBattleMinimap* minimap = Minimap()) minimap->Object().SetActive(isEnabled);
}

void AcBattleController::SetupOwnMinimapIcon(const Ptr<structure::Player>& info, Hero hero) {
  // A watcher has no hero of their own, so the hero gets an ordinary icon on each map. A player's
  // hero gets the player icon, on the one minimap.
  if (IsReplayOrSpectate()) {
    AddMinimapIcons(info, hero);
  } else if (m_UIMinimap) {
    m_UIMinimap->SetupPlayerIcon(info, hero);
  }
}

void AcBattleController::AddMinimapIcons(const Ptr<structure::Player>& info, Hero hero) {
  for (AcBattleMinimap* map : MapsBeside(m_UIMinimap)) map->AddHeroIcon(info, hero);
}

void AcBattleController::SetupMinimaps(Hero hero, int groupId) {
  for (AcBattleMinimap* map : MapsBeside(m_UIMinimap)) {
    // The hero must have its Hero() by now, as the map is tied to that object and to the battle
    // camera.
    map->SetPivotTransform(hero->Hero()->Object(), GetBattleCameraTransform());
    map->SetupStageIcon(m_StageManager, groupId);
  }
}

// The controller keeps no rule, progress or completion itself. This call and the four below hand
// everything to the panel.
void AcBattleController::SetupGuiSingleChallengeCond(
    const Ptr<const AcMasterDataSingleChallengeRecord>& rule) {
  IfPresent(ChallengePanel(), &AcBattleGuiChallengeCondition::Setup, rule);
}

int AcBattleController::GetGuiSingleChallengeProgress() {
  return IfPresent(ChallengePanel(), &AcBattleGuiChallengeCondition::GetProgress);
}

void AcBattleController::SetGuiSingleChallengeProgress(int progress) {
  IfPresent(ChallengePanel(), &AcBattleGuiChallengeCondition::SetProgress, progress);
}

bool AcBattleController::IsGuiSingleChallengeComplete() {
  return IfPresent(ChallengePanel(), &AcBattleGuiChallengeCondition::IsChallengeComplete);
}

void AcBattleController::SetGuiSingleChallengeComplete() {
  IfPresent(ChallengePanel(), &AcBattleGuiChallengeCondition::SetChallengeComplete);
}

}  // namespace varnex

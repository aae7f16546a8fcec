/*
 * Gives the rest of the battle one access point to the input stick, the minimap and the challenge
 * panel. When a controller is made, FindParts looks the three up and stores them with it; the
 * accessors hand them out only while that controller is there. Most functions forward a single
 * call through IfPresent and hold no state of their own. The world reaches them through notices,
 * and the set-up notice prepares the maps and binds the stick to the camera and the controller's
 * input.
 */
#include "battle/hud/battle_hud_parts.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/controls/battle_stick_input.h"
#include "battle/hud/markers/battle_minimap.h"
#include "battle/hud/panels/battle_gui_challenge_condition.h"
#include "battle/presentation/watch_notices.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_notices.h"
#include "battle/rules/controller/if_present.h"
#include "engine/base/global.h"

namespace varnex {
namespace {

// The parts of the running controller's scene, which come from several prefabs.
struct HudParts {
  Ref<AcBattleController> controller;
  Ref<AcBattleStickInput> stick;
  Ref<AcBattleMinimap> minimap;
  Ref<AcBattleGuiChallengeCondition> challenge;
};

HudParts& Parts() { return Global<HudParts>(); }

template <class T>
Ref<T> OfController(const Ref<T>& part) {
  // Tied to the controller, so a part that outlives its battle is not handed out.
  return Parts().controller ? part : nullptr;
}

// Spectators have a second, larger map.
std::vector<AcBattleMinimap*> MapsBeside(AcBattleMinimap* minimap) {
  // The given map may be null, and so may the spectators' one. Both go in first and the nulls are
  // erased after, so callers get zero to two usable maps and need no check.
  std::vector<AcBattleMinimap*> maps{minimap};
  if (AcBattleController::IsReplayOrSpectate()) maps.push_back(AskNotice<WatchZoomMap>(nullptr));
  std::erase(maps, nullptr);
  return maps;
}

void FindParts(AcBattleController& controller) {
  // The whole record is replaced at once, so nothing of an earlier controller stays behind, and a
  // part that is not found is null. Inactive objects are searched as well, since a part may be
  // switched off at this time. The search is not repeated until the next controller is made, so
  // the parts must be in the scene by then.
  Parts() = {.controller = controller,
             .stick = FindComponent<AcBattleStickInput>(Inactive::Include),
             .minimap = FindComponent<AcBattleMinimap>(Inactive::Include),
             .challenge = FindComponent<AcBattleGuiChallengeCondition>(Inactive::Include)};
}

using Info = const Ptr<structure::Player>&;
using Hero = const Ref<AcBattleHeroControl>&;

void AddMinimapIcons(Info info, Hero hero) {
  for (AcBattleMinimap* map : MapsBeside(AcBattleHudParts::Minimap())) {
    map->AddHeroIcon(info, hero);
  }
}

void SetupOwnMinimapIcon(Info info, Hero hero) {
  // In a replay or as a spectator the own hero is entered like the other heroes, on both maps.
  // Otherwise it gets the player's own icon on the one minimap.
  if (AcBattleController::IsReplayOrSpectate()) {
    AddMinimapIcons(info, hero);
  } else if (AcBattleMinimap* minimap = AcBattleHudParts::Minimap()) {
    minimap->SetupPlayerIcon(info, hero);
  }
}

void SetupMinimaps(Hero hero, int groupId) {
  for (AcBattleMinimap* map : MapsBeside(AcBattleHudParts::Minimap())) {
    // Needs a hero whose body exists already, as neither is checked. The map follows the body and
    // takes its view from the battle camera.
    map->SetPivotTransform(hero->Hero()->Object(), AcBattleController::GetBattleCameraTransform());
    map->SetupStageIcon(AcBattleController::StageManager(), groupId);
  }
}

// The listeners are registered when this constant is initialised, so no set-up call is needed. The
// chain goes on only while each registration gives true.
const bool kHearsTheWorld =
    HearNotice(&BattleNotices::controllerMade, &FindParts) &&
    HearNotice(&BattleNotices::stickShown,
               [](bool isShown) {
                 isShown ? AcBattleHudParts::ShowInputStick() : AcBattleHudParts::HideInputStick();
               }) &&
    HearNotice(&BattleNotices::stickFlatOnly, &AcBattleHudParts::SetIsStickXZOnly) &&
    HearNotice(&BattleNotices::isStickDragged, &AcBattleHudParts::IsInputStick) &&
    HearNotice(&BattleNotices::dashInputEnabled, &AcBattleHudParts::EnableDashInput) &&
    HearNotice(&BattleNotices::stickTargetAiSwitched,
               &AcBattleHudParts::SetIsActiveVarnexTargetAI) &&
    HearNotice(&BattleNotices::ownHeroRegistered, &SetupOwnMinimapIcon) &&
    HearNotice(&BattleNotices::heroRegistered, &AddMinimapIcons) &&
    HearNotice(&BattleNotices::varnexSetUp, [](Hero hero, int groupId) {
      SetupMinimaps(hero, groupId);
      AcBattleHudParts::BindStick();
    });

}  // namespace

Ref<AcBattleStickInput> AcBattleHudParts::Stick() { return OfController(Parts().stick); }

Ref<AcBattleMinimap> AcBattleHudParts::Minimap() { return OfController(Parts().minimap); }

Ref<AcBattleGuiChallengeCondition> AcBattleHudParts::ChallengePanel() {
  return OfController(Parts().challenge);
}

// Besides the camera and the callback this resets two modes: flat input is on and dash input is
// heard again, whatever was set before. Code that wants other modes has to set them after the
// set-up notice.
void AcBattleHudParts::BindStick() {
  AcBattleStickInput* stick = Stick();
  if (!stick) return;
  stick->SetPivotTransform(AcBattleController::GetBattleCameraTransform());
  stick->SetInputCallback(&AcBattleController::OnInputStick);
  stick->SetIsXZOnly(true);
  stick->SetIsIgnoreDashInput(false);
}

void AcBattleHudParts::SetIsStickXZOnly(bool isXZOnly) {
  IfPresent(Stick(), &AcBattleStickInput::SetIsXZOnly, isXZOnly);
}

// The stick stores what to ignore, so enabling passes false. Whole input, dash and move have
// separate setters, and calls are not counted here: one enable is passed on directly, however many
// disables came before.
void AcBattleHudParts::EnableStickInput() {
  IfPresent(Stick(), &AcBattleStickInput::SetIsIgnoreInput, false);
}

void AcBattleHudParts::DisableStickInput() {
  IfPresent(Stick(), &AcBattleStickInput::SetIsIgnoreInput, true);
}

void AcBattleHudParts::EnableDashInput() {
  IfPresent(Stick(), &AcBattleStickInput::SetIsIgnoreDashInput, false);
}

void AcBattleHudParts::DisableDashInput() {
  IfPresent(Stick(), &AcBattleStickInput::SetIsIgnoreDashInput, true);
}

void AcBattleHudParts::EnableMoveInput() {
  IfPresent(Stick(), &AcBattleStickInput::SetIsIgnoreMoveInput, false);
}

void AcBattleHudParts::DisableMoveInput() {
  IfPresent(Stick(), &AcBattleStickInput::SetIsIgnoreMoveInput, true);
}

void AcBattleHudParts::EnableStickInputArea() {
  IfPresent(Stick(), &AcBattleStickInput::EnableInputArea, true);
}

void AcBattleHudParts::DisableStickInputArea() {
  IfPresent(Stick(), &AcBattleStickInput::DisableInputArea);
}

void AcBattleHudParts::ShowInputStick() {
  // Show is called in a replay or for a spectator too, but with false. Callers therefore need not
  // check for a watched battle themselves.
  IfPresent(Stick(), &AcBattleStickInput::Show, !AcBattleController::IsReplayOrSpectate());
}

void AcBattleHudParts::HideInputStick() { IfPresent(Stick(), &AcBattleStickInput::Hide); }

void AcBattleHudParts::CancelInput() { IfPresent(Stick(), &AcBattleStickInput::CancelInput); }

// Dragging, pressing, long press and tap are separate questions to the stick. With no stick the
// answer is the one IfPresent gives for an absent object.
bool AcBattleHudParts::IsInputStick() {
  return IfPresent(Stick(), &AcBattleStickInput::IsDragging);
}

bool AcBattleHudParts::IsTouchStick() {
  return IfPresent(Stick(), &AcBattleStickInput::IsPressing);
}

bool AcBattleHudParts::IsLongPressStick() {
  return IfPresent(Stick(), &AcBattleStickInput::IsLongPressing);
}

bool AcBattleHudParts::IsTapStick() { return IfPresent(Stick(), &AcBattleStickInput::IsTapped); }

int AcBattleHudParts::GetStickTouchId() { return IfPresent(Stick(), &AcBattleStickInput::TouchId); }

void AcBattleHudParts::SetIsActiveVarnexTargetAI(bool isActive) {
  IfPresent(Stick(), &AcBattleStickInput::SetIsActiveTargetAI, isActive);
}

bool AcBattleHudParts::IsActiveVarnexTargetAI() {
  return IfPresent(Stick(), &AcBattleStickInput::IsActiveTargetAI);
}

// This asks the map itself to show or hide, while EnableMiniMap switches its whole scene object on
// or off.
void AcBattleHudParts::SetMiniMapVisible(bool isVisible) {
  IfPresent(Minimap(), &AcBattleMinimap::Show, isVisible);
}

bool AcBattleHudParts::IsVisibleMiniMap() { return IfPresent(Minimap(), &AcBattleMinimap::IsShow); }

void AcBattleHudParts::EnableMiniMap(bool isEnabled) {
  // The stored reference is used, not a new search, so a map switched off here can be switched on
  // again.
  if (AcBattleMinimap* minimap = Minimap()) minimap->Object().SetActive(isEnabled);
}

void AcBattleHudParts::DisableMiniMap() { EnableMiniMap(false); }

void AcBattleHudParts::SetupGuiSingleChallengeCond(
    const Ptr<const AcMasterDataSingleChallengeRecord>& rule) {
  IfPresent(ChallengePanel(), &AcBattleGuiChallengeCondition::Setup, rule);
}

// Progress and completion live in the panel and not here, so they are lost to callers once the
// panel or its controller is gone.
int AcBattleHudParts::GetGuiSingleChallengeProgress() {
  return IfPresent(ChallengePanel(), &AcBattleGuiChallengeCondition::GetProgress);
}

void AcBattleHudParts::SetGuiSingleChallengeProgress(int progress) {
  IfPresent(ChallengePanel(), &AcBattleGuiChallengeCondition::SetProgress, progress);
}

bool AcBattleHudParts::IsGuiSingleChallengeComplete() {
  return IfPresent(ChallengePanel(), &AcBattleGuiChallengeCondition::IsChallengeComplete);
}

void AcBattleHudParts::SetGuiSingleChallengeComplete() {
  IfPresent(ChallengePanel(), &AcBattleGuiChallengeCondition::SetChallengeComplete);
}

}  // namespace varnex

// Where the tutorial finds the controls of the game's screens. The paths are the screens' own
// object paths and must stay in step with their layouts.
#include "battle/hero/battle_hero_control.h"
#include "battle/players/battle_player.h"
#include "battle/rules/battle_controller.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "protocol/structure/player.h"
#include "tutorial/tutorial_manager.h"

namespace varnex {
namespace {

// Finds battle objects and the home's shared buttons for the tutorial. The two groups answer
// differently: the battle getters search at the moment of the call and return a plain pointer,
// which may be null, while the footer and close buttons come as observables. The parts of the
// player's own name plate need the manual player's user id first, since the id is part of the
// plate's object name.
constexpr const char* kFooterButtons = "MainUIRoot/Centor/Buttons/FooterRoot/Buttons/Buttons/";

Observable<Ref<UiButton>> ButtonAt(std::string path) {
  return AcTutorialManager::GetComponentFromObjectNameAsObservable<UiButton>(std::move(path));
}

// A part of the own hero's name plate, by its path below the plate's root.
UiRect* OwnPlatePart(std::string_view below) {
  // Each link of the chain passes null on to the next, so without a hero or a player the single
  // check below ends the lookup.
  const Ref<AcBattleHeroControl> hero = AcBattleController::GetManualPlayer();
  const Ptr<AcBattlePlayer> player = hero ? hero->BattlePlayer() : nullptr;
  const Ptr<structure::Player> info = player ? player->PlayerInfoLink() : nullptr;
  if (!info || !info->user) return nullptr;
  // For user id 7 and "/imgHpWindow/TextLevel01" the path ends in
  // "PlayerName(Clone)7/PlayerNameRoot00/imgHpWindow/TextLevel01". The part below must therefore
  // be empty or start with a slash.
  return AcTutorialManager::GetComponentFromObjectName<UiRect>(fmt::format(
      "UIRoot/PlayerNameRoot/PlayerName(Clone){}/PlayerNameRoot00{}", info->user->userId, below));
}

}  // namespace

UiImage* AcTutorialManager::GetStickSceneObject() {
  return GetComponentFromObjectName<UiImage>("UIRoot/CanvasVarnex/Stick/DragArea/ImageRange");
}

UiRect* AcTutorialManager::GetStickRect() {
  // The rect of the range image is preferred; the drag area around it stands in when the image is
  // not found, and the result is null if neither is.
  if (UiImage* range = GetStickSceneObject()) return &range->OwnRect();
  return GetComponentFromObjectName<UiRect>("UIRoot/CanvasVarnex/Stick/DragArea");
}

UiRect* AcTutorialManager::GetLandNameImage() {
  // The 11 is a fixed part of the object's name, so this finds one particular plate and not the
  // nearest or the current one.
  return GetComponentFromObjectName<UiRect>("UIRoot/PlayerNameRoot/BaseName(Clone)11/BaseNameRoot");
}

UiImage* AcTutorialManager::GetAttackAreaImage() {
  return GetComponentFromObjectName<UiImage>("3dRoot/ShadowRoot/Canvas/ImageAttack");
}

UiRect* AcTutorialManager::GetPlayerLevelTrans() {
  return OwnPlatePart("/imgHpWindow/TextLevel01");
}

// With nothing appended, the path stops at the plate's PlayerNameRoot00.
UiRect* AcTutorialManager::GetPlayerNameTrans() { return OwnPlatePart(""); }

Observable<Ref<UiButton>> AcTutorialManager::GetHomeFooterButtonAsObservable() {
  return ButtonAt(std::string(kFooterButtons) + "ButtonHome");
}

Observable<Ref<UiButton>> AcTutorialManager::GetCardFooterButtonAsObservable() {
  return ButtonAt(std::string(kFooterButtons) + "ButtonCard");
}

Observable<Ref<UiButton>> AcTutorialManager::GetGachaFooterButtonAsObservable() {
  return ButtonAt(std::string(kFooterButtons) + "ButtonGacha");
}

Observable<Ref<UiButton>> AcTutorialManager::GetHeroFooterButton() {
  return ButtonAt(std::string(kFooterButtons) + "ButtonHero");
}

// GetCardGachaResultCloseButtonAsObservable hands out this button too, so a change of path here
// also changes the end of the card draw tour.
Observable<Ref<UiButton>> AcTutorialManager::GetCloseCommonButtonAsObservable() {
  return ButtonAt(
      "MainUIRoot/Centor/Contents/MenuCloseButtons/OneHierarchy/ButtonClose/ButtonClose");
}

}  // namespace varnex

#pragma once

#include "engine/base/ptr.h"
#include "engine/scene/ref.h"

namespace varnex {

class AcBattleGuiChallengeCondition;
class AcBattleMinimap;
class AcBattleStickInput;
struct AcMasterDataSingleChallengeRecord;

// The HUD's parts that the battle works and the modes and lessons switch: the stick, the minimaps
// and the challenge panel of a single battle. They are found in the scene when the battle's
// controller is made, and hear what the world tells them; without a controller, or without the
// part, queries answer false or 0 and commands do nothing.
class AcBattleHudParts {
 public:
  static Ref<AcBattleStickInput> Stick();
  static Ref<AcBattleMinimap> Minimap();
  static Ref<AcBattleGuiChallengeCondition> ChallengePanel();

  // The stick
  static void EnableStickInput();
  static void DisableStickInput();
  static void EnableDashInput();
  static void DisableDashInput();
  static void EnableMoveInput();
  static void DisableMoveInput();
  static void EnableStickInputArea();
  static void DisableStickInputArea();
  static void ShowInputStick();
  static void HideInputStick();
  static void CancelInput();
  static bool IsInputStick();
  static bool IsTouchStick();
  static bool IsLongPressStick();
  static bool IsTapStick();
  static int GetStickTouchId();
  // The stick aims by itself while the own hero is on auto-play.
  static void SetIsActiveVarnexTargetAI(bool isActive);
  static bool IsActiveVarnexTargetAI();
  // Steers the camera's hero, flat or not, and leads the stick's input to the controller.
  static void BindStick();
  static void SetIsStickXZOnly(bool isXZOnly);

  // The minimap
  static void SetMiniMapVisible(bool isVisible);
  static bool IsVisibleMiniMap();
  // Switches the minimap's object itself, where the visibility above only fades it.
  static void EnableMiniMap(bool isEnabled);
  static void DisableMiniMap();

  // The challenge panel of a single battle
  static void SetupGuiSingleChallengeCond(const Ptr<const AcMasterDataSingleChallengeRecord>& rule);
  static int GetGuiSingleChallengeProgress();
  static void SetGuiSingleChallengeProgress(int progress);
  static bool IsGuiSingleChallengeComplete();
  static void SetGuiSingleChallengeComplete();
};

}  // namespace varnex

#pragma once

#include "battle/rules/battle_types.h"

namespace varnex {

struct CameraAutoSwitchPointInfo;

// Decides, every few seconds, whether another hero deserves the spectator's camera.
class CameraAutoSwitch {
 public:
  // The values of AcConfigParam::CameraAutoSwitching.
  enum class Setting { OFF, ON, BLUE, RED };

  void LoadTunables();
  // A hero was chosen in this frame, which a better score must not undo at once.
  void NoteSelection() { m_isCameraSwitch = true; }
  // Call it every frame, with blue's players first. Gives the one to switch to, if any.
  Ptr<AcBattlePlayer> Update(const BattlePlayerList& players, const Ptr<AcBattlePlayer>& watched);

 private:
  Ptr<AcBattlePlayer> Choose(Setting setting, const BattlePlayerList& players,
                             const Ptr<AcBattlePlayer>& watched) const;
  CameraAutoSwitchPointInfo _calcCameraSwitchPoint(const AcBattlePlayer& player,
                                                   const BattlePlayerList& players) const;
  int CapturePoints(const AcBattlePlayer& player) const;

  float CAMERA_INTERVAL = 5;
  float CAMERA_POINT_DIST = 100;
  float CAMERA_POINT_CAPTURE_AREA = 100;
  float CAMERA_POINT_TARGETED = 10;
  float CAMERA_POINT_IN_ENEMY_AREA = 5;
  float CAMERA_POINT_UNFAVORABLE = 5;
  float CAMERA_IGNORE_INTERVAL = 10;

  float m_cameraUpdateTimer = 0;
  float m_cameraIgnoreSwitchTimer = 0;
  bool m_isCameraSwitch = false;
};

}  // namespace varnex

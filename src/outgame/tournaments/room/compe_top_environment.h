#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/reactive/observable.h"
#include "engine/render/lighting.h"
#include "engine/scene/component.h"
#include "protocol/fwd.h"

namespace varnex {
class ClipPlayer;
}  // namespace varnex

namespace varnex::Main::Competition {

// Carries the home camera to the tournament stage and back. Opening the room flies the main
// camera there, hangs it on the stage's rig, which animates it and its field of view, and gives
// the home world the tournament's colours; leaving gives the camera and the look back.
class CompeTopEnvironment final : public Component {
 public:
  static constexpr const char* CAMERA_ANIMATION_NAME_IN_FROM_HOME =
      "ch_cam_anim_menu_default_to_compe00";
  static constexpr const char* CAMERA_ANIMATION_NAME_OUT_FROM_HOME =
      "ch_cam_anim_menu_compe_to_default00";
  static constexpr const char* CAMERA_ANIMATION_NAME_IN_FROM_OTHER =
      "ch_cam_anim_menu_gacha_to_compe00";
  static constexpr const char* CAMERA_ANIMATION_NAME_OUT_FROM_OTHER =
      "ch_cam_anim_menu_compe_to_gacha00";
  static constexpr const char* CAMERA_ANIMATION_NAME_MAIN_LOOP = "st_cam_anim_home_compe00";
  static constexpr const char* CAMERA_ANIMATION_NAME_WIN_BLUE = "st_cam_anim_home_compe01";
  static constexpr const char* CAMERA_ANIMATION_NAME_WIN_RED = "st_cam_anim_home_compe02";

  static void Describe(Schema<CompeTopEnvironment>& schema);

  // Emits once the camera hangs on the stage's rig.
  Observable<Unit> Init();
  // Whichever team it names, the stage camera goes back to its idle loop.
  void PlayCameraLoop(common::CompetitionTeam aLookAtTeam);
  void PlayCameraWinBlue() { PlayWin(CAMERA_ANIMATION_NAME_WIN_BLUE, 0); }
  void PlayCameraWinRed() { PlayWin(CAMERA_ANIMATION_NAME_WIN_RED, 0); }
  void PlayCameraWinBlueFinish() { PlayWin(CAMERA_ANIMATION_NAME_WIN_BLUE, 1); }
  void PlayCameraWinRedFinish() { PlayWin(CAMERA_ANIMATION_NAME_WIN_RED, 1); }
  void Pause();
  void Resume();
  void PlayBackCameraAnimation();
  void Revert();

  bool IsInitialized() const { return m_isInitialized; }
  const std::string& CurrentCameraAnimationName() const { return m_currentCameraAnimationName; }

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  Routine FlyIn();
  Observable<Unit> EnsureClip(Ref<ClipPlayer> player, std::string name);
  void PlayStageClip(const std::string& name);
  void PlayWin(const char* name, float normalizedTime);
  SceneObject* CameraObject() const;

  Color m_bgColor{0.05f, 0.06f, 0.14f, 1};
  Color m_fogColor{0.09f, 0.1f, 0.24f, 1};
  float m_fogStartDistance = 12;
  float m_fogEndDistance = 40;
  Ref<ClipPlayer> m_mainCameraAnimation;
  float m_cameraPauseTime = 0;
  bool m_isFromHomeView = false;
  bool m_isInitialized = false;
  std::string m_currentCameraAnimationName;
  Ref<SceneObject> m_backupCameraParent;
  Vec3 m_backupCameraAngle{0};
  Color m_backupBgColor;
  Color m_backupFogColor;
  float m_backupFogStartDistance = 0;
  float m_backupFogEndDistance = 0;
  float m_backupFieldOfView = 0;
  // The fog's own mode: the room's fog is linear.
  FogMode m_backupFogMode = FogMode::ExponentialSquared;
};

}  // namespace varnex::Main::Competition

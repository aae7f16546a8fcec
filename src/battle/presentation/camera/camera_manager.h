#pragma once

#include "battle/rules/battle_types.h"
#include "engine/scene/component.h"

namespace varnex {

class AcARCamera;
class AcPlayerCamera;
class AcStageLiveCameraSetting;
class Camera;
class Clip;

// Decides which camera drives the view, and carries the camera rig along with its targets.
// TODO(battle/presentation): all but the player camera; camera clips; gliding; drag input.
class AcCameraManager : public Component {
 public:
  using Node = const Ref<SceneObject>&;

  static void Describe(Schema<AcCameraManager>& schema);
  void OnLateUpdate() override;

  EBattleCameraMode CameraMode() const { return m_cameraMode; }
  void SetCameraMode(EBattleCameraMode mode) { m_cameraMode = mode; }
  Ref<Camera> Camera2d() const { return nullptr; }
  Ref<AcARCamera> GetArCamera() const { return nullptr; }

  // The player camera
  const Ref<AcPlayerCamera>& PlayerCamera() const { return m_PlayerCamera; }
  const Ref<SceneObject>& PlayerOwner() const { return m_owner; }
  const Ref<SceneObject>& TargetTrans1() const { return m_target1; }
  const Ref<SceneObject>& TargetTrans2() const { return m_target2; }
  void SetPlayerCamera() { m_cameraMode = EBattleCameraMode::Player; }
  void SetPlayerCamera(Node owner, Node target1, Node target2);
  void SetPlayerCameraParam(const CameraRecordPtr& record, AcBattleHeroControl* hero);
  void ResetPos();
  void EnablePositionInterpolation(float rate) {}
  void DisablePositionInterpolation() {}
  void SetReserveAnimetionClip(Ptr<Clip> clip) {}
  void PlayPlayerCameraAnimation(const Ptr<Clip>& clip, AcBattleHeroControl* hero,
                                 const Ptr<Clip>& eventClip, float beginTime) {}
  void StopPlayerCameraAnimation() {}

  // The cut-in camera
  Ref<SceneObject> CutinOwner() const { return nullptr; }
  void SetCutinCamera(Node owner, Node target1, Node target2) {}
  void SetCutinCameraParam(const CameraRecordPtr& record) {}
  void ResetCutinCameraParam() {}
  void PlayCutinCameraAnimation(const Ptr<Clip>& clip) {}
  void StopCutinCameraAnimation() {}
  void EndCutinCamera() {}

  // The other cameras
  void SetOverheadCamera(Node target, int groupId) {}
  void SetARCamera(int groupId) {}
  void SetFreeCamera() {}
  void SetTutorialCamera(Node target, float fov, float posInter, float rotInter, float fovInter,
                         float anchorPosInter) {}
  void SetLiveCamera(Node target, const Ref<AcStageLiveCameraSetting>& setting, const Vec3& offset,
                     bool isEnableInter) {}
  void OnInputStick(const Vec3& direction, bool isDash, int rotation) {}

 private:
  Ref<AcPlayerCamera> m_PlayerCamera;
  Ref<SceneObject> m_PlayerCameraPivotTrans;
  Ref<SceneObject> m_owner;
  Ref<SceneObject> m_target1;
  Ref<SceneObject> m_target2;
  EBattleCameraMode m_cameraMode = EBattleCameraMode::None;
};

}  // namespace varnex

#pragma once

#include <utility>
#include <vector>

#include "battle/rules/battle_types.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace varnex {

class AcBattleObject;
class AcARCamera;
class AcCutinPlayerCamera;
class AcFreeCamera;
class AcLiveCamera;
class AcOverheadCamera;
class AcPlayerCamera;
class AcPlayerCameraBase;
class AcStageLiveCameraSetting;
class AcTutorialCamera;
class Camera;
class Clip;
class ClipPlayer;
struct PointerEvent;

// Decides which camera drives the view. It carries two rigs along with their targets: the main one,
// and a small one for the cut-in of a hero skill. What concerns the player camera alone is asked of
// PlayerCamera().
class AcCameraManager final : public Component {
 public:
  using Node = const Ref<SceneObject>&;

  static void Describe(Schema<AcCameraManager>& schema);

  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  EBattleCameraMode CameraMode() const { return m_cameraMode; }
  void SetCameraMode(EBattleCameraMode mode) { m_cameraMode = mode; }
  bool IsOverheadCamera() const;
  bool IsLiveCamera() const;
  Vec3 CameraPosition() const;
  Vec3 CameraUpVector() const;
  const Ref<Camera>& Camera2d() const { return m_Camera2D; }
  const Ref<AcARCamera>& GetArCamera() const { return m_ARCamera; }

  // The player camera. With two targets it frames their midpoint.
  const Ref<AcPlayerCamera>& PlayerCamera() const { return m_PlayerCamera; }
  const Ref<SceneObject>& PlayerOwner() const { return m_playerTarget.owner; }
  const Ref<SceneObject>& TargetTrans1() const { return m_playerTarget.target1; }
  const Ref<SceneObject>& TargetTrans2() const { return m_playerTarget.target2; }
  void SetPlayerCamera();
  void SetPlayerCamera(Node owner, Node target1, Node target2);
  void SetPlayerCameraParam(const CameraRecordPtr& record, AcBattleHeroControl* hero);
  void ResetPos();
  // Only while the rig follows its targets.
  void EnablePositionInterpolation(float rate);
  void DisablePositionInterpolation();
  // Played with the next record that comes with a hero.
  void SetReserveAnimetionClip(Ptr<Clip> clip) { ReserveAnimetionClip = std::move(clip); }
  void PlayPlayerCameraAnimation(const Ptr<Clip>& clip, AcBattleHeroControl* hero,
                                 const Ptr<Clip>& eventClip, float beginTime);
  void StopPlayerCameraAnimation();

  // The cut-in camera
  const Ref<AcCutinPlayerCamera>& CutinCamera() const { return m_CutinCamera; }
  const Ref<SceneObject>& CutinOwner() const { return m_cutinTarget.owner; }
  const Ref<SceneObject>& CutinTargetTrans1() const { return m_cutinTarget.target1; }
  const Ref<SceneObject>& CutinTargetTrans2() const { return m_cutinTarget.target2; }
  void SetCutinCamera(Node owner, Node target1, Node target2);
  void SetCutinCameraParam(const CameraRecordPtr& record);
  void ResetCutinCameraParam();
  void PlayCutinCameraAnimation(const Ptr<Clip>& clip);
  void StopCutinCameraAnimation();
  void EndCutinCamera();

  // The other cameras
  void SetOverheadCamera(Node target, int groupId);
  void SetARCamera(int groupId);
  void SetFreeCamera();
  void SetTutorialCamera(Node target, float fov, float posInter, float rotInter, float fovInter,
                         float anchorPosInter);
  void SetLiveCamera(const Ref<AcBattleObject>& target,
                     const Ref<AcStageLiveCameraSetting>& setting, const Vec3& offset,
                     bool isEnableInter);
  void SetLiveCameraLookOffset(const Vec3& offset);

  // Input, for whichever camera takes it
  void OnBeginDrag(PointerEvent& event);
  void OnDragging(PointerEvent& event);
  void OnEndDrag(PointerEvent& event);
  void OnInputFlipDown();
  void OnInputStick(const Vec3& direction, bool isDash, int rotation);

 private:
  // How a rig's root is placed. An "Inter" one glides, and then becomes the plain one.
  enum class Anchor {
    None,
    World,
    WorldInter,
    Target,
    TargetInter,
    Overhead,
    OverheadInter,
    FreeCamera,
    LiveCamera
  };

  struct CameraInfo {
    Vec3 TargetPoint() const;
    bool FollowsTarget() const { return anchor == Anchor::Target || anchor == Anchor::TargetInter; }
    bool MovesOwnPivot() const {
      return anchor == Anchor::FreeCamera || anchor == Anchor::LiveCamera;
    }

    Anchor anchor = Anchor::None;
    Ref<SceneObject> owner;
    Ref<SceneObject> target1;
    Ref<SceneObject> target2;
    Ref<SceneObject> root;
    Ref<ClipPlayer> animation;
    Ref<AcPlayerCameraBase> camera;
    bool isPlayAnimation = false;
    bool isIgnoreAnimation = false;
    Vec3 preTargetPivotPos = kZero;
    // The first target is a hero fallen through a hole, whose fall the root is held above.
    bool isAboveFall = false;
  };

  void LeavePlayerCamera(EBattleCameraMode mode, Anchor anchor);
  void EnableOnly(EBattleCameraMode mode);
  void MoveRootKeepingView(const Vec3& position) const;
  void SetAnchorTargetInter(CameraInfo& info, float rate);
  void PlaceRoot(CameraInfo& info);
  void Glide(CameraInfo& info, const Vec3& goal, Anchor arrived) const;
  static void WatchAnimation(CameraInfo& info);
  void FilmCutinHeroAlone(SceneObject& hero);
  void KeepCutinHeroFilmed() const;
  void ReleaseCutinHero();
  static void StartCameraAnimation(CameraInfo& info, const Ptr<Clip>& clip, float beginTime);
  static void StopCameraAnimation(CameraInfo& info);

  Ref<AcPlayerCamera> m_PlayerCamera;
  Ref<SceneObject> m_PlayerCameraPivotTrans;
  Ref<ClipPlayer> m_PlayerCameraAnimation;
  Ref<AcOverheadCamera> m_OverheadCamera;
  Ref<AcCutinPlayerCamera> m_CutinCamera;
  Ref<SceneObject> m_CutinCameraPivotTrans;
  Ref<ClipPlayer> m_CutinCameraAnimation;
  Ref<AcFreeCamera> m_FreeCamera;
  Ref<SceneObject> m_FreeCameraBodyTrans;
  Ref<AcTutorialCamera> m_TutorialCamera;
  Ref<AcLiveCamera> m_LiveCamera;
  Ref<AcARCamera> m_ARCamera;
  Ref<Camera> m_Camera;
  Ref<Camera> m_Camera2D;
  CameraInfo m_playerTarget;
  CameraInfo m_cutinTarget;
  // The parts of the cut-in's hero that its camera films, with the layers that they had.
  std::vector<std::pair<Ref<SceneObject>, int>> m_cutinHeroParts;
  Ref<SceneObject> m_lastPlayerOwner;
  Vec3 m_OverheadPos = kZero;
  float m_interPos = 1;
  EBattleCameraMode m_cameraMode = EBattleCameraMode::None;
  Ptr<Clip> ReserveAnimetionClip;
};

}  // namespace varnex

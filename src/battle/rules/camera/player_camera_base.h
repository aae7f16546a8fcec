#pragma once

#include <optional>

#include "battle/rules/battle_types.h"
#include "battle/rules/camera/camera_base.h"

namespace varnex {

class AcCameraShake;
class ClipPlayer;
class JitterMotion;
class MayaCameraConverter;
struct ClipState;
struct PointerEvent;

// Stays behind a target as a camera record says. The director places the rig's root at the target;
// this places the pivot relative to that root. Scenery between it and the target does not push it
// in before the scenery; it goes on into it, and sees the target through it, unless that would
// bring it close to the target, as a wall at the target's back would.
class AcPlayerCameraBase : public AcLateUpdateCamera {
 public:
  // Who decides the heading. Normal: the user. Follow: the hero, until the user drags. Fix: the
  // hero. FixDrag: the hero while the stick is held. HalfFix: the hero, except during a drag.
  // Animation: a clip.
  enum class Mode { Normal, Follow, Fix, FixDrag, HalfFix, Animation };

  static void Describe(Schema<AcPlayerCameraBase>& schema);
  static Mode ConvertCameraResetToMode(int reset);
  // Where a camera that follows the object looks: the object, or for a hero that has fallen more
  // than a floor's depth under the ground it last stood on, through a hole in the stage, the
  // point above it at that ground's height.
  static Vec3 FollowedPosition(const SceneObject& target);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void FollowTarget() override;
  void SetTarget(const Ref<SceneObject>& target) override;

  // Null is ignored.
  virtual void SetCameraParam(CameraRecordPtr record);
  const CameraRecordPtr& GetCameraParam() const { return m_cameraParam; }
  void RevertPreCameraParam() { SetCameraParam(m_preCameraParam); }
  float GetPosInt() const;
  // Jumps to the record's pose behind the target.
  void ResetPos();

  // Steering
  Quat GetTargetRotation() const { return m_TargetRotation; }
  void SetTargetRotation(const Quat& rotation) { m_TargetRotation = rotation; }
  void LookDir(const Vec3& direction, bool doInterpolation);
  void RotateCamera(float degrees);
  // Turns the followed object itself.
  void LookAtTargetPlayerCameraImmediate(const Ref<SceneObject>& point);
  // Lasts until the time is up, the record changes or the game ends.
  void SetForceLook(const Vec3& from, const Vec3& to, float duration, float interpolation,
                    bool endCameraWarp);
  bool CanDrag() const;
  void OnBeginDrag(const PointerEvent&) { m_isDragging = true; }
  void OnDragging(const PointerEvent& event);
  void OnEndDrag(const PointerEvent&) { m_isDragging = false; }
  void OnInputFlipDown() { m_trgFlipDown = true; }

  // Camera clips. One that is bound to a hero runs at that hero's speed.
  const Ref<SceneObject>& AnimationTransform() const { return m_AnimTrans; }
  // The clip that moves the animation transform now, while one bound to a hero plays.
  const Ptr<ClipState>& PlayingClip() const { return m_playingAnimationState; }
  void PlayCameraAnimation(AcBattleHeroControl* hero, const ClipPlayer* player,
                           std::string_view clipName);
  void SetAnimationTimeSclae(AcBattleHeroControl* hero, const ClipPlayer* player,
                             std::string_view clipName);
  void ExitCameraAnimation();
  // Holds the pose in which a clip ended.
  void SetAnimationLastPos(const SceneObject& animated);
  void SetAnimationLastPos(const Vec3& position, const Quat& rotation);
  bool IsMayaCameraAnimation() const {
    return m_isMayaCameraAnimation && m_mode == Mode::Animation;
  }

  // Shakes
  const Ref<JitterMotion>& GetJitterMotion() const { return m_shaker; }
  void PlayHit();
  void PlayDamage();
  void PlayCameraShake(float delay, float duration, float fadeOutDuration, float power,
                       bool isAutoDeath);
  void DestroyCameraShake(const Ref<AcCameraShake>& shake);
  void DestroyCameraShakeAll();
  void RevertCameraJitterMotionShakeDefaultParam();

 protected:
  CameraRecordPtr m_cameraParam;
  bool m_isAnimationLastPos = false;
  // Whether the stage's scenery can hide the target from this camera, which then keeps it in sight.
  bool m_isHiddenByScenery = true;

 private:
  struct ForceLook {
    Vec3 from;
    Vec3 to;
    float secondsLeft;
    float interpolation;
    bool endCameraWarp;
    CameraRecordPtr record;
  };

  Vec3 Offset() const;
  Quat OffsetRotation() const { return LookRotation(Normalize(Offset())); }
  // The pivot's rotation once it has settled.
  Quat ViewRotation() const;
  Quat TargetFacing() const;
  void SnapToHeading();
  void SetClipPlanes(float near, float far);
  void UpdateFov(float dt);
  void UpdateRoll(float dt);
  void UpdateOrbit(float dt);
  void KeepTargetInSightOnReturn();
  void SeeThroughScenery();
  // Whether the stage's drawn solids leave some of the head about `head` in sight from `eye`.
  static bool IsHeadInSight(Vec3 eye, Vec3 head);
  // How far along `way` from `eye` the first of the stage's drawn solids lies, within its length.
  static std::optional<float> FirstSolid(Vec3 eye, Vec3 way);
  // Moves the near clip plane up to a little before the hero's middle.
  void DrawNothingBefore(Vec3 middle);
  bool IsTargetHidden() const;
  void UpdateAnimation(float dt);
  void UpdateConvertedCameraAnimation();
  void UpdateForceLook(float dt);

  Ref<JitterMotion> m_shaker;
  // Degrees for each pixel of a drag, and the rate at which they are turned.
  float m_RollAccel = 0.25f;
  float m_RollInter = 5;
  Ref<SceneObject> m_Axis;
  Ref<MayaCameraConverter> m_mayaCameraConverter;
  Ref<SceneObject> m_AnimTrans;
  float m_AnimationClippingPlaneNear = 0.1f;
  float m_AnimationClippingPlaneFar = 1500;

  Mode m_mode = Mode::Normal;
  CameraRecordPtr m_preCameraParam;
  bool m_isDragging = false;
  bool m_trgFlipDown = false;
  // The degrees that drags have asked for and that are still to be turned.
  float m_rollSpeed = 0;
  // The heading that is aimed for, and the direction in which the pivot lies now.
  Quat m_TargetRotation = kNoRotation;
  Quat m_CurrentRotation = kNoRotation;
  Quat m_preTargetRotation = kNoRotation;
  std::optional<ForceLook> m_forceLook;

  bool m_isMayaCameraAnimation = false;
  // From the end of a clip until the orbit has brought the camera back behind the target.
  bool m_isReturningFromClip = false;
  Ref<AcBattleHeroControl> m_targetHeroControl;
  Ptr<ClipState> m_playingAnimationState;

  std::vector<Ref<AcCameraShake>> m_cameraShakeList;
  float m_shakerDefaultDecay = 0;
  float m_shakerDefaultIntencity = 0;
  float m_OriginalClippingPlaneNear = 0;
  float m_OriginalClippingPlaneFar = 0;
};

}  // namespace varnex

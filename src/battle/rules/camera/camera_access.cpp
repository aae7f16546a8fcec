/*
 * Forwards the controller's camera calls to whichever object holds the answer: the camera manager
 * for modes, owners and cut-ins, the player rig for aiming, shakes and the camera itself. The rig
 * is looked up through the manager at each call and not stored, so a call reaches the one that
 * exists at that moment. Two functions are also registered at program start, through which the app
 * and the battle effects ask for the current camera.
 */
#include "assets/effects/battle_moments.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/presentation/camera/camera_effect_manager.h"
#include "battle/presentation/camera/camera_manager.h"
#include "battle/presentation/camera/camera_shake.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/camera/camera_steps.h"
#include "battle/rules/camera/player_camera.h"
#include "battle/rules/controller/if_present.h"
#include "battle/rules/presentation/battle_camera_fringe.h"
#include "core/app.h"
#include "engine/render/camera.h"

// What the controller asks of the player camera and the camera director without adding to it.
namespace varnex {
namespace {

// What the shell's main camera is while a battle runs.
Camera* GameSceneCamera() {
  // The controller is tested first, so outside a battle the answer is null and GetPlayerCamera()
  // is not called.
  return AcBattleController::IsValid() ? AcBattleController::GetPlayerCamera().Get() : nullptr;
}
// Registers the function, not a camera, while the program's globals are initialized. The constant
// exists only to make that call run.
const bool kRegistered = App::RegisterGameSceneCamera(GameSceneCamera);

// The camera of the stage's own view, which effects face while it shows the picture.
Camera* ActiveStageCamera() {
  if (!AcBattleController::IsValid()) return nullptr;
  // In any mode but Stage, such as Player or Overhead, the answer is null even if a stage camera
  // exists.
  if (AcBattleController::GetCameraMode() != EBattleCameraMode::Stage) return nullptr;
  return AcBattleController::GetStageCamera();
}
const bool kStageCameraRegistered = BattleMoments::RegisterActiveStageCamera(ActiveStageCamera);

}  // namespace

Ref<AcPlayerCamera> PlayerRig() {
  // Two steps, manager and then rig. Both can be absent, so callers go through IfPresent or test
  // the result for null.
  return IfPresent(AcBattleController::CameraManager(), &AcCameraManager::PlayerCamera);
}

bool AcBattleController::IsPlayerCameraOwner(Hero hero) {
  // The owner is held as a scene object, so the hero's own object is compared by address. The null
  // test must stay in front, as the right side dereferences `hero`; a control that is passed in
  // needs its Hero() by then.
  return hero && GetPlayerCameraOwner() == &hero->Hero()->Object();
}

bool AcBattleController::IsCutinCameraOwner(Hero hero) {
  // The same comparison against the cut-in's owner, which the manager keeps apart from the player
  // camera's: a hero can own one without the other.
  return hero &&
         IfPresent(CameraManager(), &AcCameraManager::CutinOwner) == &hero->Hero()->Object();
}

Ref<SceneObject> AcBattleController::GetBattleCameraTransform() {
  // Object() gives a reference whose address is taken, so the missing rig needs its own branch.
  // This is the rig's own node; GetBattleCameraBaseTransform() gives its CameraTransform(), and
  // GetBattleAnimationCameraTransform() a third one.
  return PlayerRig() ? &PlayerRig()->Object() : nullptr;
}

Ref<SceneObject> AcBattleController::GetBattleCameraBaseTransform() {
  return PlayerRig() ? &PlayerRig()->CameraTransform() : nullptr;
}

Vec3 AcBattleController::WorldToScreenPos(const Vec3& position) {
  // Projects with the player camera whatever the mode, so the result does not follow the stage's
  // camera while that shows the picture.
  return IfPresent(GetPlayerCamera(), &Camera::WorldToScreenPoint, position);
}

void AcBattleController::ChangeCameraFilterVisibleFromArSetting(bool isVisible) {
  IfPresent(CameraFringe(), &AcBattleCameraFringe::SetVisibleFromARSetting, isVisible);
  // Not tied to the line above: the effect manager gets the setting even when there is no fringe
  // to switch.
  AcCameraEffectManager::SetIsEnableLensAberrationsFromARSetting(isVisible);
}

EBattleCameraMode AcBattleController::GetCameraMode() {
  return IfPresent(CameraManager(), &AcCameraManager::CameraMode);
}

Ref<AcARCamera> AcBattleController::GetArCamera() {
  return IfPresent(CameraManager(), &AcCameraManager::GetArCamera);
}

Ref<SceneObject> AcBattleController::GetPlayerCameraOwner() {
  return IfPresent(CameraManager(), &AcCameraManager::PlayerOwner);
}

void AcBattleController::StopPlayerCameraAnimation() {
  // Asks the manager rather than the rig, as EndSpecialAttackCutin() does, while the aiming and
  // shake calls below go straight to the rig.
  IfPresent(CameraManager(), &AcCameraManager::StopPlayerCameraAnimation);
}

void AcBattleController::EndSpecialAttackCutin() {
  IfPresent(CameraManager(), &AcCameraManager::EndCutinCamera);
}

Ref<Camera> AcBattleController::GetPlayerCamera() {
  // GameSceneCamera() and WorldToScreenPos() both depend on this, so a change here reaches the
  // app's main camera as well.
  return IfPresent(PlayerRig(), &AcPlayerCamera::cam);
}

CameraRecordPtr AcBattleController::GetCurrentPlayerCameraParam() {
  return IfPresent(PlayerRig(), &AcPlayerCamera::GetCameraParam);
}

Ref<SceneObject> AcBattleController::GetBattleAnimationCameraTransform() {
  return IfPresent(PlayerRig(), &AcPlayerCamera::AnimationTransform);
}

Quat AcBattleController::GetBattleCameraTargetRotation() {
  return IfPresent(PlayerRig(), &AcPlayerCamera::GetTargetRotation);
}

void AcBattleController::SetBattleCameraTargetRotation(const Quat& rotation) {
  IfPresent(PlayerRig(), &AcPlayerCamera::SetTargetRotation, rotation);
}

void AcBattleController::LookPlayerCameraDir(const Vec3& direction, bool doInterpolation) {
  IfPresent(PlayerRig(), &AcPlayerCamera::LookDir, direction, doInterpolation);
}

void AcBattleController::LookAtTargetPlayerCameraImmediate(Node target) {
  IfPresent(PlayerRig(), &AcPlayerCamera::LookAtTargetPlayerCameraImmediate, target);
}

void AcBattleController::SetForceLookPlayerCamera(const Vec3& from, const Vec3& to, float duration,
                                                  float interpolation, bool endCameraWarp) {
  IfPresent(PlayerRig(), &AcPlayerCamera::SetForceLook, from, to, duration, interpolation,
            endCameraWarp);
}

void AcBattleController::RotatePlayerCamera(float degrees) {
  IfPresent(PlayerRig(), &AcPlayerCamera::RotateCamera, degrees);
}

void AcBattleController::RevertPreCameraParamPlayerCamera() {
  IfPresent(PlayerRig(), &AcPlayerCamera::RevertPreCameraParam);
}

Ref<JitterMotion> AcBattleController::GetPlayerCameraJitterMotion() {
  return IfPresent(PlayerRig(), &AcPlayerCamera::GetJitterMotion);
}

void AcBattleController::RevertPlayerCameraJitterMotionShakeDefaultParam() {
  IfPresent(PlayerRig(), &AcPlayerCamera::RevertCameraJitterMotionShakeDefaultParam);
}

void AcBattleController::PlayCameraShake(float delay, float duration, float fadeOutDuration,
                                         float power, bool isAutoDeath) {
  // Hands nothing back, so a caller gets no handle to the new shake here. DestroyCameraShake()
  // needs the reference of a single shake; DestroyCameraShakeAll() works without one.
  IfPresent(PlayerRig(), &AcPlayerCamera::PlayCameraShake, delay, duration, fadeOutDuration, power,
            isAutoDeath);
}

void AcBattleController::DestroyCameraShake(const Ref<AcCameraShake>& shake) {
  IfPresent(PlayerRig(), &AcPlayerCamera::DestroyCameraShake, shake);
}

void AcBattleController::DestroyCameraShakeAll() {
  IfPresent(PlayerRig(), &AcPlayerCamera::DestroyCameraShakeAll);
}

}  // namespace varnex

/*
 * Chooses which camera shows the battle and moves the roots that carry the player and cut-in
 * cameras. The calls that set a camera store targets and an anchor, and EnableOnly makes the
 * switch; the cut-in runs beside the current mode and does not change it. Each late update then
 * places the active roots by their anchors, gliding or jumping, and cleans up after clips that
 * have ended. Drags and stick input go to the camera of the current mode.
 */
#include "battle/presentation/camera/camera_manager.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/players/battle_param.h"
#include "battle/presentation/camera/ar_camera.h"
#include "battle/presentation/camera/cutin_player_camera.h"
#include "battle/presentation/camera/live_camera.h"
#include "battle/presentation/camera/stage_cameras.h"
#include "battle/rules/camera/player_camera.h"
#include "battle/rules/object/battle_object.h"
#include "battle/stage/stage_live_area.h"
#include "common/game_utility.h"
#include "core/layer_id.h"
#include "core/scene/lc_utility_scene.h"
#include "core/time/game_timer.h"
#include "engine/anim/clip.h"
#include "engine/anim/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/lod_switcher.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/schema.h"
#include "engine/ui/input/pointer.h"
#include "masterdata/hero/hero_camera_table.h"

namespace varnex {

void AcCameraManager::Describe(Schema<AcCameraManager>& schema) {
  schema.VARNEX_FIELD(m_PlayerCamera).Required();
  schema.VARNEX_FIELD(m_PlayerCameraPivotTrans).Required();
  schema.VARNEX_FIELD(m_PlayerCameraAnimation).Required();
  schema.VARNEX_FIELD(m_OverheadCamera).Required();
  schema.VARNEX_FIELD(m_CutinCamera).Required();
  schema.VARNEX_FIELD(m_CutinCameraPivotTrans).Required();
  schema.VARNEX_FIELD(m_CutinCameraAnimation).Required();
  schema.VARNEX_FIELD(m_FreeCamera).Required();
  schema.VARNEX_FIELD(m_FreeCameraBodyTrans).Required();
  schema.VARNEX_FIELD(m_TutorialCamera).Required();
  schema.VARNEX_FIELD(m_LiveCamera).Required();
  schema.VARNEX_FIELD(m_ARCamera);
  schema.VARNEX_FIELD(m_Camera).Required();
  schema.VARNEX_FIELD(m_Camera2D);
}
VARNEX_COMPONENT(AcCameraManager);

void AcCameraManager::OnCreate() {
  // Both cameras share the code for anchors and clips, which works on these records. It needs
  // root, animation and camera filled in before the first late update.
  m_playerTarget = {.root = m_PlayerCameraPivotTrans,
                    .animation = m_PlayerCameraAnimation,
                    .camera = m_PlayerCamera};
  m_cutinTarget = {.root = m_CutinCameraPivotTrans,
                   .animation = m_CutinCameraAnimation,
                   .camera = m_CutinCamera};
  m_FreeCamera->SetTargetTransform(*m_FreeCameraBodyTrans);
}

void AcCameraManager::OnStart() { LodSwitcher::SetSharedSubCamera(m_CutinCamera->cam()); }

void AcCameraManager::OnDestroy() {
  ReleaseCutinHero();
  // The switcher's camera is shared beyond this manager, so it must not keep pointing at a
  // destroyed one.
  LodSwitcher::SetSharedSubCamera(nullptr);
}

bool AcCameraManager::IsOverheadCamera() const { return m_OverheadCamera->IsEnabled(); }

bool AcCameraManager::IsLiveCamera() const { return m_LiveCamera->IsEnabled(); }

Vec3 AcCameraManager::CameraPosition() const { return m_Camera->Object().Position(); }

Vec3 AcCameraManager::CameraUpVector() const { return m_Camera->Object().Up(); }

void AcCameraManager::EnableOnly(EBattleCameraMode mode) {
  using enum EBattleCameraMode;
  const std::pair<EBattleCameraMode, Component*> cameras[] = {{Player, m_PlayerCamera},
                                                              {Overhead, m_OverheadCamera},
                                                              {Free, m_FreeCamera},
                                                              {Tutorial, m_TutorialCamera},
                                                              {Live, m_LiveCamera}};
  // Two cameras share the shaker, so the old one lets go before the new one takes over.
  for (const auto& [own, camera] : cameras) {
    // The camera of the requested mode is left alone, so asking again for the current mode does
    // not switch it off and on.
    if (own != mode) camera->SetEnabled(false);
  }
  // The AR camera stands between the two passes: leaving AR gives the clear modes and the fog back
  // before the next camera starts.
  if (m_ARCamera) mode == AR ? m_ARCamera->Activate() : m_ARCamera->Inactivate();
  for (const auto& [own, camera] : cameras) {
    if (own == mode) camera->SetEnabled(true);
  }
  m_cameraMode = mode;
  // A clip may go on while another camera shows the battle; WatchAnimation then keeps it from
  // moving the animated object.
  m_playerTarget.isIgnoreAnimation = mode != Player;
}

// Only the owner is cleared. The targets and m_lastPlayerOwner stay, which lets SetPlayerCamera
// without arguments return to the same hero.
void AcCameraManager::LeavePlayerCamera(EBattleCameraMode mode, Anchor anchor) {
  EnableOnly(mode);
  m_playerTarget.anchor = anchor;
  m_playerTarget.owner = nullptr;
}

// Moves the root without a visible jump. The pivot hangs from the root and would move along, so
// its world position is noted first and restored afterwards. If the root rises from height 0 to 5
// under a pivot at 8, the pivot stays at 8.
void AcCameraManager::MoveRootKeepingView(const Vec3& position) const {
  SceneObject& pivot = *m_PlayerCamera->Pivot();
  const Vec3 view = pivot.Position();
  m_PlayerCameraPivotTrans->SetPosition(position);
  pivot.SetPosition(view);
}

// Returns to the player's view with the targets already stored.
void AcCameraManager::SetPlayerCamera() {
  const CameraRecordPtr& record = m_PlayerCamera->GetCameraParam();
  // Puts the root where the record's offset leads back to the present pivot. With no rotation, a
  // pivot at (0, 3, -5) and an offset of (0, 1, -5) give a root at (0, 2, 0).
  if (m_playerTarget.MovesOwnPivot() && record) {
    const SceneObject& pivot = *m_PlayerCamera->Pivot();
    const Vec3 offset(record->OffsetX(), record->OffsetY(), record->OffsetZ());
    MoveRootKeepingView(pivot.Position() - pivot.Rotation() * offset);
  }
  // A view that returns by itself belongs to its hero again.
  if (!m_playerTarget.owner) m_playerTarget.owner = m_lastPlayerOwner;
  // Coming from another anchor, the root glides to the target from where it stands, at the
  // overhead camera's rate for leaving. A root that already follows a target keeps its anchor and
  // any glide in progress.
  if (!m_playerTarget.FollowsTarget())
    SetAnchorTargetInter(m_playerTarget, m_OverheadCamera->GetInterPosOut());
  EnableOnly(EBattleCameraMode::Player);
}

// The targets must be stored before the last call, which reads them to start a glide.
void AcCameraManager::SetPlayerCamera(Node owner, Node target1, Node target2) {
  m_PlayerCamera->SetTarget(target1);
  m_OverheadCamera->SetTarget(target1);
  m_playerTarget.owner = owner;
  m_lastPlayerOwner = owner;
  m_playerTarget.target1 = target1;
  m_playerTarget.target2 = target2;
  SetPlayerCamera();
}

void AcCameraManager::SetPlayerCameraParam(const CameraRecordPtr& record,
                                           AcBattleHeroControl* hero) {
  // The old clip ends before the new record is set, so that its closing steps cannot disturb the
  // new view.
  if (m_PlayerCamera->IsMayaCameraAnimation()) StopPlayerCameraAnimation();
  // The reserved clip is used once. Without a hero it stays in reserve, and an empty reserve
  // starts no clip.
  if (hero)
    PlayPlayerCameraAnimation(std::exchange(ReserveAnimetionClip, nullptr), hero, nullptr, 0);
  m_PlayerCamera->SetCameraParam(record);
}

void AcCameraManager::ResetPos() {
  if (m_PlayerCamera->IsEnabled()) m_PlayerCamera->ResetPos();
  if (m_TutorialCamera->IsEnabled()) m_TutorialCamera->ResetPos();
}

// Call this after the new targets are set. The glide notes the target's present position; if that
// were still the old target's, PlaceRoot would take the gap between the two as motion and carry
// the root across in one frame.
void AcCameraManager::EnablePositionInterpolation(float rate) {
  if (m_playerTarget.FollowsTarget()) SetAnchorTargetInter(m_playerTarget, rate);
}

// The goal stays the same, but the next PlaceRoot goes there at once.
void AcCameraManager::DisablePositionInterpolation() {
  Anchor& anchor = m_playerTarget.anchor;
  if (anchor == Anchor::WorldInter) anchor = Anchor::World;
  if (anchor == Anchor::OverheadInter) anchor = Anchor::Overhead;
  if (anchor == Anchor::TargetInter) anchor = Anchor::Target;
}

void AcCameraManager::SetOverheadCamera(Node target, int groupId) {
  m_OverheadCamera->SetTargetTransform(target, groupId);
  // Read after the target and group are set, since the camera may derive the position from them.
  m_OverheadPos = m_OverheadCamera->GetOverheadPos();
  // Brings the root to the overhead height right at the pivot, and the glide starts there. A pivot
  // at (4, 9, 2) and an overhead height of 1 put the root at (4, 1, 2), while the pivot itself
  // stays.
  if (m_playerTarget.MovesOwnPivot())
    MoveRootKeepingView(WithY(m_PlayerCamera->Pivot()->Position(), m_OverheadPos.y));
  LeavePlayerCamera(EBattleCameraMode::Overhead, Anchor::OverheadInter);
  m_interPos = m_OverheadCamera->GetInterPosIn();
}

void AcCameraManager::SetARCamera(int /*groupId*/) {
  // The overhead position is not read anew, so the root's goal is the one stored last.
  LeavePlayerCamera(EBattleCameraMode::AR, Anchor::OverheadInter);
  m_interPos = 0;
}

void AcCameraManager::SetFreeCamera() {
  LeavePlayerCamera(EBattleCameraMode::Free, Anchor::FreeCamera);
  m_interPos = m_FreeCamera->GetInterPosIn();
}

void AcCameraManager::SetTutorialCamera(Node target, float fov, float posInter, float rotInter,
                                        float fovInter, float anchorPosInter) {
  // Target and rates are set before the camera is enabled, so its first frame already uses them.
  m_TutorialCamera->SetTarget(target, fov);
  m_TutorialCamera->SetPosInter(posInter);
  m_TutorialCamera->SetRotInter(rotInter);
  m_TutorialCamera->SetFovInter(fovInter);
  LeavePlayerCamera(EBattleCameraMode::Tutorial, Anchor::FreeCamera);
  m_interPos = anchorPosInter;
}

void AcCameraManager::SetLiveCamera(const Ref<AcBattleObject>& target,
                                    const Ref<AcStageLiveCameraSetting>& setting,
                                    const Vec3& offset, bool isEnableInter) {
  // Without a target or a setting the present camera and mode stay as they are.
  if (!target || !setting) return;
  m_LiveCamera->SetTarget(target, setting, offset, isEnableInter);
  LeavePlayerCamera(EBattleCameraMode::Live, Anchor::LiveCamera);
}

void AcCameraManager::SetLiveCameraLookOffset(const Vec3& offset) {
  m_LiveCamera->SetLookOffsetPos(offset);
}

void AcCameraManager::SetCutinCamera(Node owner, Node target1, Node target2) {
  // The hero of an earlier cut-in gets its layers back first. This also matters when the same hero
  // comes again: parts still on the cut-in layer would not count as its figure.
  ReleaseCutinHero();
  if (owner) FilmCutinHeroAlone(*owner);
  m_CutinCamera->SetTarget(target1);
  m_CutinCameraPivotTrans->SetActive(true);
  m_CutinCamera->SetEnabled(true);
  m_cutinTarget.anchor = Anchor::Target;
  m_cutinTarget.owner = owner;
  m_cutinTarget.target1 = target1;
  m_cutinTarget.target2 = target2;
}

void AcCameraManager::SetCutinCameraParam(const CameraRecordPtr& record) {
  m_CutinCamera->SetCameraParam(record);
}

void AcCameraManager::ResetCutinCameraParam() { m_CutinCamera->ResetCameraParam(); }

void AcCameraManager::PlayCutinCameraAnimation(const Ptr<Clip>& clip) {
  // A null clip leaves a running one alone.
  if (clip) StartCameraAnimation(m_cutinTarget, clip, 0);
}

void AcCameraManager::StopCutinCameraAnimation() { StopCameraAnimation(m_cutinTarget); }

void AcCameraManager::EndCutinCamera() {
  ReleaseCutinHero();
  m_cutinTarget.owner = nullptr;
  m_cutinTarget.target1 = nullptr;
  m_cutinTarget.target2 = nullptr;
  m_CutinCamera->SetEnabled(false);
  // With its root inactive, the cut-in is passed over by OnLateUpdate until SetCutinCamera turns
  // it on again.
  m_CutinCameraPivotTrans->SetActive(false);
}

void AcCameraManager::PlayPlayerCameraAnimation(const Ptr<Clip>& clip, AcBattleHeroControl* hero,
                                                const Ptr<Clip>& eventClip, float beginTime) {
  if (!clip) return;
  StartCameraAnimation(m_playerTarget, clip, beginTime);
  // The event clip has its own layer and the same start time, so it runs beside the main clip and
  // in step with it. It must start after the main clip, whose Play call addresses all others.
  if (eventClip) {
    const Ptr<ClipState> events = m_PlayerCameraAnimation->AddClip(eventClip);
    events->layer = 1;
    events->time = beginTime;
    m_PlayerCameraAnimation->Play(events->name);
  }
  m_PlayerCamera->PlayCameraAnimation(hero, m_PlayerCameraAnimation, clip->Name());
}

void AcCameraManager::StopPlayerCameraAnimation() { StopCameraAnimation(m_playerTarget); }

// Sets the flag by which WatchAnimation and StopCameraAnimation know that a clip of this camera
// needs cleaning up.
void AcCameraManager::StartCameraAnimation(CameraInfo& info, const Ptr<Clip>& clip,
                                           float beginTime) {
  info.isPlayAnimation = true;
  const Ptr<ClipState> state = info.animation->AddClip(clip);
  info.animation->SetDefaultClip(state->name);
  state->time = beginTime;
  info.animation->Play(state->name, ClipPlayer::Others::All);
}

void AcCameraManager::StopCameraAnimation(CameraInfo& info) {
  // Taking the flag down at once makes a second stop harmless, whether it comes from a caller or
  // from WatchAnimation.
  if (!std::exchange(info.isPlayAnimation, false)) return;
  SceneObject& animated = info.animation->Object();
  info.animation->Stop();
  info.animation->RemoveAllClips();
  info.animation->SetDefaultClip("");
  // The camera takes over the last animated pose before the next step touches that object's
  // transform, and only then leaves its animation state.
  info.camera->SetAnimationLastPos(animated);
  LcUtility::SetTransformParent(&animated, animated.Parent());
  info.camera->ExitCameraAnimation();
}

// The cut-in's camera films its hero alone: a hero or the stage before it would fill the banner,
// a head close before the face. The hero's drawn parts go to a layer that this camera and the
// stage's view both show, and no other object is on.
void AcCameraManager::FilmCutinHeroAlone(SceneObject& hero) {
  // The layers of a hero's own figure, as the stage's view shows it.
  constexpr int kFigureLayers[] = {LayerId::Default, LayerId::BattleObj, LayerId::Hero};
  // Inactive parts are included, so that one which appears in the middle of the cut-in is filmed
  // as well.
  for (Renderer* part : hero.GetComponentsInChildren<Renderer>(Inactive::Include)) {
    SceneObject& object = part->Object();
    // Parts on other layers are left where they are. So are objects with a collider, since their
    // layer can matter to more than drawing.
    if (std::ranges::find(kFigureLayers, object.Layer()) == std::end(kFigureLayers) ||
        object.GetComponent<Collider>())
      continue;
    // The old layer has to be noted before the change, as ReleaseCutinHero has no other record of
    // it.
    m_cutinHeroParts.emplace_back(&object, object.Layer());
    object.SetLayer(LayerId::CutInHero);
  }
}

// A kill's pause gives every hero's model its plain layer back when it ends.
void AcCameraManager::KeepCutinHeroFilmed() const {
  for (const auto& [part, layer] : m_cutinHeroParts) {
    // Only a part that is back on its noted layer is moved again; one that was put on some third
    // layer is left there. Parts destroyed in the meantime are skipped.
    if (part && part->Layer() == layer) part->SetLayer(LayerId::CutInHero);
  }
}

void AcCameraManager::ReleaseCutinHero() {
  // The list is emptied in the same step, so releasing twice does no harm.
  for (const auto& [part, layer] : std::exchange(m_cutinHeroParts, {})) {
    // A part that has left the cut-in layer in the meantime keeps its newer layer.
    if (part && part->Layer() == LayerId::CutInHero) part->SetLayer(layer);
  }
}

void AcCameraManager::OnLateUpdate() {
  // Done on each late update, because the layers may be given back at any time during the cut-in.
  KeepCutinHeroFilmed();
  for (CameraInfo* info : {&m_playerTarget, &m_cutinTarget}) {
    if (!info->root->IsActiveSelf()) continue;
    // The root is placed before the clip is checked, so a clip that ends now hands over a pose
    // that matches this frame's root.
    PlaceRoot(*info);
    WatchAnimation(*info);
  }
}

// With two targets this is the middle between them: (0, 0, 0) and (4, 0, 2) give (2, 0, 1). The
// first target must not be null, which callers check.
Vec3 AcCameraManager::CameraInfo::TargetPoint() const {
  const Vec3 first = AcPlayerCameraBase::FollowedPosition(*target1);
  return target2 ? (first + AcPlayerCameraBase::FollowedPosition(*target2)) * 0.5f : first;
}

void AcCameraManager::SetAnchorTargetInter(CameraInfo& info, float rate) {
  // Without a target there is nothing to glide to, and the old anchor stays.
  if (!info.target1) return;
  info.anchor = Anchor::TargetInter;
  // Starts the count of the target's motion here, so that the first step of the glide does not
  // include an older move.
  info.preTargetPivotPos = info.TargetPoint();
  // One rate serves both roots, so the latest glide sets the speed for any other still under way.
  m_interPos = rate;
}

void AcCameraManager::PlaceRoot(CameraInfo& info) {
  SceneObject& root = *info.root;
  // The fixed anchors come first and need no target. Each gliding one names the anchor that takes
  // over on arrival.
  if (info.anchor == Anchor::World) return root.SetPosition(kZero);
  if (info.anchor == Anchor::WorldInter) return Glide(info, kZero, Anchor::World);
  if (info.anchor == Anchor::Overhead) return root.SetPosition(m_OverheadPos);
  if (info.anchor == Anchor::OverheadInter) return Glide(info, m_OverheadPos, Anchor::Overhead);
  if (!info.FollowsTarget() || !info.target1) return;

  // Held above a hero's fall once it has gone a floor's depth under the ground it left, the point
  // followed rises back to that ground: the root glides there, as it does to a new target.
  const bool isAboveFall =
      AcPlayerCameraBase::FollowedPosition(*info.target1).y != info.target1->Position().y;
  // The new value is stored each time, but a glide starts only when the hold begins. Restarting it
  // on every frame would keep resetting the noted target position.
  if (!std::exchange(info.isAboveFall, isAboveFall) && isAboveFall)
    SetAnchorTargetInter(info, AcBattleParam::Instance()->CAMERA_HERO_CHANGE_TARGET_POS_INTER);
  const Vec3 target = info.TargetPoint();
  // How far the target has moved since the last placement, while the present point is stored for
  // the next one.
  const Vec3 motion = target - std::exchange(info.preTargetPivotPos, target);
  const CameraRecordPtr& record = info.camera->GetCameraParam();
  const bool jumps = info.anchor == Anchor::Target || (record && record->IsNoInterpolationReset());
  // A gliding root first moves along with its target, so that only the old gap remains to be
  // closed. With the target going from x 10 to 11 and the root at 7, the root moves to 8 and Glide
  // works on the remaining 3.
  root.SetPosition(jumps ? target : root.Position() + motion);
  // After a jump the distance is already zero, so this also turns TargetInter into Target when the
  // record rules out interpolation.
  Glide(info, target, Anchor::Target);
}

// Takes one step towards the goal. Unscaled time keeps the camera's pace while the battle is
// slowed.
void AcCameraManager::Glide(CameraInfo& info, const Vec3& goal, Anchor arrived) const {
  constexpr float INTER_END_DIST = 0.05f;
  const Vec3 position = AcGameUtility::CalcInterpolation(info.root->Position(), goal, m_interPos,
                                                         AcGameTimer::Game().unscaledDeltaTime());
  info.root->SetPosition(position);
  // The approach alone might never quite arrive. From 0.04 away, for example, the anchor changes
  // now and the next PlaceRoot covers the rest.
  if (Distance(position, goal) < INTER_END_DIST) info.anchor = arrived;
}

void AcCameraManager::WatchAnimation(CameraInfo& info) {
  if (!info.isPlayAnimation) return;
  // The clip goes on to its end, but its object is held at rest so that the player's pivot is not
  // carried off behind another camera's view.
  if (info.isIgnoreAnimation) {
    info.animation->Object().SetLocalPosition(kZero);
    info.animation->Object().SetLocalRotation(kNoRotation);
  }
  // Clips are not told to report their end, so it is noticed here and cleaned up on the same path
  // as an early stop.
  if (!info.animation->IsPlaying()) StopCameraAnimation(info);
}

void AcCameraManager::OnBeginDrag(PointerEvent& event) {
  if (m_cameraMode == EBattleCameraMode::Player) m_PlayerCamera->OnBeginDrag(event);
}

// The mode is checked for each event, so a drag that began under one camera goes on with the next
// if the mode changes between them.
void AcCameraManager::OnDragging(PointerEvent& event) {
  if (m_cameraMode == EBattleCameraMode::Player) m_PlayerCamera->OnDragging(event);
  if (m_cameraMode == EBattleCameraMode::Free) m_FreeCamera->OnDragging(event);
}

// In any mode, since it may have changed while the finger was down.
void AcCameraManager::OnEndDrag(PointerEvent& event) { m_PlayerCamera->OnEndDrag(event); }

void AcCameraManager::OnInputFlipDown() {
  if (m_cameraMode == EBattleCameraMode::Player) m_PlayerCamera->OnInputFlipDown();
}

void AcCameraManager::OnInputStick(const Vec3& direction, bool /*isDash*/, int /*rotation*/) {
  // The free camera takes the direction alone; in other modes the stick does not reach a camera
  // from here.
  if (m_cameraMode == EBattleCameraMode::Free) m_FreeCamera->SetStickInput(direction);
}

}  // namespace varnex

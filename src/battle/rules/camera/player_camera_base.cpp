#include "battle/rules/camera/player_camera_base.h"

#include "app/config_param.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_param.h"
#include "battle/players/battle_player.h"
#include "battle/presentation/camera/camera_shake.h"
#include "battle/presentation/camera/jitter_motion.h"
#include "battle/presentation/camera/maya_camera_converter.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_notices.h"
#include "battle/rules/camera/camera_base.h"
#include "common/game_utility.h"
#include "core/time/game_timer.h"
#include "engine/anim/clip_player.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/input/pointer.h"
#include "masterdata/hero/hero_camera_table.h"
#include "masterdata/records/vocabulary/master_hero_id.h"

namespace varnex {
namespace {

using namespace MASTER_HERO_ID;
using AcGameUtility::CalcInterpolation;

// Short of a half turn, so that the direction of the swing is decided.
constexpr float kFlipDegrees = 178;
constexpr float kHalfTurn = 180;
// What hides a hero from the camera: the stage's solids and the lands' pillars.
Physics::Filter Scenery() {
  return {LayerMask::Of({"Default", "StageCollider", "LandObj"}), Physics::Triggers::Ignore};
}
// The stage's drawn solids. The fence round the field (layer `StageCollider`) draws nothing, so a
// camera past it shows no face of it: the camera stands where its record puts it, beyond the fence.
Physics::Filter DrawnSolids() { return {LayerMask::Of({"Default"}), Physics::Triggers::Ignore}; }
// A hero's feet, middle and head.
constexpr float kSightHeights[] = {0.2f, 0.8f, 1.5f};
// From the head's middle to its top and to either side.
constexpr float kHeadTop = 0.25f;
constexpr float kHeadHalfWidth = 0.25f;
constexpr float kReturnedDistance = 0.1f;
// How far past a solid's face the camera goes to see through it, and how many solids in a row it
// goes through. It comes no nearer the target's middle than kClosestToTarget: at 1.5 the hero's
// back filled the picture; at 3 the hero stands under half its height. There, a solid nearer the
// hero than that is not drawn up to kBeforeTheBody before the hero's middle, so that nothing of it
// is left but a sliver at the foot of the picture, under the HUD's bottom bar.
constexpr float kIntoSolid = 0.1f;
constexpr int kMostSolidsSeenThrough = 3;
constexpr float kClosestToTarget = 3;
constexpr float kBeforeTheBody = 0.6f;
// The depth of the stages' floors, deeper than any step between their levels (2 at the most): a
// hero lower than this under the ground it last stood on is falling through a hole. Followed
// down, the camera went with it to the fall-death height and saw only what lies under the stage,
// one flat colour until the hero came back; it looks on from the ground that the hero left.
constexpr float kFollowedBelowGround = 3;

float FrameSeconds() { return AcGameTimer::System().unscaledDeltaTime(); }

float TurnSpeedFactor(int setting) {
  constexpr int kNormalSetting = 5;
  const auto steps = static_cast<float>(setting - kNormalSetting);
  return Clamp(1 + steps * (steps >= 0 ? 0.1f : 0.125f), 0.5f, 1.5f);
}

}  // namespace

void AcPlayerCameraBase::Describe(Schema<AcPlayerCameraBase>& schema) {
  schema.Extends<AcCameraBase>();
  schema.VARNEX_FIELD(m_shaker).Required();
  schema.VARNEX_FIELD(m_RollAccel);
  schema.VARNEX_FIELD(m_RollInter);
  schema.VARNEX_FIELD(m_Axis).Required();
  schema.VARNEX_FIELD(m_mayaCameraConverter).Required();
  schema.VARNEX_FIELD(m_AnimTrans).Required();
  schema.VARNEX_FIELD(m_AnimationClippingPlaneNear);
  schema.VARNEX_FIELD(m_AnimationClippingPlaneFar);
}

AcPlayerCameraBase::Mode AcPlayerCameraBase::ConvertCameraResetToMode(int reset) {
  switch (reset) {
    case CAM_INIT_FOLLOW:
    case CAM_INIT_CHARA:
    case CAM_INIT_FOLLOW_HIDE_CP:
    case CAM_INIT_CHARA_HIDE_CP:
    case CAM_INIT_FOLLOW_HIDE_STICK: return Mode::Follow;
    case CAM_INIT_TARGET_FIX:
    case CAM_INIT_TARGET_MID_FIX:
    case CAM_INIT_DEADMAN_FIX:
    case CAM_INIT_TARGET_FIX_HIDE_CP:
    case CAM_INIT_TARGET_MID_FIX_HIDE_CP:
    case CAM_INIT_DEADMAN_FIX_HIDE_CP:
    case CAM_INIT_CHARA_FIX:
    case CAM_INIT_CHARA_FIX_HIDE_CP:
    case CAM_INIT_TARGET_FIX_HIDE_STICK:
    case CAM_INIT_DEADMAN_FIX_HIDE_STICK:
    case CAM_INIT_CHARA_FIX_NO_INTER_HIDE_CP:
    case CAM_INIT_EAGLE_EYE: return Mode::Fix;
    case CAM_INIT_ANIM_HIDE_CP:
    case CAM_INIT_ANIM1_HIDE_CP:
    case CAM_INIT_ANIM2_HIDE_CP: return Mode::Animation;
    case CAM_INIT_DRAG_TARGET_FIX: return Mode::FixDrag;
    case CAM_INIT_CHARA_HALFFIX_OR_NONE:
      return AcConfigParam::IsCameraAutoReset() ? Mode::HalfFix : Mode::Normal;
    default: return Mode::Normal;
  }
}

Vec3 AcPlayerCameraBase::FollowedPosition(const SceneObject& target) {
  const Vec3 position = target.Position();
  const auto* hero = target.GetComponent<AcBattleHero>();
  if (!hero) return position;
  const float ground = hero->LastGroundPosition().y;
  return position.y < ground - kFollowedBelowGround ? WithY(position, ground) : position;
}

void AcPlayerCameraBase::OnCreate() {
  m_shakerDefaultDecay = m_shaker->shakeDecay;
  m_shakerDefaultIntencity = m_shaker->coefShakeIntensity;
  m_OriginalClippingPlaneNear = m_Camera->NearClip();
  m_OriginalClippingPlaneFar = m_Camera->FarClip();
}

// Another camera may have moved the pivot meanwhile; the view goes on from there.
void AcPlayerCameraBase::OnEnable() {
  m_shaker->SetEnabled(true);
  m_CurrentRotation = LookRotation(Normalize(m_Pivot->LocalPosition()));
  const Vec3 up = m_Pivot->Up();
  const Vec3 forward = m_Pivot->Forward();
  const Vec3 heading = WithY(std::abs(up.y) < std::abs(forward.y) ? up : forward, 0);
  m_TargetRotation = m_Target ? m_Target->Rotation() : LookRotation(Normalize(heading));
}

void AcPlayerCameraBase::OnDisable() {
  if (m_shaker) m_shaker->SetEnabled(false);
}

void AcPlayerCameraBase::SetTarget(const Ref<SceneObject>& target) {
  const bool isFirst = target && !m_Target;
  AcLateUpdateCamera::SetTarget(target);
  if (isFirst) ResetPos();
}

void AcPlayerCameraBase::SetCameraParam(CameraRecordPtr record) {
  if (!record) return;
  if (m_isMayaCameraAnimation) ExitCameraAnimation();
  m_preCameraParam = std::exchange(m_cameraParam, record);
  if (!m_preCameraParam) ResetPos();
  m_mode = ConvertCameraResetToMode(record->reset);
  if (m_mode != Mode::Animation) m_isAnimationLastPos = false;
  m_shaker->positionFrequency = record->shake_pos_freq;
  m_shaker->positionAmount = record->shake_pos_amount;
  m_shaker->rotationFrequency = record->shake_rot_freq;
  m_shaker->rotationAmount = record->shake_rot_amount;
  m_preTargetRotation = TargetFacing();
}

float AcPlayerCameraBase::GetPosInt() const { return m_cameraParam ? m_cameraParam->pos_comp : 1; }

Vec3 AcPlayerCameraBase::Offset() const {
  return {m_cameraParam->pos_x, m_cameraParam->pos_y, m_cameraParam->pos_z};
}

Quat AcPlayerCameraBase::ViewRotation() const {
  const Vec3 look{m_cameraParam->look_x, m_cameraParam->look_y, m_cameraParam->look_z};
  return m_TargetRotation * LookRotation(Normalize(look - Offset()));
}

Quat AcPlayerCameraBase::TargetFacing() const {
  return m_Target ? m_Target->Rotation() : kNoRotation;
}

void AcPlayerCameraBase::ResetPos() {
  if (!m_cameraParam) return;
  m_TargetRotation = TargetFacing();
  SnapToHeading();
}

void AcPlayerCameraBase::SnapToHeading() {
  m_isReturningFromClip = false;
  m_CurrentRotation = m_TargetRotation * OffsetRotation();
  m_Pivot->SetLocalPosition(m_TargetRotation * Offset());
  m_Pivot->SetRotation(ViewRotation());
}

void AcPlayerCameraBase::SetClipPlanes(float near, float far) {
  m_Camera->SetNearClip(near);
  m_Camera->SetFarClip(far);
}

void AcPlayerCameraBase::FollowTarget() {
  const float dt = FrameSeconds();
  if (dt <= 0 || !m_Target || !m_cameraParam) return;
  if (m_forceLook) {
    // The orbit may have cut off what stood before the hero; a forced look sees all.
    m_Camera->SetNearClip(m_OriginalClippingPlaneNear);
    UpdateForceLook(dt);
    return;
  }
  UpdateRoll(dt);
  if (m_mode == Mode::Animation) {
    UpdateAnimation(dt);
  } else {
    UpdateOrbit(dt);
  }
}

void AcPlayerCameraBase::UpdateRoll(float dt) {
  const bool flips = std::exchange(m_trgFlipDown, false);
  if (!CanDrag()) {
    m_rollSpeed = 0;
    return;
  }
  if (flips) {
    m_TargetRotation = m_TargetRotation * AngleAxis(kFlipDegrees, kUp);
    m_rollSpeed = 0;
    SnapToHeading();
  }
  const float rest = CalcInterpolation(m_rollSpeed, 0, m_RollInter, dt);
  const Quat turn = AngleAxis(std::exchange(m_rollSpeed, rest) - rest, kUp);
  m_TargetRotation = glm::normalize(turn * m_TargetRotation);
  m_CurrentRotation = turn * m_CurrentRotation;
  m_Pivot->SetRotation(turn * m_Pivot->Rotation());
}

// The pose comes from the record. Scenery behind the hero is seen through from inside, as its faces
// turn away from the camera there; coming in before it would bring the camera into the hero's head
// against a wall.
void AcPlayerCameraBase::UpdateOrbit(float dt) {
  const AcMasterDataHeroCameraRecord& record = *m_cameraParam;
  SetClipPlanes(m_OriginalClippingPlaneNear, m_OriginalClippingPlaneFar);
  const float distance =
      CalcInterpolation(Length(m_Pivot->LocalPosition()), Length(Offset()), record.pos_comp, dt);
  m_CurrentRotation = CalcInterpolation(m_CurrentRotation, m_TargetRotation * OffsetRotation(),
                                        record.look_comp, dt);
  m_Pivot->SetLocalPosition(m_CurrentRotation * kForward * distance);
  m_Pivot->SetRotation(
      CalcInterpolation(m_Pivot->Rotation(), ViewRotation(), record.look_comp, dt));
  if (m_isHiddenByScenery) {
    KeepTargetInSightOnReturn();
    SeeThroughScenery();
  }
  UpdateFov(dt);
}

// A camera that stands past a solid of the stage, as one behind the hero does when the hero walks
// by a block's corner, shows that solid's face alone, with the hero's shape on it and no other
// hero: it goes on into the solid, where the faces turn away from it, and sees through it. The next
// frame's orbit eases it out again once the way is clear. A solid so near the hero that the camera
// would come within kClosestToTarget of it, as a wall at a hero's back, it comes to that distance
// before, and draws nothing before the hero's body: a camera left past it showed a tall one's face
// over the whole picture, and went into it at once, from the record's distance to 3, as the hero
// walked away from it past 3. A solid that leaves the hero's head in sight hides only the hero's
// lower part, which shows as its shape, and the camera stays where its record puts it: it went into
// one as the hero walked away, the same jump. A land's pillar hides too little to move the camera
// for, and a giant, which moves, leaves the picture by itself.
void AcPlayerCameraBase::SeeThroughScenery() {
  const Vec3 feet = FollowedPosition(*m_Target);
  const Vec3 middle = feet + kUp * kSightHeights[1];
  const Vec3 head = feet + kUp * kSightHeights[2];
  for (int solid = 0; solid < kMostSolidsSeenThrough; ++solid) {
    const Vec3 eye = m_Camera->Object().Position();
    const Vec3 way = middle - eye;
    const float length = Length(way);
    if (length <= kClosestToTarget) return;
    const std::optional<float> face = FirstSolid(eye, way);
    if (!face || IsHeadInSight(eye, head)) return;
    const float step = std::min(*face + kIntoSolid, length - kClosestToTarget);
    m_Pivot->SetPosition(m_Pivot->Position() + way / length * step);
    if (length - step <= kClosestToTarget) return DrawNothingBefore(middle);
  }
}

// Any of the head: its middle, its top or either side. Where a block's corner hid the head's
// middle alone, its hat and side in sight, the camera came from its record's distance to 3 behind
// the hero for the frames that the corner took to pass, and eased back out over half a second.
bool AcPlayerCameraBase::IsHeadInSight(Vec3 eye, Vec3 head) {
  const Vec3 across = Cross(kUp, head - eye);
  const float length = Length(across);
  const Vec3 aside = (length > 0 ? across / length : kRight) * kHeadHalfWidth;
  for (const Vec3& point : {head, head + kUp * kHeadTop, head + aside, head - aside}) {
    if (!FirstSolid(eye, point - eye)) return true;
  }
  return false;
}

std::optional<float> AcPlayerCameraBase::FirstSolid(Vec3 eye, Vec3 way) {
  const std::vector<RayHit> hits = Physics::RaycastAll(eye, way, Length(way), DrawnSolids());
  const auto fixed = std::ranges::find_if(
      hits, [](const RayHit& hit) { return !hit.collider->Object().GetComponent<Body>(); });
  if (fixed == hits.end()) return std::nullopt;
  return fixed->distance;
}

void AcPlayerCameraBase::DrawNothingBefore(Vec3 middle) {
  const Vec3 eye = m_Camera->Object().Position();
  const float depth = Dot(middle - eye, m_Camera->Object().Forward());
  m_Camera->SetNearClip(std::max(m_OriginalClippingPlaneNear, depth - kBeforeTheBody));
}

// A clip leaves the camera wherever its shot ended, often before the hero, and the orbit swings it
// back round the hero. Where scenery comes between them on the way, as a land's pillar or a block
// beside the hero may, the camera goes to its place behind the hero at once, where the following
// camera keeps the hero in sight.
void AcPlayerCameraBase::KeepTargetInSightOnReturn() {
  if (!m_isReturningFromClip) return;
  if (IsTargetHidden()) return SnapToHeading();
  if (Distance(m_Pivot->LocalPosition(), m_TargetRotation * Offset()) < kReturnedDistance)
    m_isReturningFromClip = false;
}

bool AcPlayerCameraBase::IsTargetHidden() const {
  const Vec3 eye = m_Camera->Object().Position();
  return std::ranges::any_of(kSightHeights, [&](float height) {
    const Vec3 way = FollowedPosition(*m_Target) + kUp * height - eye;
    return Physics::Raycast(eye, way, Length(way), Scenery()).has_value();
  });
}

void AcPlayerCameraBase::UpdateFov(float dt) {
  m_Camera->SetFieldOfView(
      CalcInterpolation(m_Camera->FieldOfView(), m_cameraParam->fov, m_cameraParam->fov_comp, dt));
}

// The clip moves the camera relative to the pivot, which therefore goes to the target.
void AcPlayerCameraBase::UpdateAnimation(float dt) {
  m_TargetRotation = TargetFacing();
  SetClipPlanes(m_AnimationClippingPlaneNear, m_AnimationClippingPlaneFar);
  if (m_isAnimationLastPos) return;
  m_Pivot->SetLocalPosition(
      CalcInterpolation(m_Pivot->LocalPosition(), kZero, m_cameraParam->pos_comp, dt));
  m_Pivot->SetRotation(
      CalcInterpolation(m_Pivot->Rotation(), m_TargetRotation, m_cameraParam->look_comp, dt));
  UpdateConvertedCameraAnimation();
  if (m_targetHeroControl)
    m_playingAnimationState->speed = m_targetHeroControl->Hero()->localTimeScale();
}

void AcPlayerCameraBase::UpdateConvertedCameraAnimation() {
  if (!m_isMayaCameraAnimation) {
    if (!m_mayaCameraConverter->IsConverted()) return;
    m_Axis->SetLocalRotation(AngleAxis(kHalfTurn, kUp));
    m_isMayaCameraAnimation = true;
  }
  // A frame that the clip has not written carries no lens values.
  if (!m_mayaCameraConverter->IsConverted()) return;
  m_mayaCameraConverter->UpdateParam();
  m_Camera->SetFieldOfView(m_mayaCameraConverter->Fov);
  m_mayaCameraConverter->Object().SetLocalScale(kOne);
}

void AcPlayerCameraBase::SetForceLook(const Vec3& from, const Vec3& to, float duration,
                                      float interpolation, bool endCameraWarp) {
  m_forceLook = {from, to, duration, interpolation, endCameraWarp, m_cameraParam};
}

void AcPlayerCameraBase::UpdateForceLook(float dt) {
  ForceLook& look = *m_forceLook;
  look.secondsLeft -= dt;
  const Quat view = LookRotation(Normalize(look.to - look.from));
  m_Pivot->SetRotation(CalcInterpolation(m_Pivot->Rotation(), view, look.interpolation, dt));
  m_Pivot->SetPosition(CalcInterpolation(m_Pivot->Position(), look.from, look.interpolation, dt));
  UpdateFov(dt);
  if (look.secondsLeft > 0 && look.record == m_cameraParam && !Flow().IsGameEnded()) return;
  if (look.endCameraWarp) {
    SetClipPlanes(m_OriginalClippingPlaneNear, m_OriginalClippingPlaneFar);
    SnapToHeading();
  }
  m_forceLook.reset();
}

void AcPlayerCameraBase::LookDir(const Vec3& direction, bool doInterpolation) {
  if (CanDrag()) return;
  const float rate =
      doInterpolation ? AcBattleParam::Instance()->CAMERA_HERO_LOOK_ROTATION_INTER : 0;
  m_TargetRotation =
      CalcInterpolation(m_TargetRotation, LookRotation(direction), rate, FrameSeconds());
}

void AcPlayerCameraBase::RotateCamera(float degrees) {
  if (m_mode != Mode::Normal && m_mode != Mode::Follow) return;
  m_TargetRotation = m_TargetRotation * AngleAxis(degrees, kUp);
  m_mode = Mode::Normal;
}

void AcPlayerCameraBase::LookAtTargetPlayerCameraImmediate(const Ref<SceneObject>& point) {
  if (!point || !m_Target) return;
  m_Target->LookAt(WithY(point->Position(), m_Target->Position().y));
  ResetPos();
}

bool AcPlayerCameraBase::CanDrag() const {
  if (m_mode == Mode::FixDrag) return !Notices().isStickDragged.Ask(false);
  return m_mode == Mode::Normal || (m_mode == Mode::HalfFix && m_isDragging);
}

void AcPlayerCameraBase::OnDragging(const PointerEvent& event) {
  if (m_mode == Mode::Follow) m_mode = Mode::Normal;
  if (!CanDrag()) return;
  m_rollSpeed +=
      (AcConfigParam::IsCameraReverseLR() ? event.delta.x : -event.delta.x) * m_RollAccel;
  m_rollSpeed *= TurnSpeedFactor(AcConfigParam::TurnAroundSpeed());
}

void AcPlayerCameraBase::PlayCameraAnimation(AcBattleHeroControl* hero, const ClipPlayer* player,
                                             std::string_view clipName) {
  m_isAnimationLastPos = false;
  SetAnimationTimeSclae(hero, player, clipName);
}

void AcPlayerCameraBase::SetAnimationTimeSclae(AcBattleHeroControl* hero, const ClipPlayer* player,
                                               std::string_view clipName) {
  m_playingAnimationState = hero && player && !clipName.empty() ? player->State(clipName) : nullptr;
  m_targetHeroControl = m_playingAnimationState ? hero : nullptr;
  if (m_playingAnimationState) m_playingAnimationState->speed = hero->Hero()->localTimeScale();
}

void AcPlayerCameraBase::ExitCameraAnimation() {
  m_Axis->SetLocalRotation(kNoRotation);
  m_mayaCameraConverter->Reset();
  m_isMayaCameraAnimation = false;
  SetAnimationTimeSclae(nullptr, nullptr, "");
}

void AcPlayerCameraBase::SetAnimationLastPos(const SceneObject& animated) {
  SetAnimationLastPos(animated.Position(), animated.Rotation());
  m_isReturningFromClip = true;
  m_rollSpeed = 0;
  m_TargetRotation = m_preTargetRotation;
}

void AcPlayerCameraBase::SetAnimationLastPos(const Vec3& position, const Quat& rotation) {
  const Quat view = m_isMayaCameraAnimation ? rotation * AngleAxis(kHalfTurn, kUp) : rotation;
  m_Pivot->SetPosition(position);
  m_Pivot->SetRotation(view);
  m_CurrentRotation = LookRotation(Normalize(m_Pivot->LocalPosition()));
  m_isAnimationLastPos = true;
}

void AcPlayerCameraBase::PlayHit() { m_shaker->hitZoom = true; }

void AcPlayerCameraBase::PlayDamage() { m_shaker->damageShake = true; }

void AcPlayerCameraBase::PlayCameraShake(float delay, float duration, float fadeOutDuration,
                                         float power, bool isAutoDeath) {
  auto& shake = m_shaker->Object().AddComponent<AcCameraShake>();
  m_cameraShakeList.emplace_back(shake);
  shake.Play(delay, duration, fadeOutDuration, power, isAutoDeath);
}

void AcPlayerCameraBase::DestroyCameraShake(const Ref<AcCameraShake>& shake) {
  AcCameraShake* const ended = shake;
  if (std::erase(m_cameraShakeList, ended) > 0) Destroy(ended);
}

void AcPlayerCameraBase::DestroyCameraShakeAll() {
  if (m_cameraShakeList.empty()) return;
  for (AcCameraShake* shake : std::exchange(m_cameraShakeList, {})) Destroy(shake);
  RevertCameraJitterMotionShakeDefaultParam();
}

void AcPlayerCameraBase::RevertCameraJitterMotionShakeDefaultParam() {
  m_shaker->shakeDecay = m_shakerDefaultDecay;
  m_shaker->coefShakeIntensity = m_shakerDefaultIntencity;
}

}  // namespace varnex

/*
 * Moves the stage's cameras, each of which is given a target and then eases its pivot and field of
 * view towards it in FollowTarget. A frame without time or target changes nothing. The free camera
 * steers a physics body and trails it: drags add up between frames, wall contacts between physics
 * steps, and Turn and Move apply them. The tutorial camera ties its turn to the way that it still
 * has to go.
 */
#include "battle/presentation/camera/stage_cameras.h"

#include "app/config_param.h"
#include "battle/rules/battle_types.h"
#include "battle/rules/camera/camera_base.h"
#include "common/game_utility.h"
#include "core/game_enums.h"
#include "core/scene/lc_utility_scene.h"
#include "engine/base/event.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/volume.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/input/pointer.h"

namespace varnex {

namespace {

// Passes on the walls that the free camera's body touches.
class WallReporter final : public Component, public ContactListener {
 public:
  void OnCollisionStay(const Collision& collision) override {
    for (const ContactPoint& contact : collision.points) touched.Emit(contact.normal);
  }

  Event<Vec3> touched;
};

}  // namespace

void AcOverheadCamera::Describe(Schema<AcOverheadCamera>& schema) {
  schema.Extends<AcCameraBase>();
  schema.VARNEX_FIELD(m_fov);
  schema.VARNEX_FIELD(m_interPosIn);
  schema.VARNEX_FIELD(m_interPosOut);
  schema.VARNEX_FIELD(m_interRot);
  schema.VARNEX_FIELD(m_interFov);
}
VARNEX_COMPONENT(AcOverheadCamera);

// Takes the target's directions once, so a later turn of the target goes unnoticed. With an
// upright target that faces +z, blue gets the offset (0, 0, -5) and red (0, 0, 5).
void AcOverheadCamera::SetTargetTransform(const Ref<SceneObject>& target, int groupId) {
  constexpr float kSetBack = 5;
  m_Target = target;
  m_ForwardVec = -target->Up();
  m_UpVec = target->Forward();
  if (GroupArg(groupId).Is(EGroupId::Red)) m_UpVec = AngleAxis(180, kUp) * m_UpVec;
  m_TargetOffset = -m_UpVec * kSetBack;
}

void AcOverheadCamera::FollowTarget() {
  if (FrameTime() <= 0 || !m_Target) return;
  // Only the target's height counts, not its x and z: at a height of 40, blue's local position is
  // (0, 40, -5).
  const Vec3 place = kUp * m_Target->Position().y + m_TargetOffset;
  m_Pivot->SetLocalPosition(
      AcGameUtility::CalcInterpolation(m_Pivot->LocalPosition(), place, m_interPosIn, FrameTime()));
  ApproachRotation(LookRotation(m_ForwardVec, m_UpVec), m_interRot);
  ApproachFieldOfView(m_fov, m_interFov);
}

void AcFreeCamera::Describe(Schema<AcFreeCamera>& schema) {
  schema.Extends<AcCameraBase>();
  schema.VARNEX_FIELD(m_interPosIn);
  schema.VARNEX_FIELD(m_interRot);
  schema.VARNEX_FIELD(m_interFov);
  schema.VARNEX_FIELD(m_RollAccel);
  schema.VARNEX_FIELD(m_RollInter);
  schema.VARNEX_FIELD(m_MoveAccel);
  schema.VARNEX_FIELD(m_MoveSpeedMax);
  schema.VARNEX_FIELD(m_MoveBrake);
  schema.VARNEX_FIELD(m_MoveFric);
}
VARNEX_COMPONENT(AcFreeCamera);

void AcFreeCamera::SetTargetTransform(SceneObject& body) {
  m_Target = body;
  m_rigid = body.GetComponent<Body>();
  body.GetOrAddComponent<WallReporter>().touched.Subscribe(
      this, [this](const Vec3& normal) { m_wallList.push_back(normal); });
}

// Starts from where the camera already is: the body takes the pivot's pose and m_fov the present
// angle, so that the view does not jump.
void AcFreeCamera::OnEnable() {
  m_fov = m_Camera->FieldOfView();
  m_inputDir = kZero;
  m_moveSpeed = kZero;
  if (!m_Target) return;
  m_Target->SetPosition(m_Pivot->Position());
  m_Target->SetRotation(m_Pivot->Rotation());
  m_Target->SetActive(true);
  m_rigid->SetVelocity(kZero);
}

void AcFreeCamera::OnDisable() { LcUtility::SetIsSceneObjectActive(m_Target, false); }

void AcFreeCamera::OnDragging(const PointerEvent& event) {
  m_rollSpeed += event.delta * (AcConfigParam::IsCameraReverseLR() ? -m_RollAccel : m_RollAccel);
}

void AcFreeCamera::FollowTarget() {
  if (FrameTime() <= 0 || !m_Target) return;
  Turn(FrameTime());
  Move(FrameTime());
  ApproachPosition(m_Target->Position(), m_interPosIn);
  ApproachRotation(m_Target->Rotation(), m_interRot);
  ApproachFieldOfView(m_fov, m_interFov);
}

void AcFreeCamera::Turn(float deltaTime) {
  const Vec2 left =
      m_rollSpeed * AcGameUtility::CalcInterpolation(1.0f, 0.0f, m_RollInter, deltaTime);
  // With 10 degrees waiting and a factor of 0.8, 8 stay for later frames and 2 are turned now.
  const Vec2 spent = std::exchange(m_rollSpeed, left) - left;
  // The axis flips while the body is upside down, so that a sideways drag keeps its direction on
  // the screen.
  const Vec3 vertical = m_Target->Up().y < 0 ? kDown : kUp;
  const Quat turn = AngleAxis(spent.x, vertical) * AngleAxis(spent.y, -m_Target->Right());
  m_Target->SetRotation(turn * m_Target->Rotation());
  // The pivot gets the same turn at once, so that ApproachRotation does not smooth the drag a
  // second time.
  m_Pivot->SetRotation(turn * m_Pivot->Rotation());
}

void AcFreeCamera::Move(float deltaTime) {
  const bool isPushed = m_inputDir != kZero;
  m_moveSpeed = m_moveSpeed * m_MoveFric + m_inputDir * (deltaTime * m_MoveAccel);
  // Without input this is the limit: at a brake of 128, a speed of 10 falls to 7.44 in 0.02 s, and
  // a speed of 1 ends at 0. With input, only speed above m_MoveSpeedMax is braked.
  const float braked = Length(m_moveSpeed) - deltaTime * m_MoveBrake;
  m_moveSpeed = ClampLength(m_moveSpeed, std::max(braked, isPushed ? m_MoveSpeedMax : 0));
  // One wall after another, as one wall may report several points.
  for (const Vec3& normal : m_wallList) {
    // Removes only motion into the wall: against the normal (1, 0, 0), (-3, 0, 4) becomes (0, 0,
    // 4). Motion off the wall stays free.
    if (Dot(normal, m_moveSpeed) < 0) m_moveSpeed = ProjectOnPlane(m_moveSpeed, normal);
  }
  m_rigid->SetVelocity(m_moveSpeed);
}

VARNEX_COMPONENT(AcTutorialCamera);

void AcTutorialCamera::SetTarget(const Ref<SceneObject>& target, float fov) {
  m_Target = target;
  m_targetFov = fov;
  m_targetDist = target ? Distance(m_Pivot->Position(), target->Position()) : 0;
  m_beginRot = m_Pivot->Rotation();
}

void AcTutorialCamera::ResetPos() const {
  m_Camera->SetFieldOfView(m_targetFov);
  if (!m_Target) return;
  m_Pivot->SetPosition(m_Target->Position());
  m_Pivot->SetRotation(m_Target->Rotation());
}

void AcTutorialCamera::FollowTarget() {
  if (FrameTime() <= 0 || !m_Target) return;
  ApproachPosition(m_Target->Position(), m_posInter);
  if (m_targetDist > 0) {
    // Falls from 1 at the start to 0 at the target: with 2 left of 8 it is 0.25, and three
    // quarters of the turn are done.
    const float wayLeft = Distance(m_Pivot->Position(), m_Target->Position()) / m_targetDist;
    m_Pivot->SetRotation(Slerp(m_Target->Rotation(), m_beginRot, wayLeft));
  } else {
    // A glide that begins at its target has no distance to divide by, so the rotation approaches
    // at its own rate.
    ApproachRotation(m_Target->Rotation(), m_rotInter);
  }
  ApproachFieldOfView(m_targetFov, m_fovInter);
}

}  // namespace varnex

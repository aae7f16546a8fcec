/*
 * Moves, turns and aims scene objects. Most components work from OnUpdate, while the position lock
 * and the billboard wait for OnLateUpdate. The sky turns on an endless routine begun in OnStart,
 * and the random turn is applied once there. Spin and movement scale with Time::Delta and a public
 * TimeScale, but the position lock counts down on the game timer. The components share no state
 * with each other.
 */
#include "assets/effects/motion.h"

#include "assets/effects/battle_moments.h"
#include "core/app.h"
#include "core/time/game_timer.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

constexpr PropertyId kSkyRotation = "_Rotation";
constexpr float kFullTurn = 360;

// The active stage camera takes precedence over the main one. The result can be null, so callers
// must check it.
Camera* ViewingCamera() {
  Camera* stageCamera = BattleMoments::ActiveStageCamera();
  return stageCamera ? stageCamera : App::MainCamera();
}

}  // namespace

void AcFixedTimer::Describe(Schema<AcFixedTimer>& schema) { schema.VARNEX_FIELD(m_fixedTime); }
VARNEX_COMPONENT(AcFixedTimer);

void AcFixedTimer::OnLateUpdate() {
  m_fixedTime -= AcGameTimer::Game().deltaTime();
  if (m_fixedTime >= 0) return;
  // The position is captured once, on the first late update after the time runs out, and written
  // again on each one after that to cancel the parent's movement. Rotation and scale are not held,
  // and the lock is never released.
  if (!m_lockPosition) m_lockPosition = Object().Position();
  Object().SetPosition(*m_lockPosition);
}

void AcRotateSkyBox::Describe(Schema<AcRotateSkyBox>& schema) {
  schema.VARNEX_FIELD(m_mat);
  schema.VARNEX_FIELD(m_speed);
  schema.VARNEX_FIELD(m_waitTime);
}
VARNEX_COMPONENT(AcRotateSkyBox);

void AcRotateSkyBox::OnStart() {
  if (m_mat) StartRoutine(Rotate());
}

// The angle lives in the material and is read back at each step, so turning goes on from whatever
// value is there. The wrap happens before the step is added: at 359.95 with a speed of 0.1 the
// angle restarts from 0 and 0.1 is written. With a speed of -0.1, 0.05 becomes 360 and 359.9 is
// written.
Routine AcRotateSkyBox::Rotate() {
  for (;;) {
    float rotation = m_mat->GetFloat(kSkyRotation);
    if (rotation + m_speed >= kFullTurn) {
      rotation = 0;
    } else if (rotation + m_speed <= 0) {
      rotation = kFullTurn;
    }
    m_mat->SetFloat(kSkyRotation, rotation + m_speed);
    co_await Seconds(m_waitTime);
  }
}

void AcRotateThis::Describe(Schema<AcRotateThis>& schema) {
  schema.VARNEX_FIELD(m_rotSpeedX);
  schema.VARNEX_FIELD(m_rotSpeedY);
  schema.VARNEX_FIELD(m_rotSpeedZ);
  schema.VARNEX_FIELD(m_isLocal);
  schema.VARNEX_FIELD(m_isResetEnabled);
}
VARNEX_COMPONENT(AcRotateThis);

void AcRotateThis::OnEnable() {
  // The backup is the local rotation that OnCreate saw, so each showing starts from the same pose.
  // With the flag off, the spin continues from where it stopped.
  if (m_isResetEnabled) Object().SetLocalRotation(m_rotBackup);
}

void AcRotateThis::OnUpdate() {
  const Vec3 turn = Vec3(m_rotSpeedX, m_rotSpeedY, m_rotSpeedZ) * Time::Delta() * TimeScale;
  // Multiplying the turn on the left applies it about the world axes, however the object is
  // tilted. Rotate turns it about its own axes.
  m_isLocal ? Object().Rotate(turn) : Object().SetRotation(FromEuler(turn) * Object().Rotation());
}

void AcSmMoveThis::Describe(Schema<AcSmMoveThis>& schema) {
  schema.VARNEX_FIELD(m_transitionSpeedX);
  schema.VARNEX_FIELD(m_transitionSpeedY);
  schema.VARNEX_FIELD(m_transitionSpeedZ);
  schema.VARNEX_FIELD(m_isLocal);
}
VARNEX_COMPONENT(AcSmMoveThis);

void AcSmMoveThis::OnEnable() {
  // Captured at the first enable only. Capturing again would take the place the object had drifted
  // to as its new start.
  if (!m_localPositionOrg) m_localPositionOrg = Object().LocalPosition();
  Object().SetLocalPosition(*m_localPositionOrg);
}

void AcSmMoveThis::OnUpdate() {
  const Vec3 velocity(m_transitionSpeedX, m_transitionSpeedY, m_transitionSpeedZ);
  const Vec3 step = velocity * Time::Delta() * TimeScale;
  m_isLocal ? Object().Translate(step) : Object().SetPosition(Object().Position() + step);
}

void AcSmRandomRotation::Describe(Schema<AcSmRandomRotation>& schema) {
  schema.VARNEX_FIELD(m_rotationMaxX);
  schema.VARNEX_FIELD(m_rotationMaxY);
  schema.VARNEX_FIELD(m_rotationMaxZ);
}
VARNEX_COMPONENT(AcSmRandomRotation);

void AcSmRandomRotation::OnStart() {
  // The limit works both ways: 30 gives an angle from -30 to 30, and 0 leaves that axis alone. The
  // result is added to the rotation the object already has.
  const auto upTo = [](float max) { return Random::Range(-max, max); };
  Object().Rotate({upTo(m_rotationMaxX), upTo(m_rotationMaxY), upTo(m_rotationMaxZ)});
}

void AcBillboard::Describe(Schema<AcBillboard>& schema) {
  schema.VARNEX_FIELD(m_isLookX);
  schema.VARNEX_FIELD(m_isLookY);
  schema.VARNEX_FIELD(m_isLookZ);
  schema.VARNEX_FIELD(m_TargetRenderer);
}
VARNEX_COMPONENT(AcBillboard);

void AcBillboard::OnCreate() {
  // A renderer set in the data wins. If none is found either, ForceUpdate skips the visibility
  // test and keeps turning the object.
  if (!m_TargetRenderer) m_TargetRenderer = GetComponentInChildren<Renderer>();
}

void AcBillboard::ForceUpdate() {
  if (m_TargetRenderer && !m_TargetRenderer->IsVisible()) return;
  const Camera* camera = ViewingCamera();
  if (!camera) return;
  const Vec3 own = Object().Position();
  const Vec3 eye = camera->Object().Position();
  // An ignored axis uses the object's own coordinate, so the target does not differ along it. With
  // Y off, an object at (0, 0, 0) and a camera at (3, 5, 4) give the target (3, 0, 4), which keeps
  // the object level.
  Object().LookAt(
      {m_isLookX ? eye.x : own.x, m_isLookY ? eye.y : own.y, m_isLookZ ? eye.z : own.z});
}

void AcConstrainObject::Describe(Schema<AcConstrainObject>& schema) {
  schema.VARNEX_FIELD(SourceObject);
  schema.VARNEX_FIELD(constrainPosition);
  schema.VARNEX_FIELD(constrainRotation);
  schema.VARNEX_FIELD(constrainScale);
  schema.VARNEX_FIELD(offsetPosition);
  schema.VARNEX_FIELD(offsetRotation);
  schema.VARNEX_FIELD(offsetScale);
}
VARNEX_COMPONENT(AcConstrainObject);

void AcConstrainObject::OnUpdate() {
  // The stored version starts empty, so the first update with a source copies its pose. After
  // that, a changed offset or flag shows only when the source's version changes.
  if (!SourceObject || m_copiedPoseVersion == SourceObject->PoseVersion()) return;
  const SceneObject& source = *SourceObject;
  m_copiedPoseVersion = source.PoseVersion();
  if (constrainPosition) Object().SetLocalPosition(source.LocalPosition() + offsetPosition);
  if (constrainRotation) Object().SetLocalEulerAngles(source.LocalEulerAngles() + offsetRotation);
  // The offset is added, not multiplied: a source scale of 2 with an offset of 0.5 gives 2.5.
  if (constrainScale) Object().SetLocalScale(source.LocalScale() + offsetScale);
}

}  // namespace varnex

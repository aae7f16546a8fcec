/*
 * SetTarget chooses a placement and a hero, and FollowTarget then moves the pivot each frame
 * towards the position, rotation and field of view that those two call for, each at its own rate.
 * The wanted values are worked out from the placement and not from where the camera is on its way
 * there. `m_Target` is the placement's transform, while `m_target` is the hero to look at.
 */
#include "battle/presentation/camera/live_camera.h"

#include "battle/presentation/camera/jitter_motion.h"
#include "battle/rules/camera/camera_base.h"
#include "battle/rules/object/battle_object.h"
#include "battle/stage/stage_live_area.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcLiveCamera::Describe(Schema<AcLiveCamera>& schema) {
  schema.Extends<AcCameraBase>();
  schema.VARNEX_FIELD(m_interPos);
  schema.VARNEX_FIELD(m_interRot);
  schema.VARNEX_FIELD(m_interFov);
  schema.VARNEX_FIELD(m_shaker);
  schema.VARNEX_FIELD(m_shakePosFreq);
  schema.VARNEX_FIELD(m_shakeRotFreq);
  schema.VARNEX_FIELD(m_shakePosAmount);
  schema.VARNEX_FIELD(m_shakeRotAmount);
}
VARNEX_COMPONENT(AcLiveCamera);

void AcLiveCamera::SetTarget(const Ref<AcBattleObject>& target,
                             const Ref<AcStageLiveCameraSetting>& setting, const Vec3& offset,
                             bool isEnableInter) {
  // An incomplete request changes nothing, and the last target stays.
  if (!target || !setting) return;
  m_Target = setting->trans();
  m_setting = setting;
  m_target = target;
  m_offsetLookPos = offset;
  if (isEnableInter) return;
  // WantedRotation reads the fields set above, so the cut has to come after them.
  m_Pivot->SetPosition(m_Target->Position());
  m_Pivot->SetRotation(WantedRotation());
}

void AcLiveCamera::OnEnable() {
  if (!m_shaker) return;
  m_shaker->SetEnabled(true);
  m_shaker->positionFrequency = m_shakePosFreq;
  m_shaker->positionAmount = m_shakePosAmount;
  m_shaker->rotationFrequency = m_shakeRotFreq;
  m_shaker->rotationAmount = m_shakeRotAmount;
}

// Without these two FollowTarget does nothing, so the camera needs a new SetTarget after it is
// enabled again.
void AcLiveCamera::OnDisable() {
  m_setting = nullptr;
  m_target = nullptr;
}

void AcLiveCamera::FollowTarget() {
  if (FrameTime() <= 0 || !m_setting || !m_target) return;
  ApproachPosition(m_Target->Position(), m_interPos);
  ApproachRotation(WantedRotation(), m_interRot);
  ApproachFieldOfView(WantedFieldOfView(), m_interFov);
}

Vec3 AcLiveCamera::TargetMiddle() const {
  return m_target->Position() + kUp * (m_target->Height() * 0.5f);
}

Quat AcLiveCamera::WantedRotation() const {
  const LiveCameraSetting& limits = m_setting->setting();
  const Vec3 rest = m_Target->EulerAngles();
  const Vec3 look = ToEuler(LookRotation(TargetMiddle() + m_offsetLookPos - m_Target->Position()));
  // The limits count from the placement's resting angles, the short way round: with a rest heading
  // of 350, a look at 20 is 30 away, and a limit of 25 stops it at 375, which is 15.
  const float pitch = Clamp(DeltaAngle(rest.x, look.x), -limits.limitRotX, limits.limitRotX);
  const float heading = Clamp(DeltaAngle(rest.y, look.y), -limits.limitRotY, limits.limitRotY);
  return FromEuler(rest.x + pitch, rest.y + heading, look.z);
}

float AcLiveCamera::WantedFieldOfView() const {
  const LiveCameraSetting& lens = m_setting->setting();
  const float distance = Distance(m_Target->Position(), TargetMiddle());
  // A near hero gets the wide lens and a far one the narrow: with distances 5 to 15 and fields of
  // view 30 to 60, a hero at 10 gets 45.
  return Lerp(lens.max_fov, lens.min_fov, InverseLerp(lens.min_dist, lens.max_dist, distance));
}

}  // namespace varnex

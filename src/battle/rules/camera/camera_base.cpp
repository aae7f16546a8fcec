/*
 * Binds the scene parts that a rule camera works with and eases its pivot and lens towards a goal.
 * Each approach reads the present value back from the scene and moves it by one frame's step, so a
 * caller repeats it every frame and no progress is stored here.
 */
#include "battle/rules/camera/camera_base.h"

#include "common/game_utility.h"
#include "core/time/game_timer.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcCameraBase::Describe(Schema<AcCameraBase>& schema) {
  schema.VARNEX_FIELD(m_Pivot).Required();
  // Optional, unlike the other two, since SetTarget can supply it later.
  schema.VARNEX_FIELD(m_Target);
  schema.VARNEX_FIELD(m_Camera).Required();
}

SceneObject& AcCameraBase::CameraTransform() const { return m_Camera->Object(); }

float AcLateUpdateCamera::FrameTime() { return AcGameTimer::System().unscaledDeltaTime(); }

void AcLateUpdateCamera::ApproachPosition(const Vec3& position, float rate) const {
  m_Pivot->SetPosition(
      AcGameUtility::CalcInterpolation(m_Pivot->Position(), position, rate, FrameTime()));
}

void AcLateUpdateCamera::ApproachRotation(const Quat& rotation, float rate) const {
  m_Pivot->SetRotation(
      AcGameUtility::CalcInterpolation(m_Pivot->Rotation(), rotation, rate, FrameTime()));
}

void AcLateUpdateCamera::ApproachFieldOfView(float degrees, float rate) const {
  m_Camera->SetFieldOfView(
      AcGameUtility::CalcInterpolation(m_Camera->FieldOfView(), degrees, rate, FrameTime()));
}

}  // namespace varnex

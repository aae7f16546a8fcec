/*
 * Registers the parts that a battle camera gets from its scene; the target alone is not marked as
 * required.
 */
#include "battle/presentation/camera/camera_base.h"

#include "engine/render/camera.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcCameraBase::Describe(Schema<AcCameraBase>& schema) {
  schema.VARNEX_FIELD(m_Pivot).Required();
  schema.VARNEX_FIELD(m_Target);
  schema.VARNEX_FIELD(m_Camera).Required();
}

SceneObject& AcCameraBase::CameraTransform() const { return m_Camera->Object(); }

}  // namespace varnex

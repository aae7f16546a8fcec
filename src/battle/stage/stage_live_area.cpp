/*
 * Lists the fields of the live camera types for the schema and switches off a camera that sits
 * beside a live camera setting.
 */
#include "battle/stage/stage_live_area.h"

#include "engine/render/camera.h"
#include "engine/scene/schema.h"

namespace varnex {

void LiveCameraSetting::Describe(Schema<LiveCameraSetting>& schema) {
  schema.VARNEX_FIELD(priority);
  schema.VARNEX_FIELD(limitRotY);
  schema.VARNEX_FIELD(limitRotX);
  schema.VARNEX_FIELD(default_fov);
  schema.VARNEX_FIELD(min_fov);
  schema.VARNEX_FIELD(max_fov);
  schema.VARNEX_FIELD(max_dist);
  schema.VARNEX_FIELD(min_dist);
}

void AcStageLiveCameraSetting::Describe(Schema<AcStageLiveCameraSetting>& schema) {
  schema.VARNEX_FIELD(m_setting);
}
VARNEX_COMPONENT(AcStageLiveCameraSetting);

void AcStageLiveCameraSetting::OnCreate() {
  // The camera is optional: without one there is nothing to switch off, and the setting works the
  // same.
  if (auto* camera = GetComponent<Camera>()) camera->SetEnabled(false);
}

void AcStageLiveArea::Describe(Schema<AcStageLiveArea>& schema) {
  schema.VARNEX_FIELD(m_linkSetting);
}
VARNEX_COMPONENT(AcStageLiveArea);

}  // namespace varnex

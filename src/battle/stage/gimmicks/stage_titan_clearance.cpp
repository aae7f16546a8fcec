/*
 * Hides each mesh part whose world-space box comes too near the main camera and shows it again
 * once it is farther off. The parts are gathered once, at start.
 */
#include "battle/stage/gimmicks/stage_titan_clearance.h"

#include "core/app.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcStageTitanClearance::Describe(Schema<AcStageTitanClearance>& schema) {
  schema.VARNEX_FIELD(m_clearance);
}
VARNEX_COMPONENT(AcStageTitanClearance);

void AcStageTitanClearance::OnStart() {
  for (ModelPart* part : Object().GetComponentsInChildren<ModelPart>(Inactive::Include)) {
    // OnLateUpdate reads the mesh's bounds for every listed part, so one without a mesh is left
    // out here.
    if (part->GetMesh()) m_parts.emplace_back(part);
  }
}

void AcStageTitanClearance::OnLateUpdate() {
  const Camera* camera = App::MainCamera();
  if (!camera) return;
  const Vec3 eye = camera->Object().Position();
  for (const Ref<ModelPart>& part : m_parts) {
    if (!part) continue;
    const Bounds box = part->GetMesh()->LocalBounds().Transformed(part->Object().WorldMatrix());
    part->SetEnabled(Distance(box.ClosestPoint(eye), eye) > m_clearance);
  }
}

void AcStageTitanClearance::OnDisable() {
  for (const Ref<ModelPart>& part : m_parts) {
    // No late update follows to show a part hidden at this moment, so all are shown again.
    if (part) part->SetEnabled(true);
  }
}

}  // namespace varnex

/*
 * Collects the object's drawable parts at the start, then decides on each late update which of
 * them are drawn. A part is judged by the distance from the camera to its world box, and the whole
 * object by the lines of sight to the followed hero. Disabling the component shows the parts
 * again.
 */
#include "battle/stage/gimmicks/stage_camera_clearance.h"

#include "battle/presentation/camera/camera_manager.h"
#include "battle/rules/battle_controller.h"
#include "core/app.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

// The followed hero's middle and head, which the camera looks at.
constexpr float kSightHeights[] = {0.8f, 1.5f};

bool StandsBefore(const Bounds& box, Vec3 eye, Vec3 point) {
  const float distance = Distance(eye, point);
  if (distance <= 0) return false;
  // The ray runs on past the point, so a box behind the hero can be hit as well; only an entry
  // nearer than the point counts.
  const std::optional<float> entry = box.Raycast(Ray(eye, point - eye));
  return entry && *entry < distance;
}

}  // namespace

void AcStageCameraClearance::Describe(Schema<AcStageCameraClearance>& schema) {
  schema.VARNEX_FIELD(m_clearance);
  schema.VARNEX_FIELD(m_clearsTheSight);
}
VARNEX_COMPONENT(AcStageCameraClearance);

void AcStageCameraClearance::OnStart() {
  for (ModelPart* part : Object().GetComponentsInChildren<ModelPart>(Inactive::Include)) {
    // WorldBox uses the mesh without a test, so parts without one must stay out of the list.
    if (part->GetMesh()) m_parts.emplace_back(part);
  }
  for (MeshRenderer* part : Object().GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
    if (part->GetMesh()) m_parts.emplace_back(part);
  }
}

Bounds AcStageCameraClearance::WorldBox(const Component& part) {
  const auto* model = dynamic_cast<const ModelPart*>(&part);
  const Ptr<Mesh>& mesh =
      model ? model->GetMesh() : static_cast<const MeshRenderer&>(part).GetMesh();
  return mesh->LocalBounds().Transformed(part.Object().WorldMatrix());
}

void AcStageCameraClearance::OnLateUpdate() {
  const Camera* camera = App::MainCamera();
  if (!camera) return;
  const Vec3 eye = camera->Object().Position();
  // Whether a part stands before the followed hero, which takes the whole object out: a crystal's
  // ring left over the hero's head is no better.
  bool isBeforeTheHero = false;
  if (m_clearsTheSight) {
    const Ref<AcCameraManager> director = AcBattleController::CameraManager();
    // With no followed object the sight test is skipped and the clearance alone decides.
    if (const SceneObject* followed = director ? director->PlayerOwner().Get() : nullptr) {
      isBeforeTheHero = std::ranges::any_of(m_parts, [&](const Ref<Component>& part) {
        return part && std::ranges::any_of(kSightHeights, [&](float height) {
                 return StandsBefore(WorldBox(*part), eye, followed->Position() + kUp * height);
               });
      });
    }
  }
  for (const Ref<Component>& part : m_parts) {
    if (!part) continue;
    // Set anew on each late update, so a part returns as soon as it is clear. With a clearance of
    // 3.5, a part at 3.5 is hidden and one at 3.6 is drawn.
    part->SetEnabled(!isBeforeTheHero &&
                     Distance(WorldBox(*part).ClosestPoint(eye), eye) > m_clearance);
  }
}

void AcStageCameraClearance::OnDisable() {
  for (const Ref<Component>& part : m_parts) {
    // Otherwise parts hidden by the last update would stay hidden, as nothing here would show them
    // again.
    if (part) part->SetEnabled(true);
  }
}

}  // namespace varnex

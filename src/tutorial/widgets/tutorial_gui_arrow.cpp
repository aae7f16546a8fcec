/*
 * Keeps an arrow hidden from awake until a caller places it, either at a position used as given or
 * at a world point projected through a camera into a rectangle's local space.
 */
#include "tutorial/widgets/tutorial_gui_arrow.h"

#include "core/app.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect.h"

namespace varnex {

void AcTutorialGuiArrow::_onAwake() { m_rtfArrow->Object().SetActive(false); }

void AcTutorialGuiArrow::SetPositionGui(const Vec3& aPos, const Vec3& aLocalRotationEuler) {
  SceneObject& arrow = m_rtfArrow->Object();
  arrow.SetPosition(aPos);
  arrow.SetLocalRotation(FromEuler(aLocalRotationEuler));
  arrow.SetActive(true);
}

void AcTutorialGuiArrow::SetPosition3D(const Vec3& aWorldPosition,
                                       const Vec3& aLocalRotationEuler) {
  const Camera* camera = m_cameraMain ? m_cameraMain.Get() : App::MainCamera();
  // With no camera at all, the arrow keeps its place, rotation and visibility.
  if (!camera) return;
  const Vec3 screen = camera->WorldToScreenPoint(aWorldPosition);
  SceneObject& arrow = m_rtfArrow->Object();
  const std::optional<Vec2> local = m_parentRectTransform->ScreenToLocal(Vec2(screen));
  // Without a local point the arrow stays where it was, yet is still turned and shown.
  if (local) arrow.SetLocalPosition(Vec3(*local, 0));
  arrow.SetLocalRotation(FromEuler(aLocalRotationEuler));
  arrow.SetActive(true);
}

void AcTutorialGuiArrow::Describe(Schema<AcTutorialGuiArrow>& schema) {
  schema.VARNEX_FIELD(m_rtfArrow).Required();
  // Optional, as SetPosition3D falls back to the app's main camera.
  schema.VARNEX_FIELD(m_cameraMain);
  schema.VARNEX_FIELD(m_parentRectTransform).Required();
}
VARNEX_COMPONENT(AcTutorialGuiArrow);

}  // namespace varnex

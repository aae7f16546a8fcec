#pragma once

#include "core/lc_behaviour.h"

namespace varnex {

class Camera;
class UiRect;

// An arrow that a template can point at a place of the screen or of the 3D world.
class AcTutorialGuiArrow final : public LcBehaviour {
 public:
  static void Describe(Schema<AcTutorialGuiArrow>& schema);

  void SetPositionGui(const Vec3& aPos, const Vec3& aLocalRotationEuler);
  void SetPosition3D(const Vec3& aWorldPosition, const Vec3& aLocalRotationEuler);

 protected:
  void _onAwake() override;

 private:
  Ref<UiRect> m_rtfArrow;
  Ref<Camera> m_cameraMain;
  Ref<UiRect> m_parentRectTransform;
};

}  // namespace varnex

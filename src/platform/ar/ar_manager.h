#pragma once

#include "engine/scene/component.h"
#include "platform/ar/ar_platform.h"

namespace varnex {

// Owns the AR platform, and the marks that show a found surface and the stage's place on it. It is
// made on first use and outlives the scenes.
class ARManager final : public Component {
 public:
  static void Describe(Schema<ARManager>& schema);
  static Ref<ARManager> Instance();

  void Initialize();
  void Shutdown();
  // Null while the layer is shut down.
  Ref<IARPlatform> CurrentPlatform() const { return m_platform; }

  void ShowPlaneIndicator() { PlaneIndicatorTransform->SetActive(true); }
  void HidePlaneIndicator() { PlaneIndicatorTransform->SetActive(false); }
  void ShowStageIndicator() { SetStageIndicatorVisible(true); }
  void HideStageIndicator() { SetStageIndicatorVisible(false); }

  void OnLateUpdate() override;

 private:
  void SetStageIndicatorVisible(bool isVisible);

  Ref<SceneObject> PlaneIndicatorTransform;
  Ref<SceneObject> StageIndicatorTransform;
  Ref<IARPlatform> m_platform;
  bool isStageIndicatorVisible = false;
};

}  // namespace varnex

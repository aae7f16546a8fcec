#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace varnex {

// Gives a model the mesh that suits its size on screen. While it is enabled and not locked, it
// also keeps the model's renderer switched on.
class LodSwitcher : public Component {
 public:
  static void Describe(Schema<LodSwitcher>& schema);
  // A second camera that every switcher considers while it is enabled: the larger view decides.
  static void SetSharedSubCamera(Ref<Camera> camera);

  // The finest first.
  const std::vector<Ptr<Mesh>>& Meshes() const { return m_meshes; }
  void SetMeshes(std::vector<Ptr<Mesh>> meshes) { m_meshes = std::move(meshes); }
  // For each level, the least share of the screen's height at which it is used.
  const std::vector<float>& Thresholds() const { return m_thresholds; }
  void SetThresholds(std::vector<float> thresholds) { m_thresholds = std::move(thresholds); }
  // In place of the main camera.
  void SetCustomCamera(Ref<Camera> camera) { m_customCamera = std::move(camera); }

  int Level() const { return m_level; }
  bool IsFixed() const { return m_fixedLevel.has_value(); }
  void FixLevel(int level) { m_fixedLevel = level; }
  void ReleaseFixedLevel() { m_fixedLevel.reset(); }
  // Chooses the level and applies its mesh now, not at the end of the frame.
  void Recompute();

  bool IsLocked() const { return m_isLocked; }
  void SetLocked(bool locked) { m_isLocked = locked; }
  void SetRendererEnabled(bool enabled, bool lock);

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  float ScreenShare(const Camera& camera) const;
  int ChooseLevel() const;

  Ref<ModelRenderer> m_renderer;
  std::vector<Ptr<Mesh>> m_meshes;
  std::vector<float> m_thresholds;
  float m_height = 2;
  Ref<Camera> m_customCamera;
  int m_level = 0;
  std::optional<int> m_fixedLevel;
  bool m_isLocked = false;
};

}  // namespace varnex

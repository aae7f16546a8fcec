/*
 * Picks a mesh by how much of the screen's height the model fills and hands it to a model renderer
 * on every OnLateUpdate. Recompute prefers a fixed level and otherwise asks ChooseLevel, which
 * measures the share for one camera or two. The lock holds back only the switching on of the
 * renderer; the mesh still changes.
 */
#include "engine/render/renderers/lod_switcher.h"

#include "engine/base/global.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

struct SharedSubCamera {
  Ref<Camera> camera;
};

}  // namespace

void LodSwitcher::Describe(Schema<LodSwitcher>& schema) {
  schema.Field("renderer", &LodSwitcher::m_renderer);
  schema.Field("meshes", &LodSwitcher::m_meshes);
  schema.Field("thresholds", &LodSwitcher::m_thresholds);
  schema.Field("height", &LodSwitcher::m_height);
}
VARNEX_COMPONENT(LodSwitcher);

void LodSwitcher::SetSharedSubCamera(Ref<Camera> camera) {
  Global<SharedSubCamera>().camera = camera;
}

void LodSwitcher::OnCreate() {
  if (!m_renderer) {
    m_renderer = GetComponentInChildren<ModelRenderer>(Inactive::Include);
  }
}

void LodSwitcher::OnLateUpdate() {
  Recompute();
  if (m_renderer && !m_isLocked) {
    m_renderer->SetEnabled(true);
  }
}

// Without the lock, a renderer switched off here is on again after the next OnLateUpdate.
void LodSwitcher::SetRendererEnabled(bool enabled, bool lock) {
  m_isLocked = lock;
  if (m_renderer) {
    m_renderer->SetEnabled(enabled);
  }
}

void LodSwitcher::Recompute() {
  if (m_meshes.empty()) {
    return;
  }
  // A fixed level of 7 with three meshes becomes 2. The return above keeps the upper limit from
  // being -1, which std::clamp does not allow.
  m_level = std::clamp(m_fixedLevel ? *m_fixedLevel : ChooseLevel(), 0,
                       static_cast<int>(m_meshes.size()) - 1);
  if (m_renderer) {
    m_renderer->SetMesh(m_meshes[m_level]);
  }
}

int LodSwitcher::ChooseLevel() const {
  const Camera* camera = m_customCamera ? m_customCamera.Get() : Camera::Main();
  if (!camera) {
    return 0;
  }
  float share = ScreenShare(*camera);
  if (const Camera* sub = Global<SharedSubCamera>().camera; sub && sub->IsActiveAndEnabled()) {
    share = std::max(share, ScreenShare(*sub));
  }
  // Counts the thresholds above the share: with 0.5, 0.2 and 0.05, a share of 0.3 gives level 1.
  return static_cast<int>(
      std::ranges::count_if(m_thresholds, [&](float least) { return share < least; }));
}

float LodSwitcher::ScreenShare(const Camera& camera) const {
  // Distance does not shrink things in an orthographic view, so 1 stands in for it. In
  // perspective, a height of 2 at distance 10 with a matrix entry of 1 gives 2 / 20 = 0.1.
  const float distance =
      camera.IsOrthographic() ? 1 : Distance(camera.Object().Position(), Object().Position());
  return m_height * Object().WorldScale().y * camera.ProjectionMatrix()[1][1] /
         (2 * std::max(distance, 0.001f));
}

}  // namespace varnex

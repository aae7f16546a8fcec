/*
 * Looks after rendering state that effects need: a half-size screen grab for distortion, mip bias,
 * material copies, trail resets and a depth material. Distortion objects raise and lower a count
 * held by a singleton. SetHalfCommandBuffer reads that count in each late update and adds its grab
 * to the camera once it reaches 1.
 */
#include "assets/effects/render_helpers.h"

#include "engine/base/log.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

constexpr const char* kGrabName = "Half grab screen";
constexpr PropertyId kMipBias = "_MipBias";

// Without a manager the count reads as 0 and the write is dropped, so objects enabled before it
// exists are not counted.
void CountDistortions(int change) {
  SetHalfCommandBufferManager::SetDistortionObjectCount(
      SetHalfCommandBufferManager::DistortionObjectCount() + change);
}

}  // namespace

VARNEX_COMPONENT(SetHalfCommandBufferManager);

void SetHalfCommandBufferManager::SetDistortionObjectCount(int count) {
  // The floor of 0 covers an object that was enabled before the manager existed: its later disable
  // would otherwise bring the count to -1.
  if (IsValid()) Instance()->m_distortionObjectCount = std::max(count, 0);
}

VARNEX_COMPONENT(RegisterDistortionObject);

void RegisterDistortionObject::OnEnable() { CountDistortions(1); }

void RegisterDistortionObject::OnDisable() { CountDistortions(-1); }

void SetHalfCommandBuffer::Describe(Schema<SetHalfCommandBuffer>& schema) {
  schema.VARNEX_FIELD(m_Camera).Required();
  schema.VARNEX_FIELD(cameraEvent);
}
VARNEX_COMPONENT(SetHalfCommandBuffer);

void SetHalfCommandBuffer::OnLateUpdate() {
  if (!m_Camera || SetHalfCommandBufferManager::DistortionObjectCount() < 1) return;
  std::vector<ScreenGrab>& grabs = m_Camera->ScreenGrabs();
  // A camera gets one grab of this name, however many components point at it. Only the component
  // that added it sets m_isInstalled, so the others leave it alone when they are disabled.
  if (std::ranges::count(grabs, kGrabName, &ScreenGrab::name) > 0) return;
  grabs.push_back({kGrabName, cameraEvent, "_HalfGrabTexture", 2});
  m_isInstalled = true;
}

void SetHalfCommandBuffer::OnDisable() {
  // The flag is cleared even if the camera is gone, so a later enable can install the grab afresh.
  // The grab stays while this component is enabled, even if the count falls back to 0.
  if (!std::exchange(m_isInstalled, false) || !m_Camera) return;
  std::erase_if(m_Camera->ScreenGrabs(),
                [](const ScreenGrab& grab) { return grab.name == kGrabName; });
}

void LcMipmapBiasSetter::Describe(Schema<LcMipmapBiasSetter>& schema) {
  schema.VARNEX_FIELD(m_bias);
}
VARNEX_COMPONENT(LcMipmapBiasSetter);

void LcMipmapBiasSetter::SetBias(float bias) {
  m_bias = bias;
  SetBias();
}

void LcMipmapBiasSetter::SetBias() const {
  for (Renderer* renderer : GetComponentsInChildren<Renderer>()) {
    for (const Ptr<Material>& material : renderer->OwnMaterials()) {
      // Empty slots and materials whose shader lacks the property are passed over.
      if (material && material->HasProperty(kMipBias)) material->SetFloat(kMipBias, m_bias);
    }
  }
}

void LcMipmapBiasSetter::CopyParam(LcMipmapBiasSetter* destination) const {
  if (destination) destination->m_bias = m_bias;
}

void AutoDestroyMaterials::Describe(Schema<AutoDestroyMaterials>& schema) {
  schema.VARNEX_FIELD(IsRoot);
}
VARNEX_COMPONENT(AutoDestroyMaterials);

void AutoDestroyMaterials::OnStart() {
  if (!IsRoot) return;
  for (Renderer* renderer : GetComponentsInChildren<Renderer>()) {
    // Clearing IsRoot keeps the added components from walking their own children again. If the
    // root has a renderer itself, it is found here too and loses its root mark.
    renderer->Object().GetOrAddComponent<AutoDestroyMaterials>().IsRoot = false;
  }
}

// Copies are freed with their last user; this makes the renderer let go of its own at once.
void AutoDestroyMaterials::OnDestroy() {
  Renderer* renderer = GetComponent<Renderer>();
  if (!renderer) return;
  std::vector<Ptr<Material>> shared = renderer->SharedMaterials();
  // Copies are known by their name suffix alone. Other materials and empty slots stay in the list,
  // so with one copy among three entries, two are set back.
  std::erase_if(shared, [](const Ptr<Material>& material) {
    return material && material->Name().ends_with(Material::kInstanceSuffix);
  });
  renderer->SetSharedMaterials(std::move(shared));
}

void TrainRendererExtensions::Reset(TrailRenderer* trail, Component& instance) {
  if (trail) instance.StartRoutine(ResetTrail(trail));
}

Routine TrainRendererExtensions::ResetTrail(Ref<TrailRenderer> trail) {
  const float lifetime = trail->Lifetime();
  trail->SetLifetime(0);
  co_await EndOfFrame();
  // The trail may have been destroyed during the wait, so it is tested again before its lifetime
  // is restored.
  if (trail) trail->SetLifetime(lifetime);
}

void PostProcessDepthGrayscale::Describe(Schema<PostProcessDepthGrayscale>& schema) {
  schema.VARNEX_FIELD(mat);
}
VARNEX_COMPONENT(PostProcessDepthGrayscale);

Ptr<Material> PostProcessDepthGrayscale::EffectMaterial() {
  // The warning does not stop the call: the caller still receives null.
  if (!mat) LogWarning("マテリアルが null です");
  return mat;
}

}  // namespace varnex

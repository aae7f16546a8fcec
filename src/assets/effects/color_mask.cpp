/*
 * Renders chosen layers into a small texture and hands it to the main camera's colour grading as a
 * mask. Follow prepares the texture and the mask camera for both variants, and each then sets its
 * own culling and shaders. RenderColorMask draws by hand just before the main camera renders,
 * while RenderColorMask2 sets its camera up in the late update and lets it draw by itself.
 */
#include "assets/effects/color_mask.h"

#include "engine/render/effects/image_effects.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

constexpr PropertyId kMaskColor = "_COLORMASK_Color";

}  // namespace

void ColorMask::Describe(Schema<ColorMask>& schema) {
  schema.VARNEX_FIELD(mainCamera);
  schema.VARNEX_FIELD(maskCamera);
  schema.VARNEX_FIELD(layerMask);
  schema.VARNEX_FIELD(invertMask);
}
VARNEX_COMPONENT(RenderColorMask);
VARNEX_COMPONENT(RenderColorMask2);

// Otherwise the grading would go on using the last mask drawn.
void ColorMask::OnDisable() { GiveToGrading(nullptr); }

void ColorMask::GiveToGrading(Ptr<Texture> mask) const {
  if (auto* grading = mainCamera ? mainCamera->GetComponent<ColorGradingEffect>() : nullptr) {
    grading->mask = std::move(mask);
  }
}

void ColorMask::Follow(int shrink) {
  // A 1920 x 1080 picture with a shrink of 4 gives 480 x 270. The lower bound of 1 keeps a tiny
  // picture from asking for an empty texture.
  const int width = std::max(mainCamera->PixelWidth() / shrink, 1);
  const int height = std::max(mainCamera->PixelHeight() / shrink, 1);
  if (!maskTexture || maskTexture->Size() != Vec2(width, height)) {
    maskTexture = Texture::RenderTarget(width, height);
    maskTexture->SetName("MaskTexture");
  }
  // Given on each call and not only for a new texture, since OnDisable takes it away while the
  // texture is kept.
  GiveToGrading(maskTexture);
  // Copying comes first, because it would overwrite the mask camera's own settings made below.
  maskCamera->CopyFrom(*mainCamera);
  maskCamera->SetTargetTexture(maskTexture);
  maskCamera->SetViewport({0, 0, 1, 1});
  maskCamera->SetAllowsHdr(false);
  maskCamera->SetClear(ClearMode::SolidColor);
  maskCamera->SetBackgroundColor(Background());
}

void RenderColorMask::OnStart() {
  mainCamera = GetComponent<Camera>();
  maskCamera->SetEnabled(false);
  mainCamera->PreRender().Subscribe(this, [this] { RenderMask(); });
}

void RenderColorMask::OnUpdate() {
  constexpr int kShrink = 4;
  Follow(kShrink);
}

void RenderColorMask::RenderMask() {
  // The subscription stays while the component is disabled, so the check has to be here.
  if (!IsActiveAndEnabled()) return;
  // The camera has moved since the update.
  OnUpdate();
  for (const char* shader : {"Hidden/ColorMaskShader", "Hidden/ColorMaskShaderAlpha"}) {
    // The other layers go first in the background colour, so that their depth can hide parts of
    // the mask's layers drawn after them.
    RenderLayers(shader, ~layerMask, Background());
    RenderLayers(shader, layerMask, Ink());
  }
}

void RenderColorMask::RenderLayers(const char* shader, LayerMask layers, Color color) {
  Material::Globals().SetColor(kMaskColor, color);
  maskCamera->SetCullingMask(mainCamera->CullingMask() & layers);
  maskCamera->Render(Shader::Find(shader));
  // Follow has set a solid clear for the first pass; the three that follow must add to its picture
  // and depth.
  maskCamera->SetClear(ClearMode::Nothing);
}

void RenderColorMask2::OnStart() {
  maskCamera = GetComponent<Camera>();
  // The colour is a global that other masks set too, so it is set right before this camera draws.
  maskCamera->PreRender().Subscribe(this,
                                    [this] { Material::Globals().SetColor(kMaskColor, Ink()); });
}

void RenderColorMask2::OnLateUpdate() {
  constexpr int kShrink = 2;
  if (!mainCamera) return;
  Follow(kShrink);
  maskCamera->SetCullingMask(layerMask);
  maskCamera->SetDepth(mainCamera->Depth() - 1);
  maskCamera->SetReplacementShader(Shader::Find("Hidden/ColorMaskShader2"));
}

}  // namespace varnex

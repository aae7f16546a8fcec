/*
 * Animates material colours and texture offsets over time and puts the materials back when the
 * component is destroyed. The base class settles which material to write: Resolve finds it by name
 * among the child renderers, Reread fetches it again from the target renderer, and Writable
 * withholds it when writing would not be seen. The blinking, scrolling and stepping classes
 * compute their value and write it through Writable.
 */
#include "battle/stage/materials/material_animations.h"

#include "core/lc_utility.h"
#include "core/scene/scene_extensions.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

constexpr PropertyId EmissiveColor = "_EmissionColor";

std::string_view OriginalName(const Material& material) {
  const std::string_view name = material.Name();
  // Without the suffix find returns npos, and substr then yields the whole name. The result is a
  // view into the material's name, not a copy.
  return name.substr(0, name.find(Material::kInstanceSuffix));
}

}  // namespace

void MaterialAnimation::Describe(Schema<MaterialAnimation>& schema) {
  schema.VARNEX_FIELD(m_mat);
  schema.VARNEX_FIELD(m_TargetRenderer);
  schema.VARNEX_FIELD(m_UseMaterialKind);
}

Renderer* MaterialAnimation::Resolve() {
  Reread();
  // The search is needed only when a material is given without a renderer. Null therefore means
  // that a renderer was already set, that no material was given or that none matched.
  if (m_TargetRenderer || !m_mat) return nullptr;
  for (Renderer* renderer : GetComponentsInChildren<Renderer>()) {
    const auto materials = m_UseMaterialKind == matKind::Shared
                               ? renderer->SharedMaterials()
                               : RendererEx::GetMaterialsSafe(*renderer);
    for (const Ptr<Material>& material : materials) {
      if (!material || OriginalName(*material) != m_mat->Name()) continue;
      // From here on m_mat is the material the renderer really uses, no longer the one that only
      // served as a name to look for.
      m_mat = material;
      return renderer;
    }
  }
  return nullptr;
}

void MaterialAnimation::Reread() {
  if (!m_TargetRenderer) return;
  // Asked of the renderer each time, so a material exchanged in the meantime is followed.
  m_mat = m_UseMaterialKind == matKind::Shared ? m_TargetRenderer->SharedMaterial()
                                               : m_TargetRenderer->OwnMaterial();
}

Material* MaterialAnimation::Writable() {
  Reread();
  const bool isSeen = m_TargetRenderer && m_TargetRenderer->IsVisible();
  // A shared material is written even while this renderer is out of view, because others may be
  // showing it. A renderer's own material is left alone until it is visible.
  return isSeen || m_UseMaterialKind == matKind::Shared ? m_mat.get() : nullptr;
}

void MaterialAnimation::OnDestroy() {
  Reread();
  // Matters most for shared materials, whose changes would outlast this component.
  if (m_mat) Restore(*m_mat);
}

void AcBlinkColor::Describe(Schema<AcBlinkColor>& schema) {
  schema.Extends<MaterialAnimation>();
  schema.VARNEX_FIELD(m_blinkSpeed);
  schema.VARNEX_FIELD(m_min);
  schema.VARNEX_FIELD(m_max);
  schema.VARNEX_FIELD(ApplyType);
}
VARNEX_COMPONENT(AcBlinkColor);

PropertyId AcBlinkColor::Property() const {
  return ApplyType == m_ApplyType::Emission ? EmissiveColor : kMainColor;
}

void AcBlinkColor::OnCreate() {
  Resolve();
  if (!m_mat) return;
  const bool isEmission = ApplyType == m_ApplyType::Emission && m_mat->HasProperty(EmissiveColor);
  m_InitColor = m_mat->GetColor(isEmission ? EmissiveColor : kMainColor);
  m_baseColor = isEmission ? m_InitColor.WithAlpha(1) : m_InitColor;
}

void AcBlinkColor::OnUpdate() {
  // PingPong runs between 0 and m_max - m_min, so the factor moves between m_min and m_max. With
  // 0.5, 1.5 and speed 1, time 0.25 gives 0.75 and time 1.25 gives 1.25.
  const float factor = m_min + PingPong(Time::Now() * m_blinkSpeed, m_max - m_min);
  if (Material* material = Writable()) {
    // The base alpha is put back after the multiplication, so the blink changes brightness and not
    // opacity.
    material->SetColor(Property(), (m_baseColor * factor).WithAlpha(m_baseColor.a));
  }
}

void TextureAnimation::Describe(Schema<TextureAnimation>& schema) {
  schema.Extends<MaterialAnimation>();
  schema.VARNEX_FIELD(m_UseOtherThanMainTex);
  schema.VARNEX_FIELD(m_OtherTexProperty);
}

PropertyId TextureAnimation::Property() const {
  return m_UseOtherThanMainTex ? PropertyId(m_OtherTexProperty) : kMainTexture;
}

void TextureAnimation::WriteOffset(Vec2 offset) {
  Material* material = Writable();
  // A material without the property is skipped silently, as this can run every frame;
  // RestoreOffset does the warning.
  if (material && material->HasProperty(Property())) material->SetTextureOffset(Property(), offset);
}

void TextureAnimation::RestoreOffset(Material& material, Vec2 offset,
                                     std::string_view className) const {
  if (material.HasProperty(Property())) {
    material.SetTextureOffset(Property(), offset);
  } else if (m_UseOtherThanMainTex) {
    LogWarning(
        "{} : {}のマテリアルのUseOtherThanMainTexがONなのにOtherTexProperty{}が取得できていません",
        className, material.Name(), m_OtherTexProperty);
  }
}

void AcUvScroller::Describe(Schema<AcUvScroller>& schema) {
  schema.Extends<TextureAnimation>();
  schema.VARNEX_FIELD(m_speedX);
  schema.VARNEX_FIELD(m_speedY);
  schema.VARNEX_FIELD(m_isIgnoreTimeScale);
}
VARNEX_COMPONENT(AcUvScroller);

void AcUvScroller::OnCreate() {
  // Keeps the renderer that was found, since Writable needs it to judge visibility. A renderer set
  // beforehand makes Resolve return null and stays.
  if (Renderer* found = Resolve()) m_TargetRenderer = found;
}

void AcUvScroller::OnUpdate() {
  const float deltaTime = m_isIgnoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
  // The offset advances even while Writable withholds the material, so the scroll is at the right
  // place when it comes into view.
  m_uv.x = LcUtility::LimitLoopFloat(m_uv.x + deltaTime * m_speedX, 0, 1);
  m_uv.y = LcUtility::LimitLoopFloat(m_uv.y + deltaTime * m_speedY, 0, 1);
  WriteOffset(m_uv);
}

void AcUvOffsetter::Describe(Schema<AcUvOffsetter>& schema) {
  schema.Extends<TextureAnimation>();
  schema.VARNEX_FIELD(m_offsetValue);
  schema.VARNEX_FIELD(m_waitTime);
  schema.VARNEX_FIELD(m_loop);
}
VARNEX_COMPONENT(AcUvOffsetter);

void AcUvOffsetter::OnStart() {
  // An empty list must not start the routine: with m_loop set it would circle forever without
  // reaching a wait.
  if (!m_offsetValue.empty()) StartRoutine(UvOffset());
}

Routine AcUvOffsetter::UvOffset() {
  do {
    for (const Vec2& offset : m_offsetValue) {
      // The first offset is written at once and each one is held for m_waitTime; three offsets at
      // 0.5 seconds make a round of 1.5. Without m_loop the last one stays.
      WriteOffset(offset);
      co_await Seconds(m_waitTime);
    }
  } while (m_loop);
}

void AcUvOffsetter::Restore(Material& material) {
  // Goes back to the first listed offset, not to the one the material had before the animation.
  if (!m_offsetValue.empty()) RestoreOffset(material, m_offsetValue.front(), "AcUvOffsetter");
}

}  // namespace varnex

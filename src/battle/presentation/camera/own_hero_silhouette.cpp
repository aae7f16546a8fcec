#include "battle/presentation/camera/own_hero_silhouette.h"

#include "battle/presentation/camera/camera_manager.h"
#include "engine/render/material.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

constexpr PropertyId kBehindColor = "_BehindColor";

bool ShowsBehind(const Ptr<Material>& material) {
  return material && material->HasProperty(kBehindColor);
}

}  // namespace

void AcOwnHeroSilhouette::Describe(Schema<AcOwnHeroSilhouette>& schema) {
  schema.VARNEX_FIELD(m_color);
}
VARNEX_COMPONENT(AcOwnHeroSilhouette);

void AcOwnHeroSilhouette::Paint(SceneObject& hero, Color color) {
  for (Renderer* renderer : hero.GetComponentsInChildren<Renderer>(Inactive::Include)) {
    // Effects that the hero carries keep their shared materials.
    if (std::ranges::none_of(renderer->SharedMaterials(), ShowsBehind)) continue;
    for (const Ptr<Material>& material : renderer->OwnMaterials()) {
      if (ShowsBehind(material)) material->SetColor(kBehindColor, color);
    }
  }
}

void AcOwnHeroSilhouette::OnLateUpdate() {
  const auto* director = GetComponent<AcCameraManager>();
  SceneObject* hero = director ? director->PlayerOwner().Get() : nullptr;
  if (hero == m_shown.Get()) return;
  if (m_shown) Paint(*m_shown, kClear);
  m_shown = hero;
  if (hero) Paint(*hero, m_color);
}

void AcOwnHeroSilhouette::OnDisable() {
  if (m_shown) Paint(*m_shown, kClear);
  m_shown = nullptr;
}

}  // namespace varnex

/*
 * Gives the followed hero's materials a team colour for where it is hidden, and takes it away when
 * another hero is followed or the component is disabled. Each late update asks the camera manager
 * beside it for the hero, works out the colour and whether a clip frames the hero, and repaints
 * only if one of these differs from what was last painted. That memory must therefore match what
 * the materials hold.
 */
#include "battle/presentation/camera/own_hero_silhouette.h"

#include "battle/hero/body/battle_hero_base.h"
#include "battle/presentation/camera/camera_manager.h"
#include "battle/rules/battle_types.h"
#include "battle/rules/camera/player_camera.h"
#include "engine/render/material.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/schema.h"
#include "masterdata/hero/hero_camera_table.h"

namespace varnex {
namespace {

constexpr PropertyId kBehindColor = "_BehindColor";
constexpr PropertyId kBehindWhole = "_BehindWhole";

// Having this property is what marks a material as able to show the silhouette.
bool ShowsBehind(const Ptr<Material>& material) {
  return material && material->HasProperty(kBehindColor);
}

// The player camera plays a clip that frames the hero that it follows.
bool IsFramedByAClip(const AcCameraManager& director) {
  const AcPlayerCamera* camera = director.PlayerCamera().Get();
  // Without camera parameters there is no reset mode to convert, and the hero counts as not
  // framed.
  if (!camera || !camera->IsActiveAndEnabled() || !camera->GetCameraParam()) return false;
  return AcPlayerCameraBase::ConvertCameraResetToMode(camera->GetCameraParam()->reset) ==
         AcPlayerCameraBase::Mode::Animation;
}

}  // namespace

void AcOwnHeroSilhouette::Describe(Schema<AcOwnHeroSilhouette>& schema) {
  schema.VARNEX_FIELD(m_colorBlue);
  schema.VARNEX_FIELD(m_colorRed);
}
VARNEX_COMPONENT(AcOwnHeroSilhouette);

void AcOwnHeroSilhouette::Paint(SceneObject& hero, Color color, bool isWhole) {
  // Inactive parts are painted too, since a part that is switched on later would not cause a
  // repaint.
  for (Renderer* renderer : hero.GetComponentsInChildren<Renderer>(Inactive::Include)) {
    // Effects that the hero carries keep their shared materials.
    if (std::ranges::none_of(renderer->SharedMaterials(), ShowsBehind)) continue;
    for (const Ptr<Material>& material : renderer->OwnMaterials()) {
      if (!ShowsBehind(material)) continue;
      material->SetColor(kBehindColor, color);
      material->SetFloat(kBehindWhole, isWhole ? 1 : 0);
    }
  }
}

Color AcOwnHeroSilhouette::ColorOf(const AcBattleHeroBase* body) const {
  // A hero without a body component counts as not red and gets the blue colour.
  const bool isRed = body && GroupArg(body->GroupColorId()).Is(EGroupId::Red);
  return isRed ? m_colorRed : m_colorBlue;
}

void AcOwnHeroSilhouette::OnLateUpdate() {
  const auto* director = GetComponent<AcCameraManager>();
  SceneObject* hero = director ? director->PlayerOwner().Get() : nullptr;
  if (hero != m_shown.Get()) {
    // The old hero is cleared before it is forgotten, or it would keep its colour while no longer
    // followed.
    if (m_shown) Paint(*m_shown, kClear);
    m_shown = hero;
    m_shownBody = hero ? hero->GetComponent<AcBattleHeroBase>() : nullptr;
    // Resetting to clear makes the comparison below find a difference, so a new hero is painted
    // even if its colour equals the last one's.
    m_shownColor = kClear;
    m_isShownWhole = false;
  }
  // A lounge's hero may change its team colour while it is followed.
  if (!hero) return;
  const Color color = ColorOf(m_shownBody.Get());
  const bool isWhole = IsFramedByAClip(*director);
  // Painting walks through all the hero's renderers, so frames without a change stop here.
  if (color == m_shownColor && isWhole == m_isShownWhole) return;
  m_shownColor = color;
  m_isShownWhole = isWhole;
  Paint(*hero, color, isWhole);
}

// Forgetting the hero as well makes the next late update after enabling treat it as new and paint
// it again.
void AcOwnHeroSilhouette::OnDisable() {
  if (m_shown) Paint(*m_shown, kClear);
  m_shown = nullptr;
  m_shownBody = nullptr;
  m_shownColor = kClear;
  m_isShownWhole = false;
}

}  // namespace varnex

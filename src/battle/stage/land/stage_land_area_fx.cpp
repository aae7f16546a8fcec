/*
 * Shows how far a land's area reaches by cutting off a dot texture, and colours the dots and the
 * circle for the owner. SetLand comes first: it fits the grid, sets up a colour control for each
 * of the two materials and applies the first tints. After that OnUpdate retints when the shown
 * owner changes and sets the cutoff from the area's size. It does nothing until a land is set and
 * the battle's own player is known.
 */
#include "battle/stage/land/stage_land_area_fx.h"

#include "app/config_param.h"
#include "battle/players/battle_player_manager.h"
#include "battle/stage/land/stage_land.h"
#include "battle/stage/stage.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"

namespace varnex {
namespace {

constexpr PropertyId kCutoff = "_Cutoff";
constexpr float kFirstCutoff = 0.1f;
constexpr float kLeastShare = 0.01f;
constexpr float kGreatestShare = 0.99f;
// Keeps the dots of a small area inside its circle.
constexpr float kSmallAreaInset = 0.05f;

}  // namespace

void AcStageLandAreaFx::Describe(Schema<AcStageLandAreaFx>& schema) {
  schema.VARNEX_FIELD(m_renderer).Required();
}
VARNEX_COMPONENT(AcStageLandAreaFx);

void AcStageLandAreaFx::SetLand(AcStageLand& land, Ptr<Material> dotMaterial,
                                const AcStageLandFxKeyColorParam& circleBloom,
                                const AcStageLandFxKeyColorParam& circleNonBloom,
                                const AcStageLandFxKeyColorParam& dotBloom,
                                const AcStageLandFxKeyColorParam& dotNonBloom) {
  m_landLink = land;
  m_material = std::move(dotMaterial);
  m_renderer->SetOwnMaterial(m_material);
  m_material->SetFloat(kCutoff, kFirstCutoff);
  m_renderer->Object().SetActive(false);
  FitGrid();
  m_dotColorParamControl.SetupParam(dotBloom, dotNonBloom, [this](int qualityLevel) {
    m_renderer->Object().SetActive(qualityLevel >= AcConfigQualityLevelDefine::ENABLE_LAND_AREA);
    ApplyDotColors();
  });
  // SetupParam alone picks no colours; this runs the callback above at once.
  m_dotColorParamControl.ForceUpdate();
  if (!TakeCircleMaterial()) return;
  m_circleColorParamControl.SetupParam(circleBloom, circleNonBloom,
                                       [this](int) { ApplyCircleColors(); });
  m_circleColorParamControl.ForceUpdate();
}

void AcStageLandAreaFx::FitGrid() {
  const float cell = Ref(m_landLink->GetComponentInParent<AcStage>())->GetGroundGridSize();
  // Rounds up to whole cells so that the grid covers the greatest area. With cells of 1.5 and a
  // greatest size of 20, 40 / 1.5 gives 27 cells and a width of 40.5.
  const int cells = CeilToInt(2 * m_landLink->MaxAreaSize() / cell);
  const float width = cell * static_cast<float>(cells);
  m_renderer->Object().SetLocalScale(Vec3(width));
  m_material->SetTextureScale(kMainTexture, Vec2(static_cast<float>(cells)));
  // With 27 cells the middle of the grid falls at 13.5 repeats of the texture. Half a repeat more
  // puts it on a whole one, as with an even count.
  if (cells % 2 != 0) m_material->SetTextureOffset(kMainTexture, Vec2(0.5f));
  // Half the width, less the share OnUpdate never exceeds: 20.25 * 0.99 is about 20.05.
  m_maxAreaSize = width * 0.5f * kGreatestShare;
}

bool AcStageLandAreaFx::TakeCircleMaterial() {
  const SceneObject& land = m_landLink->Object();
  const SceneObject* circle = land.FindDescendant("Image");
  // Only "Image" is used, but a land lacking any of the three children gets no circle tint.
  if (!circle || !land.FindDescendant("Target") || !land.FindDescendant("Area")) return false;
  m_imgLandAreaLink = circle->GetComponent<UiImage>();
  if (!m_imgLandAreaLink || !m_imgLandAreaLink->GetMaterial()) return false;
  // A copy of its own keeps this land's tint off whatever else uses the same material.
  m_matLandArea = m_imgLandAreaLink->GetMaterial()->Copy();
  m_imgLandAreaLink->SetMaterial(m_matLandArea);
  return true;
}

int AcStageLandAreaFx::OwnerGroupId() const {
  return m_landLink ? m_landLink->GroupId() : static_cast<int>(EGroupId::Free);
}

void AcStageLandAreaFx::ApplyDotColors() const {
  if (m_material) m_dotColorParamControl.Tint(*m_material, OwnerGroupId());
}

void AcStageLandAreaFx::ApplyCircleColors() const {
  if (m_matLandArea) m_circleColorParamControl.Tint(*m_matLandArea, OwnerGroupId());
}

void AcStageLandAreaFx::OnDestroy() {
  // The controls' callbacks hold a bare pointer to this component, so they are dropped with it.
  m_dotColorParamControl.Dispose();
  m_circleColorParamControl.Dispose();
  m_material = nullptr;
  m_matLandArea = nullptr;
}

void AcStageLandAreaFx::OnUpdate() {
  if (!m_landLink || !AcBattlePlayerManager::IsBattlePlayerOwnerSetted()) return;
  const int holder = m_landLink->CompleteGroupId();
  // CompleteGroupId trails the owner until the capture has been shown, which times the change of
  // colour. The tint itself is then read from GroupId.
  if (std::exchange(m_lastTeamSide, holder) != holder) {
    ApplyDotColors();
    ApplyCircleColors();
  }
  const bool isHeld = holder != static_cast<int>(EGroupId::Free);
  m_renderer->Object().SetActive(isHeld);
  if (!isHeld) return;
  // With a greatest size of 20.05, an area of 5 gives a share of about 0.25 and a cutoff of 0.2
  // after the inset; an area of 20 is held at 0.99.
  const float share = Clamp(m_landLink->AreaSize() / m_maxAreaSize, kLeastShare, kGreatestShare);
  m_material->SetFloat(kCutoff, share < 0.5f ? share - kSmallAreaInset : share);
}

}  // namespace varnex

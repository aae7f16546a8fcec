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
                                const BloomColorPair& circleColors,
                                const BloomColorPair& dotColors) {
  m_landLink = land;
  m_material = std::move(dotMaterial);
  m_material->SetFloat(kCutoff, kFirstCutoff);
  m_renderer->SetOwnMaterial(m_material);
  m_renderer->Object().SetActive(
      AcConfigParam::IsEnableQualityLevel(AcConfigQualityLevelDefine::ENABLE_LAND_AREA));
  m_circleColors = circleColors.Current();
  m_dotColors = dotColors.Current();
  FitGrid();
  TakeCircleMaterial();
  ApplyColors();
}

void AcStageLandAreaFx::FitGrid() {
  const float cell = Ref(m_landLink->GetComponentInParent<AcStage>())->GetGroundGridSize();
  const int cells = CeilToInt(2 * m_landLink->MaxAreaSize() / cell);
  const float width = cell * static_cast<float>(cells);
  m_renderer->Object().SetLocalScale(Vec3(width));
  m_material->SetTextureScale(kMainTexture, Vec2(static_cast<float>(cells)));
  if (cells % 2 != 0) m_material->SetTextureOffset(kMainTexture, Vec2(0.5f));
  m_maxAreaSize = width * 0.5f * kGreatestShare;
}

void AcStageLandAreaFx::TakeCircleMaterial() {
  const SceneObject& land = m_landLink->Object();
  const SceneObject* circle = land.FindDescendant("Image");
  if (!circle || !land.FindDescendant("Target") || !land.FindDescendant("Area")) return;
  auto* image = circle->GetComponent<UiImage>();
  if (!image || !image->GetMaterial()) return;
  m_matLandArea = image->GetMaterial()->Copy();
  image->SetMaterial(m_matLandArea);
}

void AcStageLandAreaFx::ApplyColors() const {
  m_dotColors.Tint(*m_material, m_landLink->GroupId());
  if (m_matLandArea) m_circleColors.Tint(*m_matLandArea, m_landLink->GroupId());
}

void AcStageLandAreaFx::OnUpdate() {
  if (!m_landLink || !AcBattlePlayerManager::IsBattlePlayerOwnerSetted()) return;
  const int holder = m_landLink->CompleteGroupId();
  if (std::exchange(m_lastTeamSide, holder) != holder) ApplyColors();
  const bool isHeld = holder != static_cast<int>(EGroupId::Free);
  m_renderer->Object().SetActive(isHeld);
  if (!isHeld) return;
  const float share = Clamp(m_landLink->AreaSize() / m_maxAreaSize, kLeastShare, kGreatestShare);
  m_material->SetFloat(kCutoff, share < 0.5f ? share - kSmallAreaInset : share);
}

}  // namespace varnex

#pragma once

#include "battle/stage/land/land_colors.h"

namespace varnex {

class AcStageLand;
class Renderer;

// Fills a land's area with a grid of dots, and tints that and the area's circle for the owner.
class AcStageLandAreaFx final : public Component {
 public:
  static void Describe(Schema<AcStageLandAreaFx>& schema);

  // The colours stay those of the quality level at this call.
  void SetLand(AcStageLand& land, Ptr<Material> dotMaterial, const BloomColorPair& circleColors,
               const BloomColorPair& dotColors);

  void OnUpdate() override;

 private:
  void FitGrid();
  void TakeCircleMaterial();
  void ApplyColors() const;

  Ref<Renderer> m_renderer;
  Ref<AcStageLand> m_landLink;
  Ptr<Material> m_material;
  Ptr<Material> m_matLandArea;
  AcStageLandFxKeyColorParam m_circleColors;
  AcStageLandFxKeyColorParam m_dotColors;
  int m_lastTeamSide = 0;
  // The area that fills the whole grid.
  float m_maxAreaSize = 1;
};

}  // namespace varnex

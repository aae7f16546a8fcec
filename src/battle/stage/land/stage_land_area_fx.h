#pragma once

#include "battle/stage/land/land_colors.h"

namespace varnex {

class AcStageLand;
class Renderer;
class UiImage;

// Fills a land's area with a grid of dots, and tints that and the area's circle for the owner.
class AcStageLandAreaFx final : public Component {
 public:
  static void Describe(Schema<AcStageLandAreaFx>& schema);

  // The colours, and whether the dots show at all, follow the quality level at this call.
  void SetLand(AcStageLand& land, Ptr<Material> dotMaterial,
               const AcStageLandFxKeyColorParam& circleBloom,
               const AcStageLandFxKeyColorParam& circleNonBloom,
               const AcStageLandFxKeyColorParam& dotBloom,
               const AcStageLandFxKeyColorParam& dotNonBloom);
  float MaxAreaSize() const { return m_maxAreaSize; }

  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void FitGrid();
  // False for a land without its circle.
  bool TakeCircleMaterial();
  int OwnerGroupId() const;
  void ApplyDotColors() const;
  void ApplyCircleColors() const;

  Ref<Renderer> m_renderer;
  Ref<AcStageLand> m_landLink;
  Ptr<Material> m_material;
  Ref<UiImage> m_imgLandAreaLink;
  Ptr<Material> m_matLandArea;
  AcMaterialColorControlBloomNonBloom m_circleColorParamControl;
  AcMaterialColorControlBloomNonBloom m_dotColorParamControl;
  int m_lastTeamSide = 0;
  // The area that fills the whole grid.
  float m_maxAreaSize = 1;
};

}  // namespace varnex

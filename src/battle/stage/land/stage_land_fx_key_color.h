#pragma once

#include "app/config_param.h"
#include "battle/stage/land/land_colors.h"

namespace varnex {

class AcStageLand;
class Renderer;

// Gives a land's key the material of its owner.
class AcStageLandFxKeyColor final : public Component, public AcConfigParam::IEventReceiver {
 public:
  static void Describe(Schema<AcStageLandFxKeyColor>& schema);

  void SetStageLand(AcStageLand& land, const AcStageLandFxKeyColorMaterials& materials);
  // Does nothing unless the owner has changed since the last call.
  void UpdateColor();
  void OnQualityLevelChanged(int qualityLevel) override;

 private:
  std::vector<Ref<Renderer>> m_TargetRenderers;
  Ref<AcStageLand> m_stageLandLink;
  AcStageLandFxKeyColorMaterials m_KeyColorMaterials;
  int m_lastGroupId = 0;
};

}  // namespace varnex

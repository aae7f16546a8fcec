#pragma once

#include "core/singleton.h"
#include "engine/base/color.h"

namespace varnex {

class Texture;

// The colours of the heroes' shaded side on this stage; grey on a stage that has none.
class AcStageHeroColorSetting final : public Singleton<AcStageHeroColorSetting> {
 public:
  static void Describe(Schema<AcStageHeroColorSetting>& schema);

  static Color GetShadowColorBloom();
  static Color GetShadowColorNonBloom();

 private:
  static constexpr Color kDefault = Color::FromBytes(128, 128, 128);

  Color ShadowColorBloom = kDefault;
  Color ShadowColorNonBloom = kDefault;
};

// Hands the stage's colour grading to the battle's colour filter.
class AcStageAmplifyColorSetting final : public Component {
 public:
  static void Describe(Schema<AcStageAmplifyColorSetting>& schema);

  void OnStart() override;

 private:
  Ptr<Texture> m_LutTexture;
  float m_BlendAmount = 0.3f;
};

}  // namespace varnex

#pragma once

#include "app/config_param.h"
#include "engine/base/enum.h"
#include "engine/render/material.h"

namespace varnex {

class AcStageLand;
class Renderer;

// Sets properties of shared stage materials to a fine or a cheap value, by quality level.
class AcStageMaterialChange final : public Component, public AcConfigParam::IEventReceiver {
 public:
  VARNEX_MEMBER_ENUM(EShaderQuality, None, Low, High);

  // One property and its two values. Its id stays empty while the material lacks it.
  template <class T>
  struct ChangeParam {
    static void Describe(Schema<ChangeParam>& schema);

    std::string propertyName;
    PropertyId propertyID;
    T high = DefaultValue();
    T low = DefaultValue();

   private:
    static T DefaultValue() {
      if constexpr (std::is_same_v<T, Color>) return kWhite;
      return T{};
    }
  };
  using ChangeColorParam = ChangeParam<Color>;
  using ChangeFloatParam = ChangeParam<float>;
  using ChangeIntParam = ChangeParam<int>;
  using ChangeTexParam = ChangeParam<Ptr<Texture>>;

  struct StageChangeMaterialParam {
    static void Describe(Schema<StageChangeMaterialParam>& schema);

    Ptr<Material> material;
    std::vector<ChangeColorParam> colorDataArray;
    std::vector<ChangeFloatParam> floatDataArray;
    std::vector<ChangeIntParam> intDataArray;
    std::vector<ChangeTexParam> texDataArray;
  };

  static void Describe(Schema<AcStageMaterialChange>& schema);

  void OnQualityLevelChanged(int qualityLevel) override;
  void OnStart() override;

 private:
  void ChangeQuality(EShaderQuality quality);

  std::vector<StageChangeMaterialParam> m_StageChangeMaterialParams;
  EShaderQuality m_shaderQuarity = EShaderQuality::High;
  bool isFirst = true;
};

// At low quality, gives the background materials below it the cheaper shader of their blend mode.
class AcStageShaderReplace final : public Singleton<AcStageShaderReplace>,
                                   public AcConfigParam::IEventReceiver {
 public:
  using EShaderQuality = AcStageMaterialChange::EShaderQuality;
  // The values of a material's "_Mode".
  enum class EBlendMode { Opaque, Cutout, Fade, Transparent };

  static void Describe(Schema<AcStageShaderReplace>& schema);

  void OnQualityLevelChanged(int qualityLevel) override;
  void OnStart() override { StartRoutine(ApplyWhenStageIsReady()); }
  void OnDestroy() override;

 private:
  Routine ApplyWhenStageIsReady();
  // False when there was nothing to change.
  bool Replace();
  bool Restore();

  std::string m_shBg;
  std::string m_shBgCutout;
  std::string m_shBgTransparent;
  std::vector<std::pair<Ptr<Material>, const Shader*>> originalShaders;
  EShaderQuality m_shaderQuarity = EShaderQuality::High;
};

// Gives the spotlights of the five lands the material of each land's settled owner.
class AcStageSpotlightMaterialChange final : public Component {
 public:
  struct StageSpotlight {
    static void Describe(Schema<StageSpotlight>& schema);

    Ref<AcStageLand> stageLand;
    std::vector<Ref<Renderer>> spotlightMeshArray;
    std::optional<int> shownGroupId;
  };

  static void Describe(Schema<AcStageSpotlightMaterialChange>& schema);

  void ChangeMaterial(int groupId, int index);

  void OnUpdate() override;

 private:
  std::vector<StageSpotlight> stageSpotlightArray;
  Ptr<Material> changeMaterialOran;
  Ptr<Material> changeMaterialBlue;
  Ptr<Material> changeMaterialRed;
};

}  // namespace varnex

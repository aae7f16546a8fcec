#pragma once

#include "app/config_param.h"
#include "engine/render/material.h"

namespace varnex {

class AcStageLand;
class Renderer;

// Sets properties of shared stage materials to a fine or a cheap value, by quality level.
class AcStageMaterialChange final : public Component, public AcConfigParam::IEventReceiver {
 public:
  template <class T>
  struct ChangeParam {
    static void Describe(Schema<ChangeParam>& schema);

    std::string propertyName;
    T high{};
    T low{};
  };

  struct StageChangeMaterialParam {
    static void Describe(Schema<StageChangeMaterialParam>& schema);

    Ptr<Material> material;
    std::vector<ChangeParam<Color>> colorDataArray;
    std::vector<ChangeParam<float>> floatDataArray;
    std::vector<ChangeParam<int>> intDataArray;
    std::vector<ChangeParam<Ptr<Texture>>> texDataArray;
  };

  static void Describe(Schema<AcStageMaterialChange>& schema);

  void OnQualityLevelChanged(int qualityLevel) override;
  void OnStart() override { OnQualityLevelChanged(AcConfigParam::QualityLevel()); }

 private:
  std::vector<StageChangeMaterialParam> m_StageChangeMaterialParams;
  std::optional<bool> m_isHigh;
};

// At low quality, gives the background materials below it the cheaper shader of their blend mode.
class AcStageShaderReplace final : public Singleton<AcStageShaderReplace>,
                                   public AcConfigParam::IEventReceiver {
 public:
  // The values of a material's "_Mode".
  enum class EBlendMode { Opaque, Cutout, Fade, Transparent };

  static void Describe(Schema<AcStageShaderReplace>& schema);

  void OnQualityLevelChanged(int qualityLevel) override;
  void OnStart() override { StartRoutine(ApplyWhenStageIsReady()); }
  void OnDestroy() override;

 private:
  Routine ApplyWhenStageIsReady();
  void Replace();
  void Restore();

  std::string m_shBg;
  std::string m_shBgCutout;
  std::string m_shBgTransparent;
  std::vector<std::pair<Ptr<Material>, const Shader*>> originalShaders;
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

#pragma once

#include <functional>
#include <optional>

#include "app/config_param.h"
#include "core/lc_disposable.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace varnex {

// The tint of one land effect for each owner. The Init values serve a land that no team holds.
struct AcStageLandFxKeyColorParam {
  static void Describe(Schema<AcStageLandFxKeyColorParam>& schema);

  Color GetMainColor(int groupId) const;
  Color GetAddColor(int groupId) const;
  float GetMainColorScale(int groupId) const;
  float GetAddColorScale(int groupId) const;
  // Writes those of the four that the material has. An alpha replaces the main colour's own.
  void Tint(Material& material, int groupId, std::optional<float> alpha = {}) const;

  Color InitMainColor = kWhite;
  float InitMainColorScale = 1;
  Color InitAddColor = kClear;
  float InitAddColorScale = 1;
  Color MainColorBlue = kWhite;
  Color MainColorRed = kWhite;
  float ColorScale = 1;
  Color AddColorBlue = kClear;
  Color AddColorRed = kClear;
  float AddColorScale = 1;
};

// Picks an effect's tints with or without bloom by quality level. It hears no quality broadcast:
// its owner calls ForceUpdate, after which the callback re-applies the colours.
class AcMaterialColorControlBloomNonBloom final : public LcDisposable,
                                                  public AcConfigParam::IEventReceiver {
 public:
  using Callback = std::function<void(int qualityLevel)>;

  void SetupParam(const AcStageLandFxKeyColorParam& bloom,
                  const AcStageLandFxKeyColorParam& nonBloom, Callback onChanged);
  void ForceUpdate();
  void OnQualityLevelChanged(int qualityLevel) override;

  // Null before the first update.
  const AcStageLandFxKeyColorParam* CurrentColorParam() const { return m_current; }
  // White, and scales of 0, while there is none.
  Color GetMainColor(int groupId) const;
  Color GetAddColor(int groupId) const;
  float GetMainColorScale(int groupId) const;
  float GetAddColorScale(int groupId) const;
  // As AcStageLandFxKeyColorParam::Tint, with the colours above.
  void Tint(Material& material, int groupId, std::optional<float> alpha = {}) const;

 private:
  void _onDisposeManaged() override;

  std::optional<AcStageLandFxKeyColorParam> ColorParamBloomLink;
  std::optional<AcStageLandFxKeyColorParam> ColorParamNonBloomLink;
  const AcStageLandFxKeyColorParam* m_current = nullptr;
  Callback m_cbQualityLevelChange;
};

// The materials of a land's key: neutral, blue, red.
struct AcStageLandFxKeyColorMaterials {
  static void Describe(Schema<AcStageLandFxKeyColorMaterials>& schema);

  Ptr<Material> GetTeamColorMaterial(int groupId, int qualityLevel) const;

  std::vector<Ptr<Material>> m_TeamColorMaterials;
  std::vector<Ptr<Material>> m_TeamColorMaterialsNonBloom;
};

}  // namespace varnex

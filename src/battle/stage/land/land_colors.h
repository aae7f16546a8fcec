#pragma once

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

// An effect's tints with and without bloom.
struct BloomColorPair {
  static void Describe(Schema<BloomColorPair>& schema);

  // The one for the present quality level.
  const AcStageLandFxKeyColorParam& Current() const;

  AcStageLandFxKeyColorParam bloom;
  AcStageLandFxKeyColorParam nonBloom;
};

// The materials of a land's key: neutral, blue, red.
struct AcStageLandFxKeyColorMaterials {
  static void Describe(Schema<AcStageLandFxKeyColorMaterials>& schema);

  Ptr<Material> GetTeamColorMaterial(int groupId, int qualityLevel) const;

  std::vector<Ptr<Material>> m_TeamColorMaterials;
  std::vector<Ptr<Material>> m_TeamColorMaterialsNonBloom;
};

}  // namespace varnex

#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace varnex {

class Material;

// Blends a hero's base colour and outline, and lays the frozen look over them.
class AcHeroColorChange final : public Component {
 public:
  struct CharacterColorSet {
    static void Describe(Schema<CharacterColorSet>& schema);

    Color BaseColor{0.313f, 0.313f, 0.313f, 1};
    Color HighlightColor{0.627f, 1, 1, 1};
    Color AddColor{0.451f, 1, 1, 0};
    Color ShadowColor{0.02f, 0, 0.157f, 1};
    float OutlineAlphaScale = 1;
  };

  static void Describe(Schema<AcHeroColorChange>& schema);

  void SetColor(Color to, float toOutline, float seconds, bool ignoreTimeScale);
  void SetColor(Color from, Color to, float fromOutline, float toOutline, float seconds,
                bool ignoreTimeScale);
  void SetFreezeEnabled(bool enabled, bool ignoreTimeScale);

  void OnStart() override;
  void OnUpdate() override;

 private:
  void ReadDefaults();
  void Apply(Color base, float outline);

  float FreezeColorTransitionSpeed = 2;
  CharacterColorSet freezeColorSet;
  std::vector<Ptr<Material>> materials;
  std::vector<CharacterColorSet> defaultColorSets;
  Color currentBaseColor = kWhite;
  float currentOutlineAlphaScale = 1;
  Color fromColor;
  Color toColor;
  float fromOutlineAlphaScale = 1;
  float toOutlineAlphaScale = 1;
  float animationTime = 0;
  float currentTime = 0;
  bool isBaseColorAnimationEnabled = false;
  bool isIgnoreTimeScale = false;
  bool isFreezeColorEnabled = false;
  bool isIgnoreTimeScaleFreezing = false;
  float freezeColorAmount = 0;
  float m_shownFreezeAmount = 0;
};

}  // namespace varnex

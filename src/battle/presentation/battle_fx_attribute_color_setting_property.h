#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/presentation/team_color_effect_handler.h"
#include "core/game_enums.h"
#include "engine/base/color.h"
#include "engine/base/curve.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace varnex {

// What the team and the attribute colourings share: values for materials and particles, chosen by a
// key such as "Blue" or "Fire". A value under "BlueBloom" or "BlueNonBloom" holds at that quality
// only, and one under "Default" where the key is none of the component's.
class KeyedColorSetting : public Component {
 public:
  template <class Value>
  struct Entry {
    static void Describe(Schema<Entry>& schema);

    // A material's property, or which of a particle system's two custom colours.
    std::string PropertyName;
    int CustomData = 0;
    std::map<std::string, Value> Values;
  };

  struct PropertyTarget {
    static void Describe(Schema<PropertyTarget>& schema);

    Ref<SceneObject> Target;
    std::string TargetMaterialNameInclude;
    std::vector<Entry<float>> FloatValueList;
    std::vector<Entry<Color>> ColorValueList;
    std::vector<Entry<Color>> CustomDataColorList;
    std::vector<Entry<Gradient>> CustomDataGradientList;
  };

  static void Describe(Schema<KeyedColorSetting>& schema);

 protected:
  // A key, and what stands in for the values that an entry leaves out.
  struct Choice {
    std::string key;
    // Absent for "Default".
    std::optional<Color> ownColor;
    bool isTeam = false;
  };

  void Adapt(const Choice& choice) const;

 private:
  std::vector<PropertyTarget> m_settingList;
};

// Colours an effect for its card's attribute.
class AcBattleFxAttributeColorSettingProperty final : public KeyedColorSetting {
 public:
  void AdaptProperty(EAttributeType attribute) const;
};

// Colours an effect for its team.
class AcBattleFxTeamColorSettingProperty final : public KeyedColorSetting,
                                                 public TeamColorReceiver {
 public:
  void AdaptProperty(EGroupId group) const;
  void SetTeamColor(EGroupId group) override { AdaptProperty(group); }
};

}  // namespace varnex

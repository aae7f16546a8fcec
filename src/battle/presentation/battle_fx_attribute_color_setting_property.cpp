/*
 * Writes colours and numbers, chosen by a key, into the materials and particle systems below each
 * target object. AdaptProperty turns an attribute or a group into a Choice, which holds the key, a
 * pure colour to fall back on and the team flag. Adapt walks the targets with it and asks ValueOf
 * for each entry's value. The team flag decides what a missing or clear value means, and whether
 * projectors are coloured too.
 */
#include "battle/presentation/battle_fx_attribute_color_setting_property.h"

#include <algorithm>

#include "app/config_param.h"
#include "app/config_quality_level_define.h"
#include "core/scene/scene_extensions.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderers/projector.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/curve_fields.h"
#include "engine/scene/schema.h"

namespace varnex {

// The two material lists go by PropertyName and the two particle lists by CustomData, so in any
// one entry only one of them has an effect.
template <class Value>
void KeyedColorSetting::Entry<Value>::Describe(Schema<Entry>& schema) {
  schema.VARNEX_FIELD(PropertyName);
  schema.VARNEX_FIELD(CustomData);
  schema.VARNEX_FIELD(Values);
}

void KeyedColorSetting::PropertyTarget::Describe(Schema<PropertyTarget>& schema) {
  schema.VARNEX_FIELD(Target);
  schema.VARNEX_FIELD(TargetMaterialNameInclude);
  schema.VARNEX_FIELD(FloatValueList);
  schema.VARNEX_FIELD(ColorValueList);
  schema.VARNEX_FIELD(CustomDataColorList);
  schema.VARNEX_FIELD(CustomDataGradientList);
}

void KeyedColorSetting::Describe(Schema<KeyedColorSetting>& schema) {
  schema.VARNEX_FIELD(m_settingList);
}

// Neither class has a Describe of its own; both use the one inherited from KeyedColorSetting.
VARNEX_COMPONENT(AcBattleFxAttributeColorSettingProperty);
VARNEX_COMPONENT(AcBattleFxTeamColorSettingProperty);

namespace {

// Tries the key for the present quality, then the bare key. With bloom on, "Blue" looks for
// "BlueBloom", then "Blue", then takes the caller's value. An entry that has only "Default"
// therefore gives "Blue" the caller's value, not its own.
template <class Value>
Value ValueOf(const KeyedColorSetting::Entry<Value>& entry, const std::string& key,
              const Value& otherwise) {
  const bool hasBloom =
      AcConfigParam::IsEnableQualityLevel(AcConfigQualityLevelDefine::ENABLE_BLOOM);
  auto found = entry.Values.find(key + (hasBloom ? "Bloom" : "NonBloom"));
  if (found == entry.Values.end()) found = entry.Values.find(key);
  return found == entry.Values.end() ? otherwise : found->second;
}

// Gathers the materials to write to, inactive children included, and keeps those whose name
// contains the target's text. Only team colouring takes in projectors.
std::vector<Ptr<Material>> MaterialsOf(const KeyedColorSetting::PropertyTarget& target,
                                       bool withProjectors) {
  std::vector<Ptr<Material>> materials;
  // Asking for a renderer's own material costs it its place in a batch.
  if (target.FloatValueList.empty() && target.ColorValueList.empty()) return materials;
  for (Renderer* renderer : target.Target->GetComponentsInChildren<Renderer>(Inactive::Include)) {
    std::ranges::copy(RendererEx::GetMaterialsSafe(*renderer), std::back_inserter(materials));
  }
  for (Projector* projector :
       target.Target->GetComponentsInChildren<Projector>(Inactive::Include)) {
    if (!withProjectors || !projector->GetMaterial()) continue;
    // A copy, or both teams' effects would take the colour set last.
    projector->SetMaterial(projector->GetMaterial()->Copy());
    materials.push_back(projector->GetMaterial());
  }
  std::erase_if(materials, [&](const Ptr<Material>& material) {
    return material->Name().find(target.TargetMaterialNameInclude) == std::string::npos;
  });
  return materials;
}

// A gradient without keys counts as clear as well, since all_of holds for an empty range.
bool IsClear(const Gradient& gradient) {
  return std::ranges::all_of(gradient.Keys(),
                             [](const GradientKey& key) { return key.color == kClear; });
}

}  // namespace

void KeyedColorSetting::Adapt(const Choice& choice) const {
  const Color own = choice.ownColor.value_or(kWhite);
  // For an attribute, a stored kClear means its own colour: "Fire" turns it into kPureRed. A team
  // keeps kClear as stored, and so does the attribute "Default", which has no colour to put in its
  // place.
  const auto colorOf = [&](const Entry<Color>& entry, Color otherwise) {
    const Color color = ValueOf(entry, choice.key, otherwise);
    return color == kClear && choice.ownColor && !choice.isTeam ? own : color;
  };
  for (const PropertyTarget& target : m_settingList) {
    if (!target.Target) continue;
    for (const Ptr<Material>& material : MaterialsOf(target, choice.isTeam)) {
      // A missing number becomes 0 for a team and 1 for an attribute. Properties that the
      // material's shader lacks are passed over, so one list can serve different shaders.
      for (const Entry<float>& entry : target.FloatValueList) {
        if (material->HasProperty(entry.PropertyName))
          material->SetFloat(entry.PropertyName,
                             ValueOf(entry, choice.key, choice.isTeam ? 0.0f : 1.0f));
      }
      // A missing colour becomes clear for a team. For an attribute it becomes the own colour, or
      // white under "Default".
      for (const Entry<Color>& entry : target.ColorValueList) {
        if (material->HasProperty(entry.PropertyName))
          material->SetColor(entry.PropertyName, colorOf(entry, choice.isTeam ? kClear : own));
      }
    }
    for (auto* system : target.Target->GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
      auto& streams = system->Settings().customColors;
      for (const Entry<Color>& entry : target.CustomDataColorList) {
        // Unlike a material colour, a missing particle colour falls back to the own colour for
        // teams too, so "Blue" gives kPureBlue here.
        const Color color = colorOf(entry, own);
        // Equal ends make a gradient that stays one colour throughout.
        streams.at(entry.CustomData) = Gradient(color, color);
      }
      for (const Entry<Gradient>& entry : target.CustomDataGradientList) {
        // A clear gradient gives way to the own colour for teams and attributes alike; under
        // "Default" it is written as it stands.
        const Gradient gradient = ValueOf(entry, choice.key, {});
        streams.at(entry.CustomData) =
            IsClear(gradient) && choice.ownColor ? Gradient(own, own) : gradient;
      }
    }
  }
}

void AcBattleFxAttributeColorSettingProperty::AdaptProperty(EAttributeType attribute) const {
  switch (attribute) {
    case EAttributeType::Fire: return Adapt({"Fire", kPureRed});
    case EAttributeType::Water: return Adapt({"Water", kPureBlue});
    case EAttributeType::Tree: return Adapt({"Tree", kPureGreen});
    default: return Adapt({"Default"});
  }
}

// The flag stays true for "Default" too, so a missing material colour is clear there, and not
// white as it is for an attribute.
void AcBattleFxTeamColorSettingProperty::AdaptProperty(EGroupId group) const {
  switch (group) {
    case EGroupId::Blue: return Adapt({"Blue", kPureBlue, true});
    case EGroupId::Red: return Adapt({"Red", kPureRed, true});
    default: return Adapt({"Default", std::nullopt, true});
  }
}

}  // namespace varnex

/*
 * Describes the fields of lights and atmospheres and holds the atmosphere in force in a global
 * slot. Enabling a SceneAtmosphere copies its settings there along with a reference to itself, and
 * disabling it resets the slot only while it is still the source.
 */
#include "engine/render/lighting.h"

#include "engine/base/global.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

struct AtmosphereInForce {
  Atmosphere atmosphere;
  Ref<SceneAtmosphere> source;
};

}  // namespace

void Light::Describe(Schema<Light>& schema) {
  schema.Field("type", &Light::m_type);
  schema.Field("color", &Light::m_color);
  schema.Field("intensity", &Light::m_intensity);
  schema.Field("range", &Light::m_range);
}
VARNEX_COMPONENT(Light);

void Atmosphere::Describe(Schema<Atmosphere>& schema) {
  schema.VARNEX_FIELD(sky);
  schema.VARNEX_FIELD(ambientMode);
  schema.VARNEX_FIELD(skyColor);
  schema.VARNEX_FIELD(equatorColor);
  schema.VARNEX_FIELD(groundColor);
  schema.VARNEX_FIELD(ambientIntensity);
  schema.VARNEX_FIELD(fog);
  schema.VARNEX_FIELD(fogMode);
  schema.VARNEX_FIELD(fogColor);
  schema.VARNEX_FIELD(fogStart);
  schema.VARNEX_FIELD(fogEnd);
  schema.VARNEX_FIELD(fogDensity);
  schema.VARNEX_FIELD(reflectionIntensity);
  schema.VARNEX_FIELD(reflectionSource);
  schema.VARNEX_FIELD(customReflection);
}

// Writes through this reference change the slot's copy, not the component it came from.
Atmosphere& Atmosphere::Current() { return Global<AtmosphereInForce>().atmosphere; }

void SceneAtmosphere::Describe(Schema<SceneAtmosphere>& schema) {
  schema.Field("settings", &SceneAtmosphere::m_atmosphere);
}
VARNEX_COMPONENT(SceneAtmosphere);

void SceneAtmosphere::OnEnable() { Global<AtmosphereInForce>() = {m_atmosphere, this}; }

void SceneAtmosphere::OnDisable() {
  // If A is enabled and then B, disabling A leaves B in force; disabling B brings back the
  // defaults, not A.
  if (Global<AtmosphereInForce>().source == this) {
    Global<AtmosphereInForce>() = {};
  }
}

}  // namespace varnex

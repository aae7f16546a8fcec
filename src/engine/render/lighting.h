#pragma once

#include "engine/base/enum.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace varnex {

VARNEX_ENUM(LightType, Directional, Point);
VARNEX_ENUM(AmbientMode, Skybox, Trilight, Flat);
VARNEX_ENUM(FogMode, Linear, Exponential, ExponentialSquared);
VARNEX_ENUM(ReflectionSource, Skybox, Custom);

// The first directional light shines along its object's +z on everything; the four point lights
// nearest to a camera light the stage.
class Light : public Component {
 public:
  static void Describe(Schema<Light>& schema);

  LightType Type() const { return m_type; }
  Color GetColor() const { return m_color; }
  void SetColor(Color color) { m_color = color; }
  float Intensity() const { return m_intensity; }
  void SetIntensity(float intensity) { m_intensity = intensity; }
  float Range() const { return m_range; }

 private:
  LightType m_type = LightType::Directional;
  Color m_color = kWhite;
  float m_intensity = 1;
  float m_range = 10;
};

// Sky, ambient light and fog. Skybox ambience takes its three colours from the sky material.
struct Atmosphere {
  static void Describe(Schema<Atmosphere>& schema);
  // The one in force.
  static Atmosphere& Current();

  Ptr<Material> sky;
  AmbientMode ambientMode = AmbientMode::Trilight;
  Color skyColor{0.58f, 0.61f, 0.68f};  // Also the flat ambient light.
  Color equatorColor{0.50f, 0.52f, 0.62f};
  Color groundColor{0.34f, 0.34f, 0.42f};
  float ambientIntensity = 1;
  bool fog = false;
  FogMode fogMode = FogMode::ExponentialSquared;
  Color fogColor{0.66f, 0.79f, 0.92f};
  float fogStart = 0;
  float fogEnd = 300;
  float fogDensity = 0.01f;
  // How much reflecting surfaces mirror their surroundings, most at grazing angles: the sky's
  // colours, or a custom panorama whose u turns about y and whose v rises from below to above.
  float reflectionIntensity = 0;
  ReflectionSource reflectionSource = ReflectionSource::Skybox;
  Ptr<Texture> customReflection;
};

// Puts an atmosphere in force while it is enabled.
class SceneAtmosphere : public Component {
 public:
  static void Describe(Schema<SceneAtmosphere>& schema);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Atmosphere m_atmosphere;
};

}  // namespace varnex

#pragma once

#include "engine/render/camera.h"
#include "engine/render/lighting.h"

namespace varnex {

// A stage's sky, ambient light and fog, and its sun, which turns at set moments of a battle.
// Without a sun, the operations on it do nothing.
class AcStageLightSetting final : public Component {
 public:
  // The stage's global lighting. The renderer mirrors the sky, so that is where reflections come
  // from, and it bakes none.
  struct LightSetting {
    static void Describe(Schema<LightSetting>& schema);

    // What goes into force; the fog density is that of the battle. AmbientLight is the flat one.
    Atmosphere ToAtmosphere() const;
    // Takes over all but FogDensityStart and the camera's values, and clears the custom
    // reflection.
    void CopyFrom(const Atmosphere& atmosphere);

    Ptr<Material> Skybox;
    AmbientMode AmbientSource = AmbientMode::Trilight;
    Color SkyColor{0.58f, 0.61f, 0.68f};
    Color EquatorColor{0.50f, 0.52f, 0.62f};
    Color GroundColor{0.34f, 0.34f, 0.42f};
    Color AmbientLight{0.58f, 0.61f, 0.68f};
    float AmbientIntensity = 1;
    ReflectionSource ReflectionSource = ReflectionSource::Skybox;
    float ReflectionIntensity = 1;
    bool Fog = false;
    Color FogColor{0.66f, 0.79f, 0.92f};
    FogMode FogMode = FogMode::ExponentialSquared;
    float FogStartDistance = 0;
    float FogEndDistance = 300;
    float FogDensity = 0.01f;
    // Before and after the battle.
    float FogDensityStart = 0;
    // What Custom reflections mirror: a panorama, as the atmosphere takes it.
    Ptr<Texture> CustomReflectionProbe;
    ClearMode ClearFlag = ClearMode::Sky;
    Color BackgroundColor = kBlack;
  };

  // Rotations are local Euler angles.
  struct DirectionalLightSetting {
    static void Describe(Schema<DirectionalLightSetting>& schema);

    Ref<Light> TargetLight;
    Vec3 DefaultRotation = kZero;
    Vec3 WinRotationBlue = kZero;
    Vec3 WinRotationRed = kZero;
    float IntensityHeroSpecial = 1;
  };

  static void Describe(Schema<AcStageLightSetting>& schema);

  void AdatpFogDensity();
  void AdatpFogDensityStart();
  void AdaptDirectionalLightRotationDefault() { Aim({}, m_sun.DefaultRotation, 1); }
  // A given rotation is in the world, and replaces the stage's own.
  void AdaptDirectionalLightRotationWinBlue(std::optional<Quat> rotation, float intensityPowerRate);
  void AdaptDirectionalLightRotationWinRed(std::optional<Quat> rotation, float intensityPowerRate);
  void AdaptDirectionalLightIntensityHeroSpecial(float lightPower);
  // Eases rotation and intensity back to where the stage began.
  void RevertToDefault();
  Light* GetDirectionalLight() const { return m_sun.TargetLight; }
  DirectionalLightSetting& GetDirectionalLightSetting() { return m_sun; }

  // For authoring: these take over what is in force now.
  void SetupLightSettingFromCurrentLighting();
  void SaveDirectionalLightRotationDefault() { SaveRotation(m_sun.DefaultRotation); }
  void SaveDirectionalLightRotationWinBlue() { SaveRotation(m_sun.WinRotationBlue); }
  void SaveDirectionalLightRotationWinRed() { SaveRotation(m_sun.WinRotationRed); }

  void OnStart() override;
  void OnDestroy() override;

 private:
  void Aim(std::optional<Quat> worldRotation, const Vec3& localAngles, float intensityRate);
  void SaveRotation(Vec3& angles) const;
  Routine Revert();

  LightSetting m_LightSettings;
  DirectionalLightSetting m_sun;
  float m_defaultDirectionalLightIntencity = 1;
  RoutineHandle m_crtnRevertToDefault;
};

}  // namespace varnex

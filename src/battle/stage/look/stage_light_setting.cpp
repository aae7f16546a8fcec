/*
 * Puts a stage's authored lighting into force and moves its directional light during a battle.
 * OnStart writes the settings to the global Atmosphere and the main camera and notes the light's
 * intensity, which RevertToDefault later returns to. The win rotations go through Aim, which
 * changes the light at once, whereas Revert eases it back over several frames. Both write to the
 * same light, so a running revert is stopped before either begins.
 */
#include "battle/stage/look/stage_light_setting.h"

#include "core/app.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

constexpr float kRevertSeconds = 0.5f;

}  // namespace

void AcStageLightSetting::LightSetting::Describe(Schema<LightSetting>& schema) {
  schema.VARNEX_FIELD(Skybox);
  schema.VARNEX_FIELD(AmbientSource);
  schema.VARNEX_FIELD(SkyColor);
  schema.VARNEX_FIELD(EquatorColor);
  schema.VARNEX_FIELD(GroundColor);
  schema.VARNEX_FIELD(AmbientLight);
  schema.VARNEX_FIELD(AmbientIntensity);
  schema.VARNEX_FIELD(ReflectionSource);
  schema.VARNEX_FIELD(ReflectionIntensity);
  schema.VARNEX_FIELD(Fog);
  schema.VARNEX_FIELD(FogColor);
  schema.VARNEX_FIELD(FogMode);
  schema.VARNEX_FIELD(FogStartDistance);
  schema.VARNEX_FIELD(FogEndDistance);
  schema.VARNEX_FIELD(FogDensity);
  schema.VARNEX_FIELD(FogDensityStart);
  schema.VARNEX_FIELD(CustomReflectionProbe);
  schema.VARNEX_FIELD(ClearFlag);
  schema.VARNEX_FIELD(BackgroundColor);
}

Atmosphere AcStageLightSetting::LightSetting::ToAtmosphere() const {
  // Atmosphere has one skyColor for every ambient mode, so the mode decides which of the two
  // authored colours fills it. The camera's clear mode and background are not part of it; OnStart
  // applies them separately.
  return {.sky = Skybox,
          .ambientMode = AmbientSource,
          .skyColor = AmbientSource == AmbientMode::Flat ? AmbientLight : SkyColor,
          .equatorColor = EquatorColor,
          .groundColor = GroundColor,
          .ambientIntensity = AmbientIntensity,
          .fog = Fog,
          .fogMode = FogMode,
          .fogColor = FogColor,
          .fogStart = FogStartDistance,
          .fogEnd = FogEndDistance,
          .fogDensity = FogDensity,
          .reflectionIntensity = ReflectionIntensity,
          .reflectionSource = ReflectionSource,
          .customReflection = CustomReflectionProbe};
}

void AcStageLightSetting::LightSetting::CopyFrom(const Atmosphere& atmosphere) {
  Skybox = atmosphere.sky;
  AmbientSource = atmosphere.ambientMode;
  SkyColor = atmosphere.skyColor;
  // Both colours receive the one skyColor, so ToAtmosphere yields the same colour again whichever
  // ambient mode is set.
  AmbientLight = atmosphere.skyColor;
  EquatorColor = atmosphere.equatorColor;
  GroundColor = atmosphere.groundColor;
  AmbientIntensity = atmosphere.ambientIntensity;
  ReflectionSource = atmosphere.reflectionSource;
  ReflectionIntensity = atmosphere.reflectionIntensity;
  CustomReflectionProbe = nullptr;
  Fog = atmosphere.fog;
  FogColor = atmosphere.fogColor;
  FogMode = atmosphere.fogMode;
  FogStartDistance = atmosphere.fogStart;
  FogEndDistance = atmosphere.fogEnd;
  FogDensity = atmosphere.fogDensity;
}

void AcStageLightSetting::DirectionalLightSetting::Describe(
    Schema<DirectionalLightSetting>& schema) {
  schema.VARNEX_FIELD(TargetLight);
  schema.VARNEX_FIELD(DefaultRotation);
  schema.VARNEX_FIELD(WinRotationBlue);
  schema.VARNEX_FIELD(WinRotationRed);
  schema.VARNEX_FIELD(IntensityHeroSpecial);
}

void AcStageLightSetting::Describe(Schema<AcStageLightSetting>& schema) {
  schema.VARNEX_FIELD(m_LightSettings);
  // Registered under a name that differs from the member's, so renaming m_sun must leave this
  // string as it is.
  schema.Field("m_DirectionalLightSettings", &AcStageLightSetting::m_sun);
}
VARNEX_COMPONENT(AcStageLightSetting);

void AcStageLightSetting::OnStart() {
  // Starts with the battle's fog density; AdatpFogDensityStart has to be called to put the other
  // one in force.
  Atmosphere::Current() = m_LightSettings.ToAtmosphere();
  if (Camera* camera = App::MainCamera()) {
    camera->SetClear(m_LightSettings.ClearFlag);
    camera->SetBackgroundColor(m_LightSettings.BackgroundColor);
  }
  // Must be read before Aim or the hero special changes the intensity, because Revert uses it as
  // its target.
  if (m_sun.TargetLight) m_defaultDirectionalLightIntencity = m_sun.TargetLight->Intensity();
}

// Resets the global lighting to the defaults of Atmosphere, not to what was in force before
// OnStart.
void AcStageLightSetting::OnDestroy() { Atmosphere::Current() = {}; }

void AcStageLightSetting::AdatpFogDensity() {
  Atmosphere::Current().fogDensity = m_LightSettings.FogDensity;
}

void AcStageLightSetting::AdatpFogDensityStart() {
  Atmosphere::Current().fogDensity = m_LightSettings.FogDensityStart;
}

void AcStageLightSetting::AdaptDirectionalLightRotationWinBlue(std::optional<Quat> rotation,
                                                               float intensityPowerRate) {
  Aim(rotation, m_sun.WinRotationBlue, intensityPowerRate);
}

void AcStageLightSetting::AdaptDirectionalLightRotationWinRed(std::optional<Quat> rotation,
                                                              float intensityPowerRate) {
  Aim(rotation, m_sun.WinRotationRed, intensityPowerRate);
}

void AcStageLightSetting::Aim(std::optional<Quat> worldRotation, const Vec3& localAngles,
                              float intensityRate) {
  Light* sun = m_sun.TargetLight;
  if (!sun) return;
  // A revert still running would overwrite the new rotation and intensity on its next frame.
  m_crtnRevertToDefault.Stop();
  if (worldRotation) {
    sun->Object().SetRotation(*worldRotation);
  } else {
    sun->Object().SetLocalEulerAngles(localAngles);
  }
  // The rate multiplies the present intensity, so successive calls add up: 1.0 at a rate of 0.5
  // becomes 0.5, then 0.25. The default rotation passes 1 and leaves the intensity alone.
  sun->SetIntensity(sun->Intensity() * intensityRate);
}

void AcStageLightSetting::AdaptDirectionalLightIntensityHeroSpecial(float lightPower) {
  // Sets an absolute value, independent of the present intensity: an IntensityHeroSpecial of 1.2
  // with a lightPower of 0.5 gives 0.6 however often it is called.
  if (m_sun.TargetLight) m_sun.TargetLight->SetIntensity(m_sun.IntensityHeroSpecial * lightPower);
}

void AcStageLightSetting::RevertToDefault() {
  if (!m_sun.TargetLight) return;
  // Stopping the earlier routine keeps two of them from writing to one light. The new one starts
  // from wherever the light stands now and takes the full time again.
  m_crtnRevertToDefault.Stop();
  m_crtnRevertToDefault = StartRoutine(Revert());
}

Routine AcStageLightSetting::Revert() {
  const Ref<Light> sun = m_sun.TargetLight;
  // The starting values are read once, so each frame interpolates between fixed ends and the
  // movement stays linear in time.
  const Quat from = sun->Object().LocalRotation();
  const Quat to = FromEuler(m_sun.DefaultRotation);
  const float fromIntensity = sun->Intensity();
  float elapsed = 0;
  while (elapsed <= kRevertSeconds) {
    // Time is added before it is used, so the last pass can go past the end: 0.49 plus 0.03
    // seconds gives a progress of 1.04.
    elapsed += Time::Delta();
    const float progress = elapsed / kRevertSeconds;
    sun->Object().SetLocalRotation(Lerp(from, to, progress));
    sun->SetIntensity(Lerp(fromIntensity, m_defaultDirectionalLightIntencity, progress));
    co_await NextFrame();
  }
  // Puts the rotation exactly on the default, whatever progress the last pass had.
  sun->Object().SetLocalRotation(to);
}

void AcStageLightSetting::SetupLightSettingFromCurrentLighting() {
  m_LightSettings.CopyFrom(Atmosphere::Current());
}

void AcStageLightSetting::SaveRotation(Vec3& angles) const {
  // Stores local angles, the form in which Aim applies them. Without a light the field passed in
  // keeps its value.
  if (m_sun.TargetLight) angles = m_sun.TargetLight->Object().LocalEulerAngles();
}

}  // namespace varnex

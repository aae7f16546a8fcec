// The companions of the home's camera.

#include "app/config_param.h"
#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/render/effects/image_effects.h"
#include "engine/render/graphics.h"
#include "engine/scene/schema.h"
#include "masterdata/device/device_tables.h"
#include "outgame/home/world/hero_manager.h"

namespace varnex::Main::World {
namespace {

// Switches the image effects beside it as the quality level and the device allow.
class CameraEffectManager final : public Component, public AcConfigParam::IEventReceiver {
 public:
  // The effects are set at once from what is known, and again when the device table has loaded,
  // since its answer about image effects may differ by then.
  void OnStart() override {
    OnQualityLevelChanged(AcConfigParam::QualityLevel());
    AcMasterDataDeviceBlock::Instance()->OnLoadComplete().Subscribe(
        this, [this] { OnQualityLevelChanged(AcConfigParam::QualityLevel()); });
  }

  void OnQualityLevelChanged(int qualityLevel) override {
    // A device that is barred from image effects keeps bloom and grading off at every quality
    // level.
    const bool isAllowed = !AcMasterDataDeviceBlock::IsImageEffectDisabled();
    const bool hasGrading = qualityLevel >= AcConfigQualityLevelDefine::ENABLE_COLORFILTER;
    if (auto* bloom = GetComponent<BloomEffect>()) {
      bloom->SetEnabled(isAllowed && qualityLevel >= AcConfigQualityLevelDefine::ENABLE_BLOOM);
    }
    if (auto* grading = GetComponent<ColorGradingEffect>()) {
      using enum ColorGradingEffect::Quality;
      // Devices whose graphics name contains "Tegra" get the Standard grading, all others the
      // Mobile one.
      grading->quality = Contains(Graphics::DeviceName(), "Tegra") ? Standard : Mobile;
      grading->SetEnabled(isAllowed && hasGrading);
      // HDR follows the quality level alone, not the device's bar, and is touched only where a
      // grading effect stands beside the camera, which must then exist on the same object.
      Object().RequireComponent<Camera>().SetAllowsHdr(hasGrading);
    }
    // Lens aberration is turned off whatever the level or the device.
    if (auto* lens = GetComponent<LensAberrationEffect>()) lens->SetEnabled(false);
  }
};
// The registered name differs from the class's, so renaming the class must leave this string as it
// is.
VARNEX_COMPONENT_AS(CameraEffectManager, "HomeCameraEffectManager");

// Hides the hero while the camera's clips have it look elsewhere.
class MainCameraEvent final : public Component {
 public:
  static void Describe(Schema<MainCameraEvent>& schema) { schema.VARNEX_OPERATION(OnEvent); }

  void OnEvent(const std::string& message) {
    // Only these four messages count; another, such as "OUT_Start", leaves the hero as it was.
    const bool shows = message == "IN" || message == "IN_Start";
    const bool hides = message == "OUT" || message == "OUT_End";
    // The manager is tested before Instance is used, as a clip may send its message while there is
    // no manager.
    if (!HeroManager::IsValid() || (!shows && !hides)) return;
    HeroManager::Instance()->CurrentHomeHero()->ChangeHeroVisibility(shows);
  }
};
VARNEX_COMPONENT(MainCameraEvent);

}  // namespace
}  // namespace varnex::Main::World

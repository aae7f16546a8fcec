/*
 * Maps the engine's platform to the protocol's, shows toasts through the device, and fits a
 * viewport of a given shape to the screen.
 */
#include "core/lc_utility_platform.h"

#include "engine/device/device.h"
#include "engine/io/screen.h"

namespace varnex::LcUtility {

common::PlatformType GetPlatformTypeByRuntimePlatform(RuntimePlatform platform) {
  using enum common::PlatformType;
  switch (platform) {
    case RuntimePlatform::MacOs:
    case RuntimePlatform::MacOsEditor: return PLATFORM_TYPE_OSX;
    case RuntimePlatform::Windows:
    case RuntimePlatform::WindowsEditor: return PLATFORM_TYPE_WINDOWS;
    case RuntimePlatform::Ios: return PLATFORM_TYPE_IOS;
    case RuntimePlatform::Android: return PLATFORM_TYPE_ANDROID;
    default: return PLATFORM_TYPE_NONE;
  }
}

void ShowToastMessage(const std::string& text) { Device::ShowToast(text); }

Rect CalcAspectRect(float targetWidth, float targetHeight) {
  const float ratio = (Screen::Size().x / Screen::Size().y) / (targetWidth / targetHeight);
  // Below 1 the screen is narrower than the target, so the full width is used with bars above and
  // below. A 4:3 screen and a 16:9 target give 0.75: y is 0.125 and the height 0.75.
  if (ratio < 1.0f) return {0.0f, (1.0f - ratio) / 2.0f, 1.0f, ratio};
  return {(1.0f - 1.0f / ratio) / 2.0f, 0.0f, 1.0f / ratio, 1.0f};
}

}  // namespace varnex::LcUtility

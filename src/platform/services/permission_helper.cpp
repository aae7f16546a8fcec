/*
 * Opens the game's page in the system settings; OpenSettings does so on Android and does nothing
 * on other platforms.
 */
#include "platform/services/permission_helper.h"

#include "engine/device/device.h"
#include "engine/device/platform.h"

namespace varnex::PermissionHelper {

void OpenSettings() {
  if constexpr (kRuntimePlatform == RuntimePlatform::Android) OpenSettingsAndroid();
}

void OpenSettingsAndroid() { Device::OpenApplicationSettings(); }

}  // namespace varnex::PermissionHelper

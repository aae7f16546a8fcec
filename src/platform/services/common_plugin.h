#pragma once

#include <string>

// Small services of the operating system.
namespace varnex::AcCommonPlugin {

// The map application, which on a desktop is the browser, counts as installed; no other does.
bool CanOpenApplication(const std::string& applicationId);
bool OpenMapApplication(const std::string& applicationId, double latitude, double longitude);

bool IsSupportVibration();
void Vibrate(int milliseconds);
void VibrateOnBattleStart();

}  // namespace varnex::AcCommonPlugin

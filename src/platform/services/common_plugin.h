#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Small services of the operating system.
namespace varnex::AcCommonPlugin {

// The map application, which on a desktop is the browser, counts as installed; no other does.
bool CanOpenApplication(const std::string& applicationId);
// Starts the application on its own first page: the map's, for the map application.
bool OpenApplication(const std::string& applicationId);
bool OpenMapApplication(const std::string& applicationId, double latitude, double longitude);

bool IsSupportVibration();
void Vibrate(int64_t milliseconds);
void VibrateOnBattleStart();
// Waits and vibrates by turns, the first figure a wait, and does not repeat.
void VibrateByPattern(const std::vector<int64_t>& pattern);
// Nothing vibrates by id.
void VibrateById(int id);

}  // namespace varnex::AcCommonPlugin

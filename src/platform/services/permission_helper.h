#pragma once

// The way back to a permission that the player refused: the system's settings page of the game.
namespace varnex::PermissionHelper {

void OpenSettings();
// The phone's own call. An error of it reaches the caller.
void OpenSettingsAndroid();

}  // namespace varnex::PermissionHelper

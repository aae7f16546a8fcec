#pragma once

#include "engine/reactive/observable.h"

// The device's position, for account transfers and location rewards.
namespace varnex::Main::LocationUtility {

enum class ELocationState { Success, Cancel, Failed, Zero, ErrorDeviceSetting };

struct LocationInfo {
  ELocationState Result = ELocationState::Success;
  double Latitude = 0;
  double Longitude = 0;
};

// Shows a wait window meanwhile, and explains a failure to the player before it emits. With `skip`
// it succeeds at once, at (0, 0).
Observable<LocationInfo> GetLocationAsObservable(bool skip);

// Whether this device model is exempt from the location step.
Observable<bool> IsDisableLocationCheck();

}  // namespace varnex::Main::LocationUtility

#pragma once

// Where the device is. A desktop has no receiver, so the setting `location` stands in for one;
// while that is empty, the service counts as switched off by the user.
namespace varnex::LocationService {

enum class Status { Stopped, Running, Failed };

struct Position {
  double latitude = 0.0;
  double longitude = 0.0;
};

bool IsEnabledByUser();
void Start();
void Stop();
Status CurrentStatus();
// Zero until the service has run.
Position LastPosition();

}  // namespace varnex::LocationService

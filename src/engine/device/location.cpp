#include "engine/device/location.h"

#include <cmath>

#include "engine/base/global.h"
#include "engine/base/settings.h"
#include "engine/base/strings.h"

namespace varnex::LocationService {
namespace {

struct Receiver {
  Status status = Status::Stopped;
  Position position;
};

std::optional<Position> ConfiguredPosition() {
  const std::vector<std::string> parts = Split(Settings::Text("location"), ',');
  if (parts.size() != 2) return std::nullopt;
  const Position position{ParseDouble(parts[0]).value_or(NAN), ParseDouble(parts[1]).value_or(NAN)};
  const bool isOnEarth = std::abs(position.latitude) <= 90 && std::abs(position.longitude) <= 180;
  return isOnEarth ? std::optional(position) : std::nullopt;
}

}  // namespace

bool IsEnabledByUser() { return !IsBlank(Settings::Text("location")); }

void Start() {
  const std::optional<Position> position = ConfiguredPosition();
  Global<Receiver>() = {position ? Status::Running : Status::Failed, position.value_or(Position())};
}

void Stop() { Global<Receiver>().status = Status::Stopped; }
Status CurrentStatus() { return Global<Receiver>().status; }
Position LastPosition() { return Global<Receiver>().position; }

}  // namespace varnex::LocationService

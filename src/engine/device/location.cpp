/*
 * Turns a text of latitude and longitude into the position that the location service reports.
 * GivePosition checks and saves a text, GivenPosition picks the saved one or else the setting, and
 * Start parses that into the Receiver, which CurrentStatus and LastPosition read. A position given
 * while the service runs reaches the Receiver only at the next Start.
 */
#include "engine/device/location.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/base/global.h"
#include "engine/base/settings.h"
#include "engine/base/strings.h"
#include "engine/device/save_store.h"

namespace varnex::LocationService {
namespace {

constexpr std::string_view kGivenEntry = "Device?tag=Location";

struct Receiver {
  Status status = Status::Stopped;
  Position position;
};

struct Watchers {
  Event<> positionGiven;
};

}  // namespace

std::optional<Position> ParsePosition(std::string_view text) {
  const std::vector<std::string> parts = Split(text, ',');
  if (parts.size() != 2) return std::nullopt;
  // A part that is no number becomes NAN. Comparisons with it are false, so the range check
  // rejects it just as it does a latitude of 91.
  const Position position{ParseDouble(parts[0]).value_or(NAN), ParseDouble(parts[1]).value_or(NAN)};
  const bool isOnEarth = std::abs(position.latitude) <= 90 && std::abs(position.longitude) <= 180;
  return isOnEarth ? std::optional(position) : std::nullopt;
}

std::string FormatPosition(Position position) {
  return fmt::format("{}, {}", position.latitude, position.longitude);
}

std::string GivenPosition() {
  // A saved empty text is returned too, so switching location off wins over a position in the
  // setting.
  if (SaveStore::Exists(kGivenEntry)) return SaveStore::Load<std::string>(kGivenEntry);
  return Settings::Text("location");
}

bool GivePosition(std::string_view text) {
  const std::optional<Position> position = ParsePosition(text);
  if (!IsBlank(text) && !position) return false;
  // Saved in the form of FormatPosition, not as typed: "10.50,20.25" becomes "10.5, 20.25".
  SaveStore::Save(kGivenEntry, position ? FormatPosition(*position) : std::string());
  // Raised after the save, so that a listener calling GivenPosition gets the new text.
  PositionGiven().Emit();
  return true;
}

Event<>& PositionGiven() { return Global<Watchers>().positionGiven; }

bool IsEnabledByUser() { return !IsBlank(GivenPosition()); }

void Start() {
  const std::optional<Position> position = ParsePosition(GivenPosition());
  // A failed start also sets the position back to zero, whereas Stop leaves the last one readable.
  Global<Receiver>() = {position ? Status::Running : Status::Failed, position.value_or(Position())};
}

void Stop() { Global<Receiver>().status = Status::Stopped; }
Status CurrentStatus() { return Global<Receiver>().status; }
Position LastPosition() { return Global<Receiver>().position; }

}  // namespace varnex::LocationService

/*
 * Gets one position, or one reason for having none, through a chain of observables. Acquire loads
 * the master data and texts, WaitForService polls the device until it runs or the ticks are used
 * up, and ExplainFailure puts a message before a result other than Success.
 * GetLocationAsObservable races that chain against a cancel from the wait window. Separately, the
 * exemption check matches the device model against patterns from the text table and keeps its
 * answer for the run.
 */
#include "platform/services/location_utility.h"

#include <regex>

#include "data/observable_master_data.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/device/device.h"
#include "engine/device/location.h"
#include "masterdata/records/tunable.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "platform/platform_screens.h"

namespace varnex::Main::LocationUtility {
namespace {

using CacheData::ObservableMasterData;
using enum ELocationState;

struct Exemption {
  std::optional<bool> isKnown;
};

// A faulty pattern of the text names no model; the patterns after it still count. An empty one,
// the whole text or a piece between two ";", names every model: an empty text exempts every
// device, which is how the step is switched off for all.
bool NamesModel(const std::string& pattern) {
  try {
    return std::regex_search(Device::GetFacts().model, std::regex(pattern));
  } catch (const std::regex_error&) {
    LogWarning("The exempt model pattern \"{}\" is faulty.", pattern);
    return false;
  }
}

bool IsModelExempt() {
  const std::string patterns =
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_LOCATION_INVALID_MODEL"));
  // regex_search accepts a match anywhere in the model: "abc;^x1" covers both "y-abc" and "x1-z",
  // but not "y-x1".
  return std::ranges::any_of(Split(patterns, ';'), NamesModel);
}

// Nothing while the wait goes on.
std::optional<LocationInfo> Poll(bool isLastTick) {
  // Checked before the last tick is, so a position that arrives on that tick still counts.
  if (LocationService::CurrentStatus() == LocationService::Status::Running) {
    const auto [latitude, longitude] = LocationService::LastPosition();
    // A running service at exactly (0, 0) is reported as Zero, which ExplainFailure treats as a
    // failure.
    return LocationInfo{latitude == 0 && longitude == 0 ? Zero : Success, latitude, longitude};
  }
  if (isLastTick) return LocationInfo{Failed};
  // A service that has stopped is started again, and the same count of ticks goes on.
  if (LocationService::CurrentStatus() == LocationService::Status::Stopped)
    LocationService::Start();
  return std::nullopt;
}

Observable<LocationInfo> WaitForService() {
  if (!LocationService::IsEnabledByUser()) return Observe::Return(LocationInfo{ErrorDeviceSetting});
  LocationService::Start();
  const int waitCount = ToInt(TunableOf({"LOCATION_MAX_WAIT", 1}));
  return Observe::Interval(1)
      .Select([waitCount](int count) { return Poll(count >= waitCount); })
      .First([](const std::optional<LocationInfo>& found) { return found.has_value(); })
      .Select([](const std::optional<LocationInfo>& found) { return *found; });
}

Observable<LocationInfo> ExplainFailure(const LocationInfo& info) {
  if (info.Result == Success) return Observe::Return(info);
  const TextKey message = info.Result == Zero ? TEXT_ID_MAIN("TX_MAIN_LOCATION_ERROR_ZERO")
                          : info.Result == ErrorDeviceSetting
                              ? TEXT_ID_MAIN("TX_MAIN_LOCATION_ERROR_DEVICE")
                              : TEXT_ID_MAIN("TX_MAIN_LOCATION_ERROR_FAILED");
  return PlatformScreens::Get()
      .showInformation(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_LOCATION_TITLE")),
                       AcMasterDataText::GetText(message))
      .Select([info] { return info; });
}

Observable<LocationInfo> Acquire() {
  // The loads come first because the steps after them read a tunable and texts.
  return Observe::WhenAllDone(ObservableMasterData::Load<AcMasterDataAll>(),
                              ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
                              ObservableMasterData::LoadText(TEXT_GROUP_INDEX::NETWORK))
      .SelectMany(WaitForService)
      .SelectMany(ExplainFailure);
}

}  // namespace

Observable<LocationInfo> GetLocationAsObservable(bool skip) {
  if (skip) return Observe::Return(LocationInfo());
  // Defer puts off the window and the loading until someone subscribes.
  return Observe::Defer([] {
    const auto cancelled =
        PlatformScreens::Get().showLocationWait().Select([] { return LocationInfo{Cancel}; });
    // Take(1) lets the first result win: a cancel during the wait drops the later position, and a
    // finished chain ends the wait for a cancel.
    return cancelled.Merge(Acquire()).Take(1);
  });
}

Observable<bool> IsDisableLocationCheck() {
  if (const auto known = Global<Exemption>().isKnown) return Observe::Return(*known);
  return ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN).Select([] {
    // emplace stores the answer and returns it, so later calls skip both the loading and the
    // patterns.
    return Global<Exemption>().isKnown.emplace(IsModelExempt());
  });
}

}  // namespace varnex::Main::LocationUtility

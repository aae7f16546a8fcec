#include "platform/services/common_plugin.h"

#include <algorithm>
#include <deque>

#include "engine/base/format.h"
#include "engine/base/global.h"
#include "engine/base/time.h"
#include "engine/device/device.h"
#include "engine/scene/frame.h"
#include "masterdata/text/text_table.h"

namespace varnex::AcCommonPlugin {
namespace {

constexpr int kBattleStartMilliseconds = 500;

// The vibrations of a pattern that are yet to start, by the real time at which they start.
struct PendingPattern {
  std::deque<std::pair<double, int64_t>> vibrations;
};

void StartDueVibrations() {
  auto& vibrations = Global<PendingPattern>().vibrations;
  while (!vibrations.empty() && vibrations.front().first <= Time::Real()) {
    Vibrate(vibrations.front().second);
    vibrations.pop_front();
  }
}

const bool kStartsDueVibrations = AddFrameStep(FramePhase::Begin, StartDueVibrations);

std::string MapApplication() {
  return AcMasterDataText::GetText(TEXT_ID_MAIN("TX_TAKEOVER_NOTICE_MAP_APP_ANDROID"));
}

}  // namespace

bool CanOpenApplication(const std::string& applicationId) {
  return Device::CanOpenApplication(applicationId) || applicationId == MapApplication();
}

bool OpenApplication(const std::string& applicationId) {
  if (applicationId != MapApplication()) return false;
  const std::string page =
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_TAKEOVER_NOTICE_MAP_APP_ANDROID_PARAM"));
  return Device::OpenUrl(page.substr(0, page.find('?')));
}

bool OpenMapApplication(const std::string& applicationId, double latitude, double longitude) {
  const std::string pattern =
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_TAKEOVER_NOTICE_MAP_APP_ANDROID_PARAM"));
  return CanOpenApplication(applicationId) && Device::OpenUrl(Format(pattern, latitude, longitude));
}

bool IsSupportVibration() { return Device::CanVibrate(); }

void Vibrate(int64_t milliseconds) {
  Device::Vibrate(static_cast<int>(std::clamp<int64_t>(milliseconds, 0, INT32_MAX)));
}

void VibrateOnBattleStart() { Vibrate(kBattleStartMilliseconds); }

void VibrateByPattern(const std::vector<int64_t>& pattern) {
  auto& vibrations = Global<PendingPattern>().vibrations;
  double start = Time::Real();
  for (size_t i = 0; i < pattern.size(); ++i) {
    const int64_t length = std::max<int64_t>(pattern[i], 0);
    if (i % 2 == 1 && length > 0) vibrations.emplace_back(start, length);
    start += static_cast<double>(length) / 1000;
  }
  StartDueVibrations();
}

void VibrateById(int) {}

}  // namespace varnex::AcCommonPlugin

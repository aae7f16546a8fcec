#include "platform/services/common_plugin.h"

#include "engine/base/format.h"
#include "engine/device/device.h"
#include "masterdata/text/text_table.h"

namespace varnex::AcCommonPlugin {
namespace {

constexpr int kBattleStartMilliseconds = 500;

}  // namespace

bool CanOpenApplication(const std::string& applicationId) {
  return Device::CanOpenApplication(applicationId) ||
         applicationId ==
             AcMasterDataText::GetText(TEXT_ID_MAIN("TX_TAKEOVER_NOTICE_MAP_APP_ANDROID"));
}

bool OpenMapApplication(const std::string& applicationId, double latitude, double longitude) {
  const std::string pattern =
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_TAKEOVER_NOTICE_MAP_APP_ANDROID_PARAM"));
  return CanOpenApplication(applicationId) && Device::OpenUrl(Format(pattern, latitude, longitude));
}

bool IsSupportVibration() { return Device::CanVibrate(); }
void Vibrate(int milliseconds) { Device::Vibrate(milliseconds); }
void VibrateOnBattleStart() { Vibrate(kBattleStartMilliseconds); }

}  // namespace varnex::AcCommonPlugin

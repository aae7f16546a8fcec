#pragma once

#include <set>

#include "engine/reactive/subject.h"
#include "masterdata/records/rows/general_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

namespace Device {
struct Facts;
}  // namespace Device

using AcMasterDataDeviceRecord = DeviceRow;
using AcMasterDataDeviceBlockRecord = DeviceBlockRow;

// Rates the device by the first rule that it meets.
class AcMasterDataDevice final : public RecordTable<AcMasterDataDevice, DeviceRow> {
 public:
  static float GetScore();
  static float ScoreOf(const Device::Facts& device, const std::string& graphicsName);
};

// The features to switch off on this device. They are worked out once per run; until the table has
// loaded, image effects are off and nothing else is.
class AcMasterDataDeviceBlock final : public RecordTable<AcMasterDataDeviceBlock, DeviceBlockRow> {
 public:
  static bool IsImageEffectDisabled();
  static bool IsDisabledFeature(const std::string& featureName);
  static std::set<std::string> FeaturesBlockedOn(const Device::Facts& device,
                                                 const std::string& graphicsName);

  // Emits after the first successful load, and at once to a later subscriber.
  Observable<> OnLoadComplete() const { return m_onLoadCompleteSubject; }

 private:
  void _onCompleteLoad(bool isSuccess) override;

  ResultSubject<> m_onLoadCompleteSubject;
};

}  // namespace varnex

#pragma once

#include "engine/reactive/observable.h"

// The device's performance class, which matching requests carry. It is looked up in the device
// table once per version of the content, and kept in "device_score.txt".
namespace varnex::ObservableDeviceInfo {

Observable<float> GetDeviceScore();
void ClearCache();

}  // namespace varnex::ObservableDeviceInfo

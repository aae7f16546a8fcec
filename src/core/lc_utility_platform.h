#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/device/platform.h"
#include "protocol/common/platform.h"

namespace varnex::LcUtility {

common::PlatformType GetPlatformTypeByRuntimePlatform(RuntimePlatform platform = kRuntimePlatform);

constexpr bool IsIphoneX() { return false; }
constexpr bool IsIphoneXR() { return false; }
constexpr bool IsLowMemoryIos() { return false; }

void ShowToastMessage(const std::string& text);

// The largest centred viewport of that shape on the screen, in 0..1.
Rect CalcAspectRect(float targetWidth, float targetHeight);

}  // namespace varnex::LcUtility

#pragma once

#include <array>

#include "engine/base/math.h"

// The stops of a replay's speed slider.
namespace varnex::PlaybackSpeeds {

inline constexpr std::array kRatios{0.0f, 0.0625f, 0.125f, 0.25f, 0.5f, 1.0f, 2.0f, 4.0f};
inline constexpr float kNormalStop = 5;

inline float At(float sliderValue) { return kRatios.at(ToInt(sliderValue)); }

}  // namespace varnex::PlaybackSpeeds

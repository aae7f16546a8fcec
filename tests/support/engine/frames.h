#pragma once

#include <functional>

namespace varnex {

// These run frames of 1/30 s, each after the worker jobs and requests under way are done.
void StepFrames(int count = 1);
void StepSeconds(float seconds);

// False if the condition still does not hold after that many seconds of frames.
[[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 30);

}  // namespace varnex

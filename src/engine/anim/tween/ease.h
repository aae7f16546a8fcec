#pragma once

#include "engine/base/enum.h"

namespace varnex {

// How a tween's progress is bent. The Back and Elastic curves leave the range 0..1.
VARNEX_ENUM(Ease, None, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
            OutQuart, InOutQuart, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo, InBack,
            OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
            InOutBounce, InCirc, OutCirc, InOutCirc);

// The eased factor for a ratio of 0..1; exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float ratio);

float EaseBetween(float from, float to, float ratio, Ease ease);

}  // namespace varnex

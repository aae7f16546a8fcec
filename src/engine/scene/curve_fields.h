#pragma once

#include "engine/base/curve.h"
#include "engine/scene/field_values.h"

namespace varnex {

// One number; or a list of [time, value], joined by straight lines; or a list of
// [time, value, slope] or [time, value, slope in, slope out], joined smoothly.
void ReadValue(Curve& curve, const DataNode& node, const ReadContext&);

// One colour; or a list of colours, evenly spaced; or a map from time to colour.
void ReadValue(Gradient& gradient, const DataNode& node, const ReadContext&);

}  // namespace varnex

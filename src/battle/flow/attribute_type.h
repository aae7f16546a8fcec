#pragma once

#include "engine/base/enum.h"

namespace varnex {

// The element of a card or hero. Fire beats Tree, Tree beats Water, Water beats Fire.
VARNEX_ENUM(EAttributeType, None = 0, Fire = 10, Water = 20, Tree = 30);

}  // namespace varnex

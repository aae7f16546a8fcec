#pragma once

#include "engine/base/enum.h"

namespace varnex {

// Who drives a hero: this device's player, another device, or the AI on this device.
VARNEX_ENUM(EUserType, None, Owner, Other, Cpu);

}  // namespace varnex

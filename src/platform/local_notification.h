#pragma once

#include "engine/base/ptr.h"

namespace varnex {

// The reminders that the game leaves with the device.
// TODO(platform): the reminders.
namespace AcLocalNotification {
inline void RegisterSystemLocalNotification() {}
inline void UnregisterSystemLocalNotification() {}
}  // namespace AcLocalNotification

}  // namespace varnex

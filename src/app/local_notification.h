#pragma once

#include <string>

namespace varnex {

// The device's reminders.
namespace LocalNotification {
// Ignored without a title, a body and a delay of at least a second.
void SetLocalNotification(int id, const std::string& title, const std::string& body, int secAfter);
void CancelLocalNotification(int id);
// This platform needs no permission.
inline void RegisterForNotifications() {}
}  // namespace LocalNotification

// This platform's icon has no badge.
namespace IconBadgeCleaner {
inline void Clean() {}
}  // namespace IconBadgeCleaner

}  // namespace varnex

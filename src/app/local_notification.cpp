/*
 * Passes reminders on to the device's notifications, dropping an incomplete one before it is
 * scheduled; the id ties a cancellation to its reminder.
 */
#include "app/local_notification.h"

#include "engine/device/notifications.h"

namespace varnex::LocalNotification {

void SetLocalNotification(int id, const std::string& title, const std::string& body, int secAfter) {
  if (title.empty() || body.empty() || secAfter < 1) return;
  Notifications::Schedule(id, title, body, secAfter);
}

void CancelLocalNotification(int id) { Notifications::Cancel(id); }

}  // namespace varnex::LocalNotification

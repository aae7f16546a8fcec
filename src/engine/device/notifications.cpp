/*
 * Keeps reminders in a map by id, from which a step in the Timers phase of the frame takes at most
 * one due entry at a time and shows it as a toast, so that those due together follow one another
 * in order of id.
 */
#include "engine/device/notifications.h"

#include "engine/base/global.h"
#include "engine/device/device.h"
#include "engine/scene/frame.h"

namespace varnex::Notifications {
namespace {

std::map<int, Notification>& Scheduled() { return Global<std::map<int, Notification>>(); }

void ShowNextDue() {
  for (const auto& [id, notification] : Scheduled()) {
    if (notification.dueUtc > DateTime::UtcNow() || Device::CurrentToast()) continue;
    Device::ShowToast(notification.title + "\n" + notification.body);
    // Cancel erases the entry that the loop stands on, so the loop must end here.
    return Cancel(id);
  }
}

// Initialising this constant is what registers the step.
const bool kWatching = AddFrameStep(FramePhase::Timers, ShowNextDue);

}  // namespace

void Schedule(int id, std::string title, std::string body, int secondsFromNow) {
  Scheduled()[id] = {std::move(title), std::move(body),
                     DateTime::UtcNow().AddSeconds(secondsFromNow)};
}

void Cancel(int id) { Scheduled().erase(id); }
const std::map<int, Notification>& Pending() { return Scheduled(); }

}  // namespace varnex::Notifications

#pragma once

#include <map>
#include <string>

#include "engine/base/date_time.h"

// Reminders for later. A desktop shows a due one as a toast while the game runs; none outlasts it.
namespace varnex::Notifications {

struct Notification {
  std::string title;
  std::string body;
  DateTime dueUtc;
};

// Replaces a pending one of the same id.
void Schedule(int id, std::string title, std::string body, int secondsFromNow);
void Cancel(int id);
const std::map<int, Notification>& Pending();

}  // namespace varnex::Notifications

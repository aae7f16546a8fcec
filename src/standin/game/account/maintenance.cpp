/*
 * Lets the operator announce a maintenance through a command and tells the rest of the server
 * about it. The command stores a single window in a service of the host, replacing any earlier
 * one. The two functions at the end read that window against the server's clock: one tells whether
 * it is running now, the other describes it for players while it is ahead or running.
 */
#include "standin/game/account/maintenance.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "protocol/structure/server.h"
#include "standin/clock.h"
#include "standin/control.h"
#include "standin/game/game_server.h"
#include "standin/standin.h"

namespace varnex::standin {
namespace {

constexpr const char* kUsage = "say 'maintenance SECONDS [AFTER_SECONDS]' or 'maintenance off'";

// Unix seconds of the stand-in's clock, from the first moment to just before the end.
class MaintenanceWindow : public Service {
 public:
  explicit MaintenanceWindow(Standin&) {}

  // An empty window, such as 0 to 0, stands for none.
  bool IsSet() const { return m_from < m_until; }
  int64_t From() const { return m_from; }
  int64_t Until() const { return m_until; }
  bool Holds(int64_t now) const { return m_from <= now && now < m_until; }
  void Set(int64_t from, int64_t until) {
    m_from = from;
    m_until = until;
  }
  std::string Describe() const {
    return IsSet() ? fmt::format("from {} until {}\n", m_from, m_until) : "none\n";
  }

 private:
  int64_t m_from = 0;
  int64_t m_until = 0;
};

// Both bounds are inclusive; text that is no number, or one out of range, is answered with the
// usage.
int64_t Seconds(const Arguments& arguments, size_t index, int64_t least) {
  const std::optional<int64_t> seconds = ParseInt64(arguments.at(index));
  if (!seconds || *seconds < least || *seconds > Clock::kLatestUnixSeconds) {
    throw std::invalid_argument(kUsage);
  }
  return *seconds;
}

std::string AnnounceMaintenance(Standin& standin, const Arguments& arguments) {
  MaintenanceWindow& window = standin.Get<MaintenanceWindow>();
  // A window that has already ended is still printed, as nothing clears it when its time passes.
  if (arguments.empty()) return window.Describe();
  if (arguments.size() == 1 && arguments[0] == "off") {
    window.Set(0, 0);
    return "";
  }
  if (arguments.size() > 2) throw std::invalid_argument(kUsage);
  // Both numbers are parsed before the window is set, so a bad one leaves the old window standing.
  // At time 1000, the arguments 600 and 60 give a window from 1060 until 1660.
  const int64_t length = Seconds(arguments, 0, 1);
  const int64_t from =
      standin.Get<GameServer>().Now() + (arguments.size() > 1 ? Seconds(arguments, 1, 0) : 0);
  window.Set(from, from + length);
  return window.Describe();
}

const bool kRegistered = RegisterCommand(
    "maintenance",
    "[SECONDS [AFTER_SECONDS] | off]: announces a maintenance of that length, from now or later, "
    "which the sign-in and the home summary tell of; prints it",
    AnnounceMaintenance);

}  // namespace

bool IsUnderMaintenance(GameServer& server) {
  return server.Host().Get<MaintenanceWindow>().Holds(server.Now());
}

Ptr<structure::MaintenanceData> PlannedMaintenance(GameServer& server) {
  auto planned = MakePtr<structure::MaintenanceData>();
  const MaintenanceWindow& window = server.Host().Get<MaintenanceWindow>();
  // With no window, or one that has ended, the answer is a default object rather than null.
  if (!window.IsSet() || window.Until() <= server.Now()) return planned;
  planned->maintenanceStartTime = static_cast<int32_t>(window.From());
  planned->maintenanceEndTime = static_cast<int32_t>(window.Until());
  planned->maintenanceFlg = 1;
  return planned;
}

}  // namespace varnex::standin

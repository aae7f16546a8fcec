// Reports from clients. The control channel prints the latest.

#include "protocol/message/guild_timeline.h"
#include "protocol/message/report.h"
#include "protocol/structure/report.h"
#include "standin/address_shares.h"
#include "standin/clock.h"
#include "standin/control.h"
#include "standin/game/commands.h"
#include "standin/game/sessions.h"

namespace varnex::standin {
namespace {

using namespace message;

// Of signed-in players, and of guests apart, so that neither pushes out the other's.
constexpr size_t kKeptReports = 100;
constexpr size_t kLongestReport = 4000;
// A battle has six players; a report of arrival times names no more than this many.
constexpr size_t kMostTimedPlayers = 12;

// The latest reports of signed-in players under kPlayersReports, where a store from before kept
// every one, and of guests under kGuestsReports.
struct Reports {
  static constexpr const char* kKind = "reports";
  auto Fields() { return std::tie(lines); }

  std::vector<std::string> lines;
};
constexpr int kPlayersReports = 0;
constexpr int kGuestsReports = 1;

// The reports kept lately, from each address and, of guests, from all. A client sends one when a
// battle ends, when a download or the program fails, or when its player reports a post, so a few a
// minute at most: each address, signed in or not, has 20 kept within ten minutes, so that one
// player's reports push out no more than that of everyone else's, and 5 more for its accounts of
// before. A guest has no account to hold
// to a bound, so many addresses of guests together have no more kept than five of them, so that
// each one kept, which rewrites the guests' list, costs the others little; a signed-in player's
// report, of any kind, counts among its address's alone.
class KeptReports : public Service {
 public:
  // Of them one account, or the guests together, has kPerAccount, and the rest are kept, once
  // those are, for accounts that signed in from the address before (AddressBound), so that a
  // neighbour on a player's address (a household behind one router, a café's network) pushes out
  // none of the player's: guests show no account.
  static constexpr int kPerAccount = 20;
  static constexpr int kKeptPerAddress = 5;
  static constexpr int kMostPerAddress = kPerAccount + kKeptPerAddress;
  static constexpr int kMostOfGuests = 100;
  static constexpr double kWindowSeconds = 10 * 60;

  explicit KeptReports(Standin& standin)
      : m_clock(standin.GetClock()), m_signIns(standin.Get<SignIns>()) {}

  // Counts the report if it may be kept; of a guest, `userId` is 0.
  bool MayKeep(const std::string& address, int userId) {
    const double now = m_clock.Seconds();
    const bool isGuest = userId == 0;
    // A clock set back forgets them all.
    if (!m_kept.empty() && m_kept.back().at > now) {
      m_kept.clear();
      m_byAddress.clear();
      m_ofGuests = 0;
    }
    for (; !m_kept.empty() && now - m_kept.front().at >= kWindowSeconds; m_kept.pop_front()) {
      const auto counted = m_byAddress.find(m_kept.front().address);
      counted->second.pop_front();
      if (counted->second.empty()) m_byAddress.erase(counted);
      m_ofGuests -= m_kept.front().isGuest ? 1 : 0;
    }
    if (isGuest && m_ofGuests >= kMostOfGuests) return false;
    const auto counted = m_byAddress.find(address);
    std::vector<Taken> taken;
    if (counted != m_byAddress.end()) taken.assign(counted->second.begin(), counted->second.end());
    const AddressBound bound{
        .most = kMostPerAddress, .perAccount = kPerAccount, .kept = kKeptPerAddress};
    if (!m_signIns.MayTake("reports", kWindowSeconds, bound, address, userId, std::move(taken))) {
      return false;
    }
    m_byAddress[address].push_back({.at = m_signIns.Next(), .userId = userId});
    m_ofGuests += isGuest ? 1 : 0;
    m_kept.push_back({now, address, isGuest});
    return true;
  }

 private:
  struct Kept {
    double at = 0;
    std::string address;
    bool isGuest = false;
  };

  Clock& m_clock;
  SignIns& m_signIns;
  // Oldest first, with each address's of them, oldest first too, and the guests' count.
  std::deque<Kept> m_kept;
  std::map<std::string, std::deque<Taken>> m_byAddress;
  int m_ofGuests = 0;
};

void Cut(std::string& text) {
  if (text.size() > kLongestReport) text.resize(kLongestReport);
}

// A report's texts cut to the kept length before it is written out, so that one of a megabyte
// costs no more to keep than a short one. Each overload gives a copy.
ReqSendErrorReport Shortened(const ReqSendErrorReport& report) {
  ReqSendErrorReport shortened{};
  if (report.errorReport) {
    auto inner = MakePtr<structure::ErrorReport>(*report.errorReport);
    inner->unknownFields.clear();
    Cut(inner->text);
    Cut(inner->os);
    Cut(inner->version);
    shortened.errorReport = std::move(inner);
  }
  return shortened;
}

ReqRecordResourceStatus Shortened(const ReqRecordResourceStatus& report) {
  ReqRecordResourceStatus shortened = report;
  shortened.unknownFields.clear();
  Cut(shortened.errorMessage);
  Cut(shortened.url);
  return shortened;
}

ReqBadReputationTweetUser Shortened(const ReqBadReputationTweetUser& report) {
  ReqBadReputationTweetUser shortened = report;
  shortened.unknownFields.clear();
  return shortened;
}

ReqSendPacketArrivalTimeReport Shortened(const ReqSendPacketArrivalTimeReport& report) {
  ReqSendPacketArrivalTimeReport shortened{.battleId = report.battleId,
                                           .sendCount = report.sendCount};
  Cut(shortened.battleId);
  for (const Ptr<structure::PacketArrivalTimeReport>& entry : report.reportList) {
    if (shortened.reportList.size() == kMostTimedPlayers) break;
    if (!entry) continue;
    auto kept = MakePtr<structure::PacketArrivalTimeReport>(*entry);
    kept->unknownFields.clear();
    Cut(kept->os_info);
    Cut(kept->app_version);
    shortened.reportList.push_back(std::move(kept));
  }
  return shortened;
}

// An error or download report, which needs no sign-in, is a signed-in player's when it carries
// the player's ticket, as the game sends every request once signed in.
template <class Report>
void Keep(const Call& call, const Report& report, packet::Rpc::ResponseOf<Report>&) {
  const bool isGuest = call.userId == 0 &&
                       !Sessions::HoldsTicket(call.server, call.header.userId, call.header.ticket);
  const int userId = isGuest ? 0 : (call.userId != 0 ? call.userId : call.header.userId);
  if (!call.server.Host().Get<KeptReports>().MayKeep(call.peer.Address(), userId)) return;
  std::vector<std::string>& lines =
      call.server.GetStore().Get<Reports>(isGuest ? kGuestsReports : kPlayersReports).lines;
  if (lines.size() == kKeptReports) lines.erase(lines.begin());
  std::string line = VnxSerializer::Dump(Shortened(report)).substr(0, kLongestReport);
  std::ranges::replace_if(line, [](unsigned char c) { return c < ' '; }, ' ');
  lines.push_back(line);
}

std::string PrintReports(Standin& standin, const Arguments&) {
  Store& store = standin.Get<Store>();
  std::string text;
  store.Transaction([&] {
    for (const int kept : {kPlayersReports, kGuestsReports}) {
      for (const std::string& line : store.Read<Reports>(kept).lines) text += line + "\n";
    }
  });
  return text;
}

const bool kListed = RegisterCommand(
    "reports", "lists the latest reports of signed-in players, then of guests", PrintReports);
const bool kRegistered = Handle(Keep<ReqSendErrorReport>, Access::Guest) &&
                         Handle(Keep<ReqBadReputationTweetUser>) &&
                         Handle(Keep<ReqRecordResourceStatus>, Access::Guest) &&
                         Handle(Keep<ReqSendPacketArrivalTimeReport>);

}  // namespace
}  // namespace varnex::standin

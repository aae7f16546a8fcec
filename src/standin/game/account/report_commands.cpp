// Reports from clients. The control channel prints the latest.

#include "protocol/message/guild_timeline.h"
#include "protocol/message/report.h"
#include "standin/control.h"
#include "standin/game/commands.h"

namespace varnex::standin {
namespace {

using namespace message;

constexpr size_t kKeptReports = 100;
constexpr size_t kLongestReport = 4000;

struct Reports {
  static constexpr const char* kKind = "reports";
  auto Fields() { return std::tie(lines); }

  std::vector<std::string> lines;
};

template <class Report>
void Keep(const Call& call, const Report& report, packet::Rpc::ResponseOf<Report>&) {
  std::vector<std::string>& lines = call.server.GetStore().Get<Reports>().lines;
  if (lines.size() == kKeptReports) lines.erase(lines.begin());
  std::string line = VnxSerializer::Dump(report).substr(0, kLongestReport);
  std::ranges::replace_if(line, [](unsigned char c) { return c < ' '; }, ' ');
  lines.push_back(line);
}

std::string PrintReports(Standin& standin, const Arguments&) {
  Store& store = standin.Get<Store>();
  std::string text;
  store.Transaction([&] {
    for (const std::string& line : store.Get<Reports>().lines) text += line + "\n";
  });
  return text;
}

const bool kListed =
    RegisterCommand("reports", "lists the latest reports of clients", PrintReports);
const bool kRegistered = Handle(Keep<ReqSendErrorReport>, Access::Guest) &&
                         Handle(Keep<ReqBadReputationTweetUser>) &&
                         Handle(Keep<ReqRecordResourceStatus>, Access::Guest) &&
                         Handle(Keep<ReqSendPacketArrivalTimeReport>);

}  // namespace
}  // namespace varnex::standin

// Error reports, which need no sign-in, sent by guests of one address: of a megabyte each, and
// without end. A report's texts are cut before it is written out, and an address's guests have a
// few kept within ten minutes.
#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/strings.h"
#include "protocol/message/report.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/report.h"
#include "standin/hostile/allocated_bytes.h"
#include "standin/hostile/hostile_bed.h"

namespace varnex::standin::hostile {
namespace {

using namespace message;
using packet::Result;

// Nearly the largest frame that the stand-in reads, 1 MiB.
constexpr size_t kMegabyte = (size_t{1} << 20) - 4096;

ReqSendErrorReport ErrorReport(const std::string& text) {
  return {.errorReport = MakePtr<structure::ErrorReport>(
              structure::ErrorReport{.text = text, .os = "Linux", .version = "1.0"})};
}

int KeptReports(HostileBed& bed) {
  return static_cast<int>(std::ranges::count(bed.Control("reports"), '\n'));
}

// A report of a megabyte of control characters, each of which is written out as several, costs the
// server about what a heartbeat of a megabyte does, which is only read: the report's texts are cut
// before it is written out, as the kept line is. Written out whole, it allocated several times as
// much. What each allocates on the bed's thread, with its client's own share, tells it, where the
// time that each takes rises with the machine's other work.
TEST(HostileReports, AReportOfAMegabyteCostsWhatReadingItDoes) {
  HostileBed bed;
  GameClient& guest = bed.Guest("127.0.0.2");
  const ReqSendErrorReport large = ErrorReport(std::string(kMegabyte, '\x01'));
  const auto report = [&] { EXPECT_EQ(guest.Ask(large).result, Result::SUCCESS); };
  // The same bytes after a heartbeat, in a field of no known number.
  Bytes padding = {0xc2, 0x3e};  // field 1000, length-delimited
  for (size_t length = kMegabyte; length > 0; length >>= 7)
    padding.push_back(static_cast<uint8_t>(length >= 0x80 ? (0x80 | (length & 0x7f)) : length));
  padding.resize(padding.size() + kMegabyte, 'x');
  const auto heartbeat = [&] {
    packet::GamePacket envelope{.session = MakePtr<packet::Session>(guest.NextSession()),
                                .rpc = MakePtr<packet::Rpc>()};
    envelope.rpc->Set(MakePtr<ReqHeartbeat>());
    guest.SendWritten(envelope, padding);
    guest.Sync();
  };
  // Once each first, so that the buffers that a connection keeps have grown before the counts.
  report();
  heartbeat();
  const size_t reportBytes = BytesAllocatedBy(report);
  const size_t heartbeatBytes = BytesAllocatedBy(heartbeat);
  const std::string figures =
      fmt::format("a report allocates {} bytes, a heartbeat {} (with its own heartbeat after it)",
                  reportBytes, heartbeatBytes);
  RecordProperty("one megabyte", figures);
  fmt::print("one megabyte: {}\n", figures);
  EXPECT_LE(reportBytes, 3 * heartbeatBytes / 2);
  const std::vector<std::string> kept = Split(bed.Control("reports"), '\n');
  EXPECT_THAT(kept, testing::Contains(testing::HasSubstr("text: ")));
  EXPECT_THAT(kept, testing::Each(testing::SizeIs(testing::Le(4000u))));
}

// Guests of one address send reports without end: twenty within ten minutes are kept, the others
// are answered and left out, and a guest elsewhere still has its own kept; ten minutes on, the
// address's are kept again.
TEST(HostileReports, AnAddressHasAFewReportsKeptWithinTenMinutes) {
  HostileBed bed;
  std::vector<GameClient*> guests;
  for (int guest = 0; guest < 4; ++guest) guests.push_back(&bed.Guest("127.0.0.2"));
  GameClient& elsewhere = bed.Guest("127.0.0.3");
  const auto flood = [&] {
    std::vector<std::pair<GameClient*, int>> sent;
    for (int report = 0; report < 40; ++report) {
      GameClient& guest = *guests.at(report % guests.size());
      sent.emplace_back(&guest, guest.Send(ErrorReport(fmt::format("crash {}", report))));
      sent.emplace_back(&guest, guest.Send(ReqRecordResourceStatus{.url = "a"}));
    }
    for (const auto& [guest, id] : sent) {
      EXPECT_EQ(guest->AnswerTo<ReqSendErrorReport>(id).result, Result::SUCCESS);
    }
  };
  flood();
  EXPECT_EQ(KeptReports(bed), 20);
  EXPECT_EQ(elsewhere.Ask(ErrorReport("honest")).result, Result::SUCCESS);
  EXPECT_EQ(KeptReports(bed), 21);
  bed.Control("step 599");
  EXPECT_EQ(guests.front()->Ask(ErrorReport("late")).result, Result::SUCCESS);
  EXPECT_EQ(KeptReports(bed), 21);
  bed.Control("step 1");
  flood();
  EXPECT_EQ(KeptReports(bed), 41);
  GameClient& honest = bed.SignUp("Ann");
  bed.ExpectServing(honest);
}

}  // namespace
}  // namespace varnex::standin::hostile

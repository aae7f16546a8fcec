// Error reports, which need no sign-in, sent by guests: of a megabyte each, and without end, from
// one address and from many. A guest's large request is read no further than its head, a report's
// texts are cut before it is written out, and guests have a few kept within ten minutes, from one
// address and from all.
#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/strings.h"
#include "engine/io/loopback.h"
#include "protocol/message/guild_timeline.h"
#include "protocol/message/profile.h"
#include "protocol/message/report.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/report.h"
#include "protocol/structure/user.h"
#include "standin/hostile/allocated_bytes.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/socket/web_socket_listener.h"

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

// The kept reports that hold the text.
int KeptOf(HostileBed& bed, const std::string& text) {
  return static_cast<int>(
      std::ranges::count_if(Split(bed.Control("reports"), '\n'),
                            [&](const std::string& line) { return Contains(line, text); }));
}

// A player's report of a megabyte of control characters, each of which is written out as several,
// costs the server about what a rename to the same megabyte does, which is read and refused at
// once: the report's texts are cut before it is written out, as the kept line is. Written out
// whole, it allocated several times as much. What each allocates on the bed's thread, with its
// client's own share, tells it, where the time that each takes rises with the machine's other
// work. (A guest's report of a megabyte is not read at all, below.)
TEST(HostileReports, AReportOfAMegabyteCostsWhatReadingItDoes) {
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  const std::string text(kMegabyte, '\x01');
  const auto report = [&] { EXPECT_EQ(mallory.Ask(ErrorReport(text)).result, Result::SUCCESS); };
  const auto rename = [&] {
    EXPECT_EQ(
        mallory
            .Ask(ReqUpdateProfile{.user = MakePtr<structure::User>(structure::User{.name = text})})
            .result,
        Result::ERROR_BAD_PARAMERTER);
  };
  // Once each first, so that the buffers that a connection keeps have grown before the counts.
  report();
  rename();
  const size_t reportBytes = BytesAllocatedBy(report);
  const size_t renameBytes = BytesAllocatedBy(rename);
  const std::string figures =
      fmt::format("a report allocates {} bytes, a refused rename {}", reportBytes, renameBytes);
  RecordProperty("one megabyte", figures);
  fmt::print("one megabyte: {}\n", figures);
  EXPECT_LE(reportBytes, 3 * renameBytes / 2);
  const std::vector<std::string> kept = Split(bed.Control("reports"), '\n');
  EXPECT_THAT(kept, testing::Contains(testing::HasSubstr("text: ")));
  EXPECT_THAT(kept, testing::Each(testing::SizeIs(testing::Le(4000u))));
}

// Nothing that a client sends before it signs in takes more than a few kB: a guest's report of a
// megabyte ends its connection once its first pieces are in, and the rest is never read, while a
// report as long as the client makes one is kept. A player's own request of a megabyte is read,
// and so is one whose ticket has run out, which is answered as such; one with a ticket that is not
// its user's is not.
TEST(HostileReports, AGuestsReportOfAMegabyteIsReadNoFurtherThanItsHead) {
  HostileBed bed;
  const std::string large(kMegabyte, 'e');
  const auto readFor = [&](GameClient& sender, auto request) {
    const uint64_t before = WebSocketBytesRead();
    sender.Send(request);
    EXPECT_TRUE(bed.Until([&] { return !sender.IsOpen(); }));
    return WebSocketBytesRead() - before;
  };
  GameClient& guest = bed.Guest("127.0.0.2");
  const uint64_t guestRead = readFor(guest, ErrorReport(large));
  EXPECT_LT(guestRead, 256u << 10) << "bytes read of a guest's megabyte";
  EXPECT_LT(readFor(bed.Guest("127.0.0.2"), ReqRecordResourceStatus{.url = large}), 256u << 10);
  EXPECT_EQ(KeptReports(bed), 0);

  // The longest that the client sends: 800 units of the exception's text, each of three bytes
  // here, with the device's texts and the failed download's address and error.
  std::string longest;
  for (int unit = 0; unit < 800; ++unit) longest += "語";
  GameClient& honest = bed.Guest("127.0.0.2");
  EXPECT_EQ(
      honest
          .Ask(ReqSendErrorReport{
              .errorReport = MakePtr<structure::ErrorReport>(structure::ErrorReport{
                  .text = longest, .os = std::string(256, 'o'), .version = std::string(64, 'v')})})
          .result,
      Result::SUCCESS);
  EXPECT_EQ(honest
                .Ask(ReqRecordResourceStatus{.errorMessage = std::string(1000, 'm'),
                                             .url = std::string(2000, 'u')})
                .result,
            Result::SUCCESS);
  EXPECT_EQ(KeptReports(bed), 2);

  GameClient& ann = bed.SignUp("Ann");
  EXPECT_EQ(ann.Ask(ErrorReport(large)).result, Result::SUCCESS);
  EXPECT_EQ(KeptReports(bed), 3);
  GameClient& forger = bed.Guest("127.0.0.2");
  packet::GamePacket forged{.session = MakePtr<packet::Session>(ann.NextSession()),
                            .rpc = MakePtr<packet::Rpc>()};
  forged.session->ticket += "x";
  forged.rpc->Set(MakePtr<ReqSendErrorReport>(ErrorReport(large)));
  const uint64_t before = WebSocketBytesRead();
  forger.SendPacket(forged);
  EXPECT_TRUE(bed.Until([&] { return !forger.IsOpen(); }));
  EXPECT_LT(WebSocketBytesRead() - before, 256u << 10) << "bytes read under a forged ticket";
  bed.Control("expire");
  EXPECT_EQ(
      ann.Ask(ReqUpdateProfile{.user = MakePtr<structure::User>(structure::User{.name = large})})
          .result,
      Result::ERROR_EXPIRED_TICKET);
  bed.RenewTicket(ann);
  bed.ExpectServing(ann);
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

// Guests of many addresses send reports, each address as many as may be kept of it: a hundred are
// kept in all within ten minutes, and a sixth address's are answered and left out, until ten
// minutes on.
TEST(HostileReports, ManyAddressesHaveAHundredKeptInAll) {
  HostileBed bed;
  std::vector<GameClient*> guests;
  for (int address = 0; address < 6; ++address) {
    guests.push_back(&bed.Guest(PrivateLoopbackAddress()));
  }
  const auto send = [&](const std::vector<GameClient*>& senders, const std::string& text) {
    std::vector<std::pair<GameClient*, int>> sent;
    for (GameClient* guest : senders) {
      for (int report = 0; report < 20; ++report) {
        sent.emplace_back(guest, guest->Send(ErrorReport(fmt::format("{} {}", text, report))));
      }
    }
    for (const auto& [guest, id] : sent) {
      EXPECT_EQ(guest->AnswerTo<ReqSendErrorReport>(id).result, Result::SUCCESS);
    }
  };
  send({guests.begin(), guests.end() - 1}, "early");
  EXPECT_EQ(KeptOf(bed, "early"), 100);
  send({guests.back()}, "sixth");
  EXPECT_EQ(KeptOf(bed, "sixth"), 0);
  EXPECT_EQ(KeptOf(bed, "early"), 100);
  bed.Control("step 600");
  send({guests.back()}, "later");
  EXPECT_EQ(KeptOf(bed, "later"), 20);
  bed.ExpectServing(bed.SignUp("Ann"));
}

// Four honest players have the 100 of signed-in players kept: Dee's error reports, Ann's and
// Bob's arrival times after their battles and Cat's reports of posts' authors, 25 each, their
// addresses' 20 within ten minutes and 5 more past them. Then Mallory, signed in on two accounts
// of one address, sends 100 reports of arrival times without end: her address has 20 kept within
// ten minutes like anyone's, and the 5 more that it keeps for its accounts of before, as both of
// hers signed in before the 20 were kept, and 75 of the others stay, where before hers were all
// kept and pushed out every other one.
TEST(HostileReports, OnePlayersReportsPushOutNoMoreThanAnAddressHasKept) {
  HostileBed bed;
  GameClient& dee = bed.SignUp("Dee", "127.0.0.3");
  GameClient& ann = bed.SignUp("Ann", "127.0.0.4");
  GameClient& bob = bed.SignUp("Bob", "127.0.0.5");
  GameClient& cat = bed.SignUp("Cat", "127.0.0.6");
  const auto arrivals = [](const std::string& battleId) {
    return ReqSendPacketArrivalTimeReport{.battleId = battleId, .sendCount = 3};
  };
  const auto honestReports = [&](int from, int to) {
    for (int report = from; report < to; ++report) {
      EXPECT_EQ(dee.Ask(ErrorReport(fmt::format("honest crash {}", report))).result,
                Result::SUCCESS);
      EXPECT_EQ(ann.Ask(arrivals(fmt::format("honest ann {}", report))).result, Result::SUCCESS);
      EXPECT_EQ(bob.Ask(arrivals(fmt::format("honest bob {}", report))).result, Result::SUCCESS);
      EXPECT_EQ(cat.Ask(ReqBadReputationTweetUser{.userId = 100 + report, .reason = 7}).result,
                Result::SUCCESS);
    }
  };
  honestReports(0, 20);
  bed.Control("step 600");
  honestReports(20, 25);
  ASSERT_EQ(KeptOf(bed, "honest") + KeptOf(bed, "reason"), 100);

  GameClient& mallory = bed.SignUp("Mallory", "127.0.0.2");
  GameClient& again = bed.SignUp("Mallory2", "127.0.0.2");
  std::vector<std::pair<GameClient*, int>> sent;
  for (int report = 0; report < 100; ++report) {
    GameClient& sender = report % 2 == 0 ? mallory : again;
    sent.emplace_back(&sender, sender.Send(arrivals(fmt::format("flood {}", report))));
  }
  for (const auto& [sender, id] : sent) {
    EXPECT_EQ(sender->AnswerTo<ReqSendPacketArrivalTimeReport>(id).result, Result::SUCCESS);
  }
  const std::string figures =
      fmt::format("of 100 honest reports {} stay, of Mallory's {} are kept",
                  KeptOf(bed, "honest") + KeptOf(bed, "reason"), KeptOf(bed, "flood"));
  RecordProperty("one player's reports", figures);
  fmt::print("one player's reports: {}\n", figures);
  EXPECT_EQ(KeptOf(bed, "flood"), 25);
  EXPECT_EQ(KeptOf(bed, "honest") + KeptOf(bed, "reason"), 75);
  EXPECT_EQ(KeptOf(bed, "honest crash"), 18) << "Dee's newest ones";

  // Her address's are held for ten minutes to the second, whoever of hers sends.
  bed.Control("step 599");
  EXPECT_EQ(again.Ask(arrivals("early")).result, Result::SUCCESS);
  EXPECT_EQ(KeptOf(bed, "early"), 0);
  bed.Control("step 1");
  EXPECT_EQ(mallory.Ask(arrivals("later")).result, Result::SUCCESS);
  EXPECT_EQ(KeptOf(bed, "later"), 1);
  bed.ExpectServing(ann);
}

// Ann signed in from an address that she shares with Mallory (a household behind one router, a
// café's network). Mallory's account, then another that she signs in once the first has filled the
// address's 20, send reports of arrival times without end: Ann's next report is kept, where the
// address's 20 were Mallory's and Ann's was answered and left out.
TEST(HostileReports, ANeighboursReportsLeaveAPlayerOfTheAddressHers) {
  HostileBed bed;
  constexpr const char* kHome = "127.0.0.2";
  GameClient& ann = bed.SignUp("Ann", kHome);
  ASSERT_EQ(ann.Ask(ReqLogin{.userId = ann.UserId()}).result, Result::SUCCESS);
  const auto arrivals = [](const std::string& battleId) {
    return ReqSendPacketArrivalTimeReport{.battleId = battleId, .sendCount = 3};
  };
  GameClient& mallory = bed.SignUp("Mallory", kHome);
  for (int report = 0; report < 40; ++report) {
    EXPECT_EQ(mallory.Ask(arrivals(fmt::format("flood {}", report))).result, Result::SUCCESS);
  }
  GameClient& again = bed.SignUp("Mallory2", kHome);
  for (int report = 0; report < 10; ++report) {
    EXPECT_EQ(again.Ask(arrivals(fmt::format("again {}", report))).result, Result::SUCCESS);
  }
  EXPECT_EQ(KeptOf(bed, "flood"), 20);
  EXPECT_EQ(KeptOf(bed, "again"), 0);
  for (int report = 0; report < 5; ++report) {
    EXPECT_EQ(ann.Ask(arrivals(fmt::format("honest {}", report))).result, Result::SUCCESS);
  }
  EXPECT_EQ(KeptOf(bed, "honest"), 5);
}

// Ann, signed in, has the arrival times of her battle kept. Five addresses of guests then send a
// hundred error reports, as many as may be kept of guests: hers stays, and her own error and
// download reports are kept too, where the guests' pushed hers out of the kept hundred and counted
// her next among theirs, so that no player's error report was kept for ten minutes. A guest who
// names her with a ticket not hers is a guest.
TEST(HostileReports, GuestsReportsPushOutNoSignedInPlayersReport) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann", "127.0.0.4");
  ASSERT_EQ(
      ann.Ask(ReqSendPacketArrivalTimeReport{.battleId = "ann's first", .sendCount = 3}).result,
      Result::SUCCESS);
  std::vector<std::pair<GameClient*, int>> sent;
  for (int address = 0; address < 5; ++address) {
    GameClient& guest = bed.Guest(PrivateLoopbackAddress());
    for (int report = 0; report < 20; ++report) {
      sent.emplace_back(&guest, guest.Send(ErrorReport(fmt::format("guest {}", report))));
    }
  }
  for (const auto& [guest, id] : sent) {
    EXPECT_EQ(guest->AnswerTo<ReqSendErrorReport>(id).result, Result::SUCCESS);
  }
  const int guests = KeptOf(bed, "guest ");
  const int first = KeptOf(bed, "ann's first");
  ASSERT_EQ(ann.Ask(ErrorReport("ann's second")).result, Result::SUCCESS);
  ASSERT_EQ(ann.Ask(ReqRecordResourceStatus{.url = "ann's download"}).result, Result::SUCCESS);
  const std::string figures = fmt::format(
      "{} of the guests' kept, Ann's first {} kept after them, her next error report {}, her "
      "download report {}",
      guests, first, KeptOf(bed, "ann's second"), KeptOf(bed, "ann's download"));
  RecordProperty("guests and a player", figures);
  fmt::print("guests and a player: {}\n", figures);
  EXPECT_EQ(guests, 100);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(KeptOf(bed, "ann's second"), 1);
  EXPECT_EQ(KeptOf(bed, "ann's download"), 1);

  GameClient& forger = bed.Guest(PrivateLoopbackAddress());
  packet::GamePacket forged{.session = MakePtr<packet::Session>(ann.NextSession()),
                            .rpc = MakePtr<packet::Rpc>()};
  forged.session->ticket += "x";
  forged.rpc->Set(MakePtr<ReqSendErrorReport>(ErrorReport("forged")));
  forger.SendPacket(forged);
  forger.Sync();
  EXPECT_EQ(KeptOf(bed, "forged"), 0) << "among the guests' hundred";
  bed.ExpectServing(ann);
}

}  // namespace
}  // namespace varnex::standin::hostile

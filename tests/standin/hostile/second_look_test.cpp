// Roads round the stand-in's limits that its own cases leave open: another listener than the game
// port for idle sockets; waiting reports whose records weigh more in memory than on the wire; other
// spellings of control characters; a flood of authentications that make no account, from one
// address and from many.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/base/settings.h"
#include "protocol/message/battle_finish.h"
#include "protocol/message/sign_in.h"
#include "protocol/message/timeline.h"
#include "standin/control.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/hostile/limited_standin.h"

namespace varnex::standin::hostile {
namespace {

constexpr int kAddresses = 3;
constexpr int kIdlePerAddress = 120;
// The stand-in's own limits: the time to say a request's head, and the connections that one
// listener keeps from one address.
constexpr double kHeadSeconds = 10;
constexpr int kMostPerAddress = 64;
// What an honest client and the control line may take while the idle sockets are open.
constexpr double kServedSeconds = 2;

// Three addresses open more connections to the content server than the stand-in has files, each
// saying half a request's head: an honest download and an honest game client are served at once,
// the control line answers, and the idle ones end after the head's time.
TEST(HostileSecondLook, IdleDownloadsHoldNeitherTheContentServerNorTheGame) {
  LimitedStandin standin;
  const int contentPort = Settings::Int("content_port");
  const IdleSockets idle(standin, contentPort, "GET /bundles/ HTTP/1.1\r\nHost: varnex\r\n",
                         kAddresses, kIdlePerAddress);
  ASSERT_TRUE(idle.AreConnected());
  ASSERT_TRUE(idle.AwaitEnded(standin, kAddresses * (kIdlePerAddress - kMostPerAddress), 5,
                              kServedSeconds));
  EXPECT_GE(idle.Ended(), kAddresses * (kIdlePerAddress - kMostPerAddress));

  auto start = Clock::now();
  RawSocket download("127.0.0.1", standin.Address(), contentPort);
  download.Say("GET /nothing-here HTTP/1.1\r\nHost: varnex\r\n\r\n");
  EXPECT_TRUE(download.Hear(kServedSeconds).starts_with("HTTP/1.1 "));
  RawSocket player("127.0.0.1", standin.Address(), Settings::Int("game_port"));
  player.Say(kUpgradeRequest);
  EXPECT_TRUE(player.Hear(kServedSeconds).starts_with("HTTP/1.1 101"));
  EXPECT_TRUE(standin.Ask("clock", kServedSeconds));
  EXPECT_LT(SecondsSince(start), 2 * kServedSeconds);

  ASSERT_TRUE(idle.AwaitEnded(standin, idle.Count(), kHeadSeconds + 5, kServedSeconds,
                              std::chrono::milliseconds(100)));
  EXPECT_EQ(idle.Ended(), idle.Count());
}

// Reports that wait for the relay's end, each a frame of nearly a megabyte filled with empty
// winners, a few bytes each on the wire and many times that once read: what waits holds no more
// memory than its bound of frames, however its bytes are spent.
TEST(HostileSecondLook, WaitingReportsOfManySmallRecordsHoldABoundedMemory) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  constexpr size_t kWinners = 300'000;
  constexpr size_t kReports = 6;
  std::vector<GameClient*> senders;
  for (size_t sender = 0; sender < kReports; ++sender) {
    senders.push_back(&bed.SignUp(fmt::format("Heavy{}", sender)));
  }
  const auto send = [&](GameClient& sender, const std::string& battleId) {
    message::ReqFinishBattle report{.roomId = battleId,
                                    .result = common::BattleResult::BATTLE_RESULT_WIN,
                                    .score = MakePtr<common::BattleScore>()};
    report.winMember.resize(kWinners);
    for (auto& winner : report.winMember) winner = MakePtr<message::ReqFinishBattle::Member>();
    const int requestId = sender.Send(std::move(report));
    // Settling the servers does not wait for bytes still on their way; a heartbeat's answer leaves
    // only once the server has read what came before it.
    sender.Sync();
    return requestId;
  };
  // Once of a battle that nobody played, answered at once, so that what reading such a frame
  // leaves behind (the connection's buffers, the allocator's own) is there before the count.
  for (GameClient* sender : senders) {
    EXPECT_EQ(sender->AnswerTo<message::ReqFinishBattle>(send(*sender, "nowhere")).result,
              packet::Result::ERROR_GAME_ROOM_LOST);
  }
  // Then each of a battle of its own, which has not ended.
  std::vector<int> requestIds;
  const size_t before = mallinfo2().uordblks;
  for (GameClient* sender : senders) {
    const std::string battleId = fmt::format("heavy{}", sender->UserId());
    bed.Control(fmt::format("room {} {} {}:40,b11:40,b12:40 {}:40,b14:40,b15:40", battleId,
                            sender->UserId(), sender->UserId(), ann.UserId()));
    requestIds.push_back(send(*sender, battleId));
  }
  const size_t grown = mallinfo2().uordblks - std::min(before, size_t{mallinfo2().uordblks});
  EXPECT_LT(grown, 2 * GameServer::kMostPostponedBytes) << grown / 1'000'000 << " MB held";
  bed.Control(fmt::format("step {}", GameServer::kMostWaitSeconds + 1));
  for (size_t sender = 0; sender < kReports; ++sender) {
    EXPECT_EQ(senders[sender]->AnswerTo<message::ReqFinishBattle>(requestIds[sender]).result,
              packet::Result::ERROR_GAME_ROOM_LOST);
  }
  bed.ExpectServing(ann);
}

// Control characters other than the line break, spelled as one byte or, from U+0080 to U+009F, as
// two of UTF-8: no input of the client makes them, in a name or in a post.
TEST(HostileSecondLook, EverySpellingOfAControlCharacterIsRefused) {
  HostileBed bed;
  GameClient& guest = bed.Guest();
  GameClient& mallory = bed.SignUp("Mallory");
  const std::vector<std::string> spellings = {"\t",       "\r",       "\x7f",     "\x1b[2J",
                                              "\xc2\x80", "\xc2\x85", "\xc2\x9b", "\xc2\x9f"};
  int member = 7100;
  for (const std::string& control : spellings) {
    const std::string text = "a" + control + "b";
    EXPECT_EQ(bed.SignUpAsGuest(guest, std::to_string(++member), text),
              packet::Result::ERROR_BAD_PARAMERTER)
        << ControlText(control);
    EXPECT_EQ(mallory.Ask(message::ReqTweet{.message = text, .hashTag = {0}}).result,
              packet::Result::ERROR_BAD_PARAMERTER)
        << ControlText(control);
  }
  // Letters next to them are two bytes of UTF-8 too.
  EXPECT_EQ(bed.SignUpAsGuest(guest, std::to_string(++member), "\xc2\xa0\xc3\xa9t\xc3\xa9"),
            packet::Result::SUCCESS);
  bed.ExpectServing(mallory);
}

// A connection in nobody's name authenticates thousands of made-up member numbers of the longest
// length, as a developer's client may, and makes no account. Each once cost a write of all that
// were kept, so the server slowed for everyone as they grew (500 took 0.9 s at first, 30 s after
// 8,500); now a few of the newest from one address are kept, the older ones sign up no more, and an
// honest player signs up as before.
TEST(HostileSecondLook, AuthenticationsThatMakeNoAccountKeepOnlyTheNewestFromAnAddress) {
  HostileBed bed;
  GameClient& flooder = bed.Guest();
  const auto member = [](int number) { return fmt::format("{:0128}", number); };
  const auto ask = [&](auto request) {
    packet::GamePacket envelope{.session = MakePtr<packet::Session>(flooder.NextSession()),
                                .rpc = MakePtr<packet::Rpc>()};
    envelope.session->useQLM = false;
    envelope.rpc->Set(MakePtr<decltype(request)>(std::move(request)));
    flooder.SendPacket(envelope);
    return envelope.session->reqestId;
  };
  constexpr int kMembers = 2000;
  std::vector<int> sent;
  for (int number = 0; number < kMembers; ++number) {
    sent.push_back(ask(message::ReqAuth{
        .sno = member(number),
        .protoVer = static_cast<int>(message::ReqAuth::ProtocolVersion::VERSION)}));
  }
  for (const int id : sent) {
    EXPECT_EQ(flooder.AnswerTo<message::ReqAuth>(id).result, packet::Result::SUCCESS);
  }
  const auto signUp = [&](int number) {
    return flooder
        .AnswerTo<message::ReqCreateUser>(ask(message::ReqCreateUser{
            .sno = member(number), .onetiemPass = Settings::Text("sign_up_pass"), .name = "M"}))
        .result;
  };
  EXPECT_EQ(signUp(0), packet::Result::ERROR_AUTH);
  EXPECT_EQ(signUp(kMembers - 1), packet::Result::SUCCESS);
  GameClient& honest = bed.Guest();
  EXPECT_EQ(bed.SignUpAsGuest(honest, "honest", "Ann"), packet::Result::SUCCESS);
}

// A guest's request as a developer's client sends it, with no platform ticket.
template <class Request>
packet::Result AskAsGuest(GameClient& guest, Request request) {
  packet::GamePacket envelope{.session = MakePtr<packet::Session>(guest.NextSession()),
                              .rpc = MakePtr<packet::Rpc>()};
  envelope.session->useQLM = false;
  envelope.rpc->Set(MakePtr<Request>(std::move(request)));
  guest.SendPacket(envelope);
  return guest.AnswerTo<Request>(envelope.session->reqestId).result;
}

packet::Result Authenticate(GameClient& guest, const std::string& member) {
  return AskAsGuest(
      guest,
      message::ReqAuth{.sno = member,
                       .protoVer = static_cast<int>(message::ReqAuth::ProtocolVersion::VERSION)});
}

packet::Result SignUp(GameClient& guest, const std::string& member) {
  return AskAsGuest(guest,
                    message::ReqCreateUser{
                        .sno = member, .onetiemPass = Settings::Text("sign_up_pass"), .name = "M"});
}

// Ann authenticates the number of her new device, and before she signs up another address
// authenticates the same number: her sign-up is made all the same, where the later authentication
// had taken the place of hers and her ReqCreateUser failed; once her account is made, the other
// address's authentication makes none. Nor does another address that authenticates a number and
// then many more, so that its own authentication of it is let go, take Bob's with it.
TEST(HostileSecondLook, AnotherAddressesAuthenticationLeavesAPendingSignUpAsItWas) {
  HostileBed bed;
  GameClient& ann = bed.Guest("127.0.0.3");
  GameClient& bob = bed.Guest("127.0.0.4");
  GameClient& mallory = bed.Guest("127.0.0.2");
  ASSERT_EQ(Authenticate(ann, "ann-device"), packet::Result::SUCCESS);
  ASSERT_EQ(Authenticate(mallory, "ann-device"), packet::Result::SUCCESS);
  EXPECT_EQ(SignUp(ann, "ann-device"), packet::Result::SUCCESS);
  EXPECT_EQ(SignUp(mallory, "ann-device"), packet::Result::ERROR_AUTH);
  EXPECT_EQ(SignUp(ann, "ann-device"), packet::Result::SUCCESS) << "asked again";

  ASSERT_EQ(Authenticate(bob, "bob-device"), packet::Result::SUCCESS);
  ASSERT_EQ(Authenticate(mallory, "bob-device"), packet::Result::SUCCESS);
  for (int number = 0; number < 40; ++number) {
    ASSERT_EQ(Authenticate(mallory, fmt::format("mallory{}", number)), packet::Result::SUCCESS);
  }
  EXPECT_EQ(SignUp(mallory, "bob-device"), packet::Result::ERROR_AUTH);
  EXPECT_EQ(SignUp(bob, "bob-device"), packet::Result::SUCCESS);
  EXPECT_EQ(SignUp(mallory, "mallory39"), packet::Result::SUCCESS);
}

// Authentications that make no account from more addresses than the stand-in keeps: those of the
// addresses that authenticated last are kept, the oldest address's going first, and each for as
// long as a ticket lasts, so that however many addresses come they hold a bounded few megabytes,
// and an honest sign-up right after its authentication is made.
TEST(HostileSecondLook, AuthenticationsFromManyAddressesKeepOnlyTheLatestAddresses) {
  constexpr int kAddressesKept = 500;
  HostileBed bed;
  const auto address = [](int number) {
    return fmt::format("127.0.{}.{}", 1 + number / 200, 10 + number % 200);
  };
  const auto member = [](int number) { return fmt::format("member{}", number); };
  for (int number = 0; number <= kAddressesKept; ++number) {
    GameClient& guest = bed.Guest(address(number));
    ASSERT_EQ(Authenticate(guest, member(number)), packet::Result::SUCCESS);
    guest.Close();
  }
  EXPECT_EQ(SignUp(bed.Guest(address(0)), member(0)), packet::Result::ERROR_AUTH)
      << "the oldest address's authentication was kept";
  EXPECT_EQ(SignUp(bed.Guest(address(1)), member(1)), packet::Result::SUCCESS);
  EXPECT_EQ(SignUp(bed.Guest(address(kAddressesKept)), member(kAddressesKept)),
            packet::Result::SUCCESS);

  // A day on, an authentication serves no sign-up; a new one does.
  GameClient& late = bed.Guest(address(kAddressesKept + 1));
  ASSERT_EQ(Authenticate(late, "late"), packet::Result::SUCCESS);
  bed.Control("step 86400");
  EXPECT_EQ(SignUp(late, "late"), packet::Result::ERROR_AUTH);
  ASSERT_EQ(Authenticate(late, "late"), packet::Result::SUCCESS);
  EXPECT_EQ(SignUp(late, "late"), packet::Result::SUCCESS);
  GameClient& honest = bed.Guest();
  EXPECT_EQ(bed.SignUpAsGuest(honest, "honest", "Ann"), packet::Result::SUCCESS);
}

}  // namespace
}  // namespace varnex::standin::hostile

// One address that keeps the stand-in's one thread busy with many connections of small valid
// messages, heartbeats or a message in fragments of a byte, or with upgrades and downloads: an
// honest player's request waits behind about one of them, where it waited behind one of each
// connection. Counted by what the stand-in wrote to and read from the flooding address between the
// honest request and its answer, which does not hang on the machine's speed. And one address that
// opens connections faster than a client that downloads the whole game is served at its pace.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/settings.h"
#include "engine/io/loopback.h"
#include "protocol/message/sign_in.h"
#include "standin/content/content_server.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/hostile/raw_wire.h"
#include "standin/socket/address_limits.h"
#include "standin/socket/web_socket_listener.h"

namespace varnex::standin::hostile {
namespace {

using packet::Result;

// All that an address keeps for connections in nobody's name.
constexpr int kConnections =
    ConnectionsByAddress::kMostPerAddress - ConnectionsByAddress::kKeptPerAddress;

// The messages that the stand-in has begun to write to one address's connections.
uint64_t WrittenTo(const std::string& address) {
  uint64_t written = 0;
  for (const auto& [end, count] : WebSocketMessagesWrittenByConnection()) {
    if (end.starts_with(address + ":")) written += count;
  }
  return written;
}

std::string Whole(const Bytes& message) {
  return FrameHead(message.size(), true) + std::string(message.begin(), message.end());
}

std::string Heartbeats(int count) {
  std::string frames;
  for (int beat = 1; beat <= count; ++beat) {
    packet::GamePacket envelope{
        .session = MakePtr<packet::Session>(packet::Session{.reqestId = beat}),
        .rpc = MakePtr<packet::Rpc>()};
    envelope.rpc->Set(MakePtr<message::ReqHeartbeat>(message::ReqHeartbeat{.seqNo = beat}));
    frames += Whole(SealFrame(envelope));
  }
  return frames;
}

// A binary message begun with one byte and carried on, a byte a frame, never finished.
std::string OneByteFragments(int count) {
  std::string frames = FrameHead(1, false) + "x";
  const std::string goOn = std::string("\x00\x81", 2) + std::string(4, '\0') + "x";
  for (int fragment = 1; fragment < count; ++fragment) frames += goOn;
  return frames;
}

struct Flood {
  HostileBed bed;
  std::string honestAddress = PrivateLoopbackAddress();
  GameClient& ann = bed.SignUp("Ann", honestAddress);
  std::string mallory = PrivateLoopbackAddress();
  std::vector<std::shared_ptr<Wire>> wires;

  void Open() {
    for (int connection = 0; connection < kConnections; ++connection) {
      wires.push_back(Upgraded(bed, mallory, Settings::Int("game_port"), "/Corvane"));
      ASSERT_TRUE(wires.back()->Heard().starts_with("HTTP/1.1 101"));
    }
    ann.Sync();
  }

  // Ann asks for her account, which she is given once `counted` has grown by what the stand-in
  // did for the flood before it served her; that is what it tells.
  template <class Count>
  uint64_t CountedBeforeTheAnswer(Count counted) {
    const uint64_t annBefore = WrittenTo(honestAddress);
    const uint64_t before = counted();
    const int asked = ann.Send(message::ReqUser{.userId = ann.UserId()});
    uint64_t seen = 0;
    EXPECT_TRUE(bed.Until([&] {
      seen = counted();
      return WrittenTo(honestAddress) > annBefore;
    }));
    EXPECT_EQ(ann.AnswerTo<message::ReqUser>(asked).result, Result::SUCCESS);
    return seen - before;
  }
};

TEST(HostileTurns, AnHonestRequestWaitsBehindOneHeartbeatOfAnAddressOfManyConnections) {
  constexpr int kBeats = 40;
  Flood flood;
  ASSERT_NO_FATAL_FAILURE(flood.Open());
  const uint64_t before = WrittenTo(flood.mallory);
  for (const auto& wire : flood.wires) wire->Write(Heartbeats(kBeats));
  // Every connection is under way.
  ASSERT_TRUE(
      flood.bed.Until([&] { return WrittenTo(flood.mallory) >= before + 4 * kConnections; }));
  const uint64_t answered = flood.CountedBeforeTheAnswer([&] { return WrittenTo(flood.mallory); });
  fmt::print("{} heartbeats answered before the honest request\n", answered);
  EXPECT_LE(answered, 4U) << "heartbeats answered before the honest request";
  // The flood is served whole meanwhile, each connection's answers in their order.
  ASSERT_TRUE(
      flood.bed.Until([&] { return WrittenTo(flood.mallory) == before + kConnections * kBeats; }));
  for (const auto& wire : flood.wires) EXPECT_FALSE(wire->IsEnded());
  flood.bed.ExpectServing(flood.ann);
}

// The flood's messages are never finished, so that the stand-in closes each connection 20 s after
// its first piece; the flood is small enough to be read whole long before that on a slow, loaded
// machine, and large enough to be read still when the honest answer comes.
TEST(HostileTurns, AnHonestRequestWaitsBehindOneFragmentOfAnAddressOfManyConnections) {
  constexpr int kFragments = 100;
  Flood flood;
  ASSERT_NO_FATAL_FAILURE(flood.Open());
  const uint64_t before = WebSocketBytesRead();
  for (const auto& wire : flood.wires) wire->Write(OneByteFragments(kFragments));
  ASSERT_TRUE(flood.bed.Until([&] { return WebSocketBytesRead() >= before + 4 * kConnections; }));
  packet::GamePacket request{.session = MakePtr<packet::Session>(flood.ann.NextSession()),
                             .rpc = MakePtr<packet::Rpc>()};
  request.rpc->Set(MakePtr<message::ReqUser>(message::ReqUser{.userId = flood.ann.UserId()}));
  const uint64_t honestBytes = SealFrame(request).size();
  const uint64_t read = flood.CountedBeforeTheAnswer([] { return WebSocketBytesRead(); });
  fmt::print("{} bytes read before the honest request of {} was answered\n", read, honestBytes);
  EXPECT_LE(read, honestBytes + 4) << "bytes read before the honest request was answered";
  const uint64_t flooded = uint64_t{kConnections} * kFragments;
  EXPECT_LT(WebSocketBytesRead(), before + flooded) << "the flood was read whole before the answer";
  ASSERT_TRUE(flood.bed.Until([&] { return WebSocketBytesRead() >= before + flooded; }));
  for (const auto& wire : flood.wires) EXPECT_FALSE(wire->IsEnded());
  flood.bed.ExpectServing(flood.ann);
}

// Downloads are answered by the same turns: 48 requests of one address whose heads end at once
// are answered one a turn, so that the honest request that came with them waits behind one.
TEST(HostileTurns, AnHonestRequestWaitsBehindOneDownloadOfAnAddressOfManyConnections) {
  Flood flood;
  const std::string get =
      "GET /REAL/assetbundle/android/manifest_crc.txt HTTP/1.1\r\nHost: varnex\r\n\r\n";
  const size_t half = get.size() / 2;
  const int port = Settings::Int("content_port");
  for (int connection = 0; connection < kConnections; ++connection) {
    flood.wires.push_back(Wire::Open(flood.bed, flood.mallory, port, Wire::Reads::All));
    flood.wires.back()->Write(get.substr(0, half));
  }
  // Each head has begun to be read.
  const auto honest = Wire::Open(flood.bed, flood.honestAddress, port, Wire::Reads::All);
  honest->Write(get);
  ASSERT_TRUE(flood.bed.Until([&] { return honest->IsEnded(); }));
  ASSERT_TRUE(honest->Heard().starts_with("HTTP/1.1 200")) << honest->Heard();
  ContentServer& content = flood.bed.Servers().Get<ContentServer>();
  flood.bed.Control("clock");
  content.TakeRequestLog();

  for (const auto& wire : flood.wires) wire->Write(get.substr(half));
  size_t answered = 0;
  const uint64_t read = flood.CountedBeforeTheAnswer([&] {
    const std::string log = content.TakeRequestLog();
    answered += std::ranges::count(log, '\n');
    return answered;
  });
  fmt::print("{} downloads answered before the honest request\n", read);
  EXPECT_LE(read, 4U) << "downloads answered before the honest request";
  ASSERT_TRUE(flood.bed.Until([&] {
    return std::ranges::all_of(flood.wires, [](const auto& wire) { return wire->IsEnded(); });
  }));
  for (const auto& wire : flood.wires) EXPECT_TRUE(wire->Heard().starts_with("HTTP/1.1 200"));
}

// Upgrades are read and answered by the same turns: 48 connections of one address whose upgrades
// end at once are upgraded one a turn, so that the honest request that came with them waits behind
// one, where all 48 were upgraded first. Counted by what the clients have heard when the honest
// answer comes, all on the bed's loop, in the order in which the stand-in wrote it.
TEST(HostileTurns, AnHonestRequestWaitsBehindOneUpgradeOfAnAddressOfManyConnections) {
  Flood flood;
  const std::string upgrade = Upgrade("/Corvane");
  const size_t half = upgrade.size() / 2;
  const int port = Settings::Int("game_port");
  for (int connection = 0; connection < kConnections; ++connection) {
    flood.wires.push_back(Wire::Open(flood.bed, flood.mallory, port, Wire::Reads::All));
    flood.wires.back()->Write(upgrade.substr(0, half));
  }
  const auto honest = Upgraded(flood.bed, flood.honestAddress, port, "/Corvane");
  ASSERT_TRUE(honest->Heard().starts_with("HTTP/1.1 101"));
  ASSERT_TRUE(flood.bed.Until(
      [&] { return WebSocketConnectionsFrom(flood.mallory) == size_t{kConnections}; }));
  flood.ann.Sync();

  const size_t heard = honest->Heard().size();
  for (const auto& wire : flood.wires) wire->Write(upgrade.substr(half));
  honest->Write(Heartbeats(1));
  const auto upgraded = [&] {
    return std::ranges::count_if(
        flood.wires, [](const auto& wire) { return wire->Heard().starts_with("HTTP/1.1 101"); });
  };
  ASSERT_TRUE(flood.bed.Until([&] { return honest->Heard().size() > heard; }));
  const auto before = upgraded();
  fmt::print("{} upgrades answered before the honest request\n", before);
  EXPECT_LE(before, 4) << "upgrades answered before the honest request";
  ASSERT_TRUE(flood.bed.Until([&] { return upgraded() == kConnections; }));
  flood.bed.ExpectServing(flood.ann);
}

// Connections that fetch a small file or upgrade and are closed, opened one after another as fast
// as the bed opens them, over the content and the game port: past its burst, the address is served
// no faster than its pace, however fast it opens them, while an honest address is served at once.
TEST(HostileTurns, AnAddressThatOpensConnectionsFasterThanItsPaceIsServedAtItsPace) {
  using Clock = std::chrono::steady_clock;
  constexpr int kPast = 400;
  HostileBed bed;
  const std::string mallory = PrivateLoopbackAddress();
  const std::string get =
      "GET /REAL/assetbundle/android/manifest_crc.txt HTTP/1.1\r\nHost: varnex\r\n\r\n";
  const int contentPort = Settings::Int("content_port");
  const int gamePort = Settings::Int("game_port");
  // A quarter of one listener's connections of an address each, so that the ones before have all
  // gone.
  constexpr int kBatch = 16;
  int opened = 0;
  const auto start = Clock::now();
  while (opened < ConnectionPace::kBurst + kPast) {
    std::vector<std::shared_ptr<Wire>> downloads;
    std::vector<std::shared_ptr<Wire>> upgrades;
    for (int i = 0; i < kBatch; ++i) {
      downloads.push_back(Wire::Open(bed, mallory, contentPort, Wire::Reads::All));
      downloads.back()->Write(get);
      upgrades.push_back(Wire::Open(bed, mallory, gamePort, Wire::Reads::All));
      upgrades.back()->Write(Upgrade("/Corvane"));
    }
    ASSERT_TRUE(bed.Until([&] {
      return std::ranges::all_of(downloads, [](const auto& wire) { return wire->IsEnded(); }) &&
             std::ranges::all_of(upgrades, [](const auto& wire) {
               return wire->IsEnded() || wire->Heard().starts_with("HTTP/1.1 101");
             });
    }));
    for (const auto& wire : downloads) ASSERT_TRUE(wire->Heard().starts_with("HTTP/1.1 200"));
    for (const auto& wire : upgrades) {
      ASSERT_TRUE(wire->Heard().starts_with("HTTP/1.1 101"));
      wire->Close();
    }
    opened += 2 * kBatch;
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const double least = (opened - ConnectionPace::kBurst) / ConnectionPace::kPerSecond;
  fmt::print("{} connections served in {:.2f} s, which their pace gives in {:.2f} s at least\n",
             opened, seconds, least);
  EXPECT_GE(seconds, least) << "seconds to serve " << opened << " connections";

  const std::string honest = PrivateLoopbackAddress();
  const auto download = Wire::Open(bed, honest, contentPort, Wire::Reads::All);
  download->Write(get);
  ASSERT_TRUE(bed.Until([&] { return download->IsEnded(); }));
  EXPECT_TRUE(download->Heard().starts_with("HTTP/1.1 200"));
  EXPECT_TRUE(Upgraded(bed, honest, gamePort, "/Corvane")->Heard().starts_with("HTTP/1.1 101"));
}

}  // namespace
}  // namespace varnex::standin::hostile

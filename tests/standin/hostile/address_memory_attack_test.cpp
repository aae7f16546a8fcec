// What one address can make the stand-in hold in memory with connections that it never lets end:
// downloads that it never reads and WebSocket messages that it never finishes. Each flood is built
// fast against the bed's own servers, and measured by what the servers count as held for the
// address and by the allocator's bytes in use, before and after.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/packed_content.h"
#include "engine/base/paths.h"
#include "engine/base/settings.h"
#include "engine/base/strings.h"
#include "engine/io/loopback.h"
#include "standin/content/http_listener.h"
#include "standin/hostile/allocated_bytes.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/hostile/raw_wire.h"
#include "standin/socket/address_limits.h"
#include "standin/socket/web_socket_listener.h"

namespace varnex::standin::hostile {
namespace {

// Connections that one listener keeps from one address.
constexpr int kMostConnections = 64;

// What the allocator has handed out, from its heap and in blocks of their own.
// The largest file that the content server serves, by its path under the bundles' route.
std::pair<std::string, std::string> LargestBundle() {
  const Path folder = Paths::PackedContent() / PackedContent::kServerFolder;
  Path largest;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() &&
        (largest.empty() || entry.file_size() > std::filesystem::file_size(largest))) {
      largest = entry.path();
    }
  }
  return {std::filesystem::relative(largest, folder).generic_string(), ReadFile(largest)};
}

std::string Get(const std::string& path) {
  return fmt::format("GET /REAL/assetbundle/{} HTTP/1.1\r\nHost: varnex\r\n\r\n", path);
}

// One address asks for the largest bundle on every connection that it may open and reads none of
// it: the content server holds a part of the file for each, never the file, while an honest
// download from elsewhere comes whole; once they close, nothing is held for the address.
TEST(HostileMemory, UnreadDownloadsHoldAPartEach) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  const auto [path, bytes] = LargestBundle();
  ASSERT_GT(bytes.size(), 4 * kMiB) << path;
  const int port = Settings::Int("content_port");
  const std::string mallory = PrivateLoopbackAddress();
  const uint64_t requestsBefore = HttpRequestsRead();
  const size_t inUseBefore = BytesInUse();
  std::vector<std::shared_ptr<Wire>> downloads;
  for (int download = 0; download < kMostConnections; ++download) {
    downloads.push_back(Wire::Open(bed, mallory, port, Wire::Reads::Nothing));
    downloads.back()->Write(Get(path));
  }
  ASSERT_TRUE(bed.Until([&] { return HttpRequestsRead() == requestsBefore + kMostConnections; }));
  // The answers go out as far as the sockets take them, and then wait.
  bed.Control("clock");
  const size_t grown = BytesInUse() - std::min(inUseBefore, BytesInUse());
  EXPECT_LT(grown, 8 * kMiB) << grown / kMiB << " MiB in use for unread downloads";
  EXPECT_LE(BytesHeldFrom(mallory), 8 * kMiB);
  EXPECT_GT(BytesHeldFrom(mallory), 0U) << "no download was under way";

  const auto honest = Wire::Open(bed, "127.0.0.1", port, Wire::Reads::All);
  honest->Write(Get(path));
  ASSERT_TRUE(bed.Until([&] { return honest->IsEnded(); }));
  const std::string& heard = honest->Heard();
  EXPECT_TRUE(heard.starts_with("HTTP/1.1 200")) << heard.substr(0, 100);
  EXPECT_NE(heard.find(fmt::format("Content-Length: {}\r\n", bytes.size())), std::string::npos);
  EXPECT_TRUE(heard.ends_with(bytes)) << heard.size() << " bytes heard";

  for (const auto& download : downloads) download->Close();
  EXPECT_TRUE(bed.Until([&] { return BytesHeldFrom(mallory) == 0; }));
  bed.ExpectServing(ann);
}

// One address begins a message as large as a frame may be on every connection that it may open to
// the game and to the lobby, and finishes none: the stand-in holds a few megabytes of them for the
// address and ends the connections whose message would hold more, while an honest player is
// served; once they close, nothing is held for the address.
TEST(HostileMemory, UnfinishedMessagesHoldAFewMegabytesAnAddress) {
  constexpr size_t kMessage = kMiB;
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  const std::string mallory = PrivateLoopbackAddress();
  const size_t inUseBefore = BytesInUse();
  std::vector<std::shared_ptr<Wire>> senders;
  for (const auto& [port, path] : WebSocketPorts()) {
    for (int sender = 0; sender < kMostConnections; ++sender) {
      const auto& wire = senders.emplace_back(Upgraded(bed, mallory, port, path));
      ASSERT_TRUE(wire->Heard().starts_with("HTTP/1.1 101")) << wire->Heard();
      const uint64_t read = WebSocketBytesRead();
      wire->Write(FrameHead(kMessage, false) + std::string(kMessage, 'x'));
      ASSERT_TRUE(
          bed.Until([&] { return wire->IsEnded() || WebSocketBytesRead() >= read + kMessage; }));
    }
  }
  const size_t grown = BytesInUse() - std::min(inUseBefore, BytesInUse());
  EXPECT_LT(grown, 2 * HeldBytes::kMostPerAddress) << grown / kMiB << " MiB in use";
  EXPECT_LE(BytesHeldFrom(mallory), HeldBytes::kMostPerAddress);
  const auto ended =
      std::ranges::count_if(senders, [](const auto& wire) { return wire->IsEnded(); });
  EXPECT_GE(ended, std::ssize(senders) - static_cast<int>(HeldBytes::kMostPerAddress / kMessage));
  bed.ExpectServing(ann);

  for (const auto& sender : senders) sender->Close();
  EXPECT_TRUE(bed.Until([&] { return BytesHeldFrom(mallory) == 0; }));
}

// A connection of the game and one of the lobby each begin a message and then send only empty
// pongs, as a live peer might: each is ended once its message has not come whole for the message's
// time, long before the silent time would end a connection that sends nothing.
TEST(HostileMemoryLong, AMessageThatNeverEndsIsEndedAtItsDeadline) {
  constexpr double kMessageSeconds = 20;
  constexpr double kSilentSeconds = 60;
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  const std::string mallory = PrivateLoopbackAddress();
  std::vector<std::shared_ptr<Wire>> senders;
  const uint64_t read = WebSocketBytesRead();
  for (const auto& [port, path] : WebSocketPorts()) {
    const auto& wire = senders.emplace_back(Upgraded(bed, mallory, port, path));
    ASSERT_TRUE(wire->Heard().starts_with("HTTP/1.1 101")) << wire->Heard();
    wire->Write(FrameHead(1000, false) + std::string(1000, 'x'));
  }
  ASSERT_TRUE(bed.Until([&] { return WebSocketBytesRead() >= read + 2000; }));
  const auto start = std::chrono::steady_clock::now();
  const auto seconds = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  const auto allEnded = [&] {
    return std::ranges::all_of(senders, [](const auto& wire) { return wire->IsEnded(); });
  };
  double lastPong = 0;
  while (!allEnded() && seconds() < kSilentSeconds - 10) {
    bed.Until([&] { return allEnded() || seconds() - lastPong > 1; });
    lastPong = seconds();
    for (const auto& sender : senders) sender->Write(kPong);
  }
  EXPECT_TRUE(allEnded()) << "a message that never ends is kept";
  EXPECT_GT(seconds(), kMessageSeconds / 2);
  bed.ExpectServing(ann);
}

}  // namespace
}  // namespace varnex::standin::hostile

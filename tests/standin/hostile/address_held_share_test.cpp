// A neighbour on a player's address who tops up what the process holds for the address with
// messages that it begins and never finishes, each as large as the room that it finds left, until
// the player's next answer would find none.
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "protocol/message/timeline.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/hostile/raw_wire.h"
#include "standin/socket/address_limits.h"
#include "standin/socket/web_socket_listener.h"

namespace varnex::standin::hostile {
namespace {

const std::string kAddress = "127.0.0.7";

// A post of the longest text, of characters that do not compress.
std::string LongPost(uint32_t& noise) {
  constexpr int kPostLimit = 140;
  std::string text;
  for (int unit = 0; unit < kPostLimit; ++unit) {
    noise = noise * 1'664'525 + 1'013'904'223;
    const uint32_t code = 0x4e00 + (noise >> 16) % 0x1000;
    text += static_cast<char>(0xe0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    text += static_cast<char>(0x80 | (code & 0x3f));
  }
  return text;
}

// Ann, who signed in before, reads her timeline, whose page of her five longest posts takes
// 2.3 kB, while Mallory's connections from her address begin messages of a megabyte and never
// finish them: first of as much as they may hold, then in smaller steps of 60,000 and 500 bytes
// as one is closed, so that what the address holds comes within a step of its bound; then as many
// again that first show Mallory's account, which had signed in from the address before it filled
// too. Those that show no account hold the address's first 8 MiB alone, and Mallory's account no
// more than its 4 MiB of the last 8 MiB (9.4 MiB in all): Ann is answered each time. Once,
// Mallory's left the address 1,128 bytes short of its 16 MiB, and Ann's connection was closed at
// her first page.
TEST(HostileHeldBytes, ANeighboursUnfinishedMessagesLeaveAPlayerOfBeforeRoomForHerAnswers) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann", kAddress);
  uint32_t noise = 1;
  for (int post = 0; post < 5; ++post) {
    ASSERT_EQ(ann.Ask(message::ReqTweet{.message = LongPost(noise), .hashTag = {0}}).result,
              packet::Result::SUCCESS);
  }
  GameClient& mallory = bed.SignUp("Mallory", kAddress);
  bed.ExpectServing(mallory);
  const message::ReqGetTweet page{.filterOption = message::ReqGetTweet::FilterOption::Myself};
  ASSERT_EQ(ann.Ask(page).result, packet::Result::SUCCESS);

  const auto [port, path] = WebSocketPorts().front();
  std::vector<std::shared_ptr<Wire>> wires;
  // A connection that begins a message with that many bytes, once it has shown Mallory's account
  // if it is to; whether the stand-in kept it.
  const auto begin = [&](size_t bytes, bool isMallorys) {
    auto wire = Upgraded(bed, kAddress, port, path);
    if (isMallorys) {
      const size_t heard = wire->Heard().size();
      wire->Write(SignedInHeartbeat(mallory));
      EXPECT_TRUE(bed.Until([&] { return wire->IsEnded() || wire->Heard().size() > heard; }));
    }
    const uint64_t read = WebSocketBytesRead();
    wire->Write(FrameHead(1 << 20, false) + SignedInPayload(mallory, bytes));
    EXPECT_TRUE(bed.Until([&] { return wire->IsEnded() || WebSocketBytesRead() >= read + bytes; }));
    wires.push_back(wire);
    return !wire->IsEnded();
  };
  for (const bool isMallorys : {false, true}) {
    for (const size_t step : {900'000, 60'000, 500}) {
      for (int kept = 0; kept < 100 && begin(step, isMallorys); ++kept) {
      }
    }
  }
  const size_t held = BytesHeldFrom(kAddress);
  EXPECT_LE(held, HeldBytes::kMostPerAddress - HeldBytes::kKeptPerAddress +
                      HeldBytes::kMostPerAccount + 64 * 1024);
  int answered = 0;
  for (int ask = 0; ask < 5; ++ask) {
    answered += ann.Ask(page).result == packet::Result::SUCCESS;
  }
  EXPECT_EQ(answered, 5) << "held for the address: " << held;
  for (const auto& wire : wires) wire->Close();
  EXPECT_TRUE(bed.Until([&] { return BytesHeldFrom(kAddress) < 64 * 1024; }));
}

}  // namespace
}  // namespace varnex::standin::hostile

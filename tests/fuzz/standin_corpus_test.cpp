#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "fuzz/corpus_replay.h"
#include "fuzz/standin_peers.h"

namespace varnex {
namespace {

void Replay(const char* corpus, void (*target)(std::span<const uint8_t>)) {
  constexpr size_t kLengths = 64;
  fuzz::ReplayCorpus(corpus, target, kLengths);
}

// The modes reach what they are meant to: a request sealed as a stranger's is refused by its
// ticket, the same as the signed-in account's is served.
TEST(StandinCorpus, ASignedInRequestIsServedAndAStrangersRefused) {
  const std::string text = ReadFile("tests/fuzz/corpus/game_socket/signed_in_requests");
  Bytes input(text.begin(), text.end());
  fuzz::StandinBed& bed = fuzz::StandinBed::Get();
  bed.Control("commands");
  fuzz::game_socket(input);
  EXPECT_THAT(bed.Control("commands"), testing::HasSubstr("reqGetCardList SUCCESS"));
  input[0] = 2;
  fuzz::game_socket(input);
  EXPECT_THAT(bed.Control("commands"), testing::HasSubstr("reqGetCardList ERROR_INVALID_TICKET"));
  fuzz::StandinBed::End();
}

TEST(StandinCorpus, Replays) {
  Replay("game_socket", fuzz::game_socket);
  Replay("lobby_socket", fuzz::lobby_socket);
  Replay("relay_datagram", fuzz::relay_datagram);
  Replay("lobby_room_datagram", fuzz::lobby_room_datagram);
  Replay("content_request", fuzz::content_request);
  Replay("control_lines", fuzz::control_lines);
  fuzz::StandinBed::End();
}

}  // namespace
}  // namespace varnex

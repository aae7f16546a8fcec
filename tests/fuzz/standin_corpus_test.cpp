#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "fuzz/corpus_replay.h"
#include "fuzz/standin_peers.h"
#include "fuzz/standin_units.h"
#include "standin/socket/web_socket_listener.h"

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

int CountOf(const std::string& text, const std::string& line) {
  int count = 0;
  for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
  return count;
}

// The hostile requests reach the checks that refuse them, past those that would refuse them for
// something else: each rule list differs from one that is served by one rule or value (a value
// that its row does not offer, NaN, infinity, a rule twice), and the wrong transfer codes come from
// a member of the platform.
TEST(StandinCorpus, HostileRequestsReachTheirRefusals) {
  const auto play = [](const char* name) {
    const std::string text = ReadFile(std::string("tests/fuzz/corpus/game_socket/") + name);
    fuzz::StandinBed& bed = fuzz::StandinBed::Get();
    bed.Control("commands");
    fuzz::game_socket(Bytes(text.begin(), text.end()));
    return bed.Control("commands");
  };
  const std::string rules = play("rule_lists");
  EXPECT_EQ(CountOf(rules, "reqCreateCustomRoom SUCCESS"), 2) << rules;
  EXPECT_EQ(CountOf(rules, "reqCreateCustomRoom ERROR_BAD_PARAMERTER"), 12) << rules;
  EXPECT_EQ(CountOf(rules, "reqCreateCustomRoomAsAudience ERROR_BAD_PARAMERTER"), 1) << rules;
  EXPECT_EQ(CountOf(rules, "reqCreateCompetition ERROR_BAD_PARAMERTER"), 2) << rules;
  EXPECT_EQ(CountOf(rules, "reqCreateCompetition SUCCESS"), 1) << rules;
  const std::string guesses = play("reports_and_guesses");
  EXPECT_EQ(CountOf(guesses, "reqTransferAccount ERROR_TRANSFER_NOT_FOUND"), 12) << guesses;
  EXPECT_THAT(guesses, testing::HasSubstr("reqSendPacketArrivalTimeReport SUCCESS"));
  fuzz::StandinBed::End();
}

// A season's start reaches the signed-in account at S4 through the status question: the start
// resets its points, so the status tells its game to load them again, and the reset's tell is
// served.
TEST(StandinCorpus, ASeasonsStartResetsTheSignedInAccount) {
  const std::string text = ReadFile("tests/fuzz/corpus/season_status/at_a_reset_start");
  fuzz::StandinBed& bed = fuzz::StandinBed::Get();
  bed.Control("commands");
  fuzz::season_status(Bytes(text.begin(), text.end()));
  const std::string served = bed.Control("commands");
  EXPECT_THAT(served, testing::HasSubstr("reqGetServerStatus ERROR_DATA_RELOAD"));
  EXPECT_THAT(served, testing::HasSubstr("reqGetRankResetInfo SUCCESS"));
  fuzz::StandinBed::End();
}

// A WebSocket close, which the server answers by ending its side and waiting for the client's end:
// the connection is gone by the end of its input, so that whatever its going does belongs to it.
TEST(StandinCorpus, AConnectionThatTheServerEndsFirstIsGoneWithItsInput) {
  constexpr uint8_t kMaskedClose[] = {1, 0x88, 0x80, 0, 0, 0, 0};
  for (const auto target : {fuzz::game_socket, fuzz::lobby_socket}) {
    target(kMaskedClose);
    EXPECT_THAT(standin::WebSocketMessagesWrittenByConnection(), testing::IsEmpty());
  }
  fuzz::StandinBed::End();
}

TEST(StandinCorpus, Replays) {
  Replay("game_socket", fuzz::game_socket);
  Replay("lobby_socket", fuzz::lobby_socket);
  Replay("relay_datagram", fuzz::relay_datagram);
  Replay("lobby_room_datagram", fuzz::lobby_room_datagram);
  Replay("content_request", fuzz::content_request);
  Replay("control_lines", fuzz::control_lines);
  Replay("season_status", fuzz::season_status);
  Replay("settlement", fuzz::settlement);
  Replay("address_bound", fuzz::address_bound);
  fuzz::StandinBed::End();
}

}  // namespace
}  // namespace varnex

/*
 * Replays the kept fuzz inputs of four envelopes through the fuzz exercise, after the test key is
 * set.
 */
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "protocol/fuzz/envelopes.h"

namespace varnex {
namespace {

// Every kept input, and every way of cutting it short.
template <class Envelope>
void Replay(const char* corpus) {
  const Path folder = Path("tests/protocol/fuzz/corpus") / corpus;
  int accepted = 0;
  for (const std::string& name : ListFiles(folder)) {
    SCOPED_TRACE(folder / name);
    const std::string text = ReadFile(folder / name);
    // A file of N bytes gives N runs, from whole down to one byte; the empty input is not run.
    for (Bytes input(text.begin(), text.end()); !input.empty(); input.pop_back()) {
      accepted += fuzz::Exercise<Envelope>(input) ? 1 : 0;
    }
  }
  // Cut inputs may be refused, but a folder that is empty or wholly refused fails here.
  EXPECT_GT(accepted, 0) << folder;
}

TEST(FuzzCorpus, Replays) {
  fuzz::UseTestKey();
  Replay<fuzz::game>("game");
  Replay<fuzz::lobby>("lobby");
  Replay<fuzz::battle>("battle");
  Replay<fuzz::lobby_room>("lobby_room");
}

}  // namespace
}  // namespace varnex

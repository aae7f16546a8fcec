/*
 * Feeds the client's readers their kept corpus inputs, whole and truncated; an escaping exception
 * or an empty corpus folder fails the test.
 */
#include <gtest/gtest.h>

#include "fuzz/corpus_replay.h"
#include "fuzz/readers.h"

namespace varnex {
namespace {

void Replay(const char* corpus, void (*target)(std::span<const uint8_t>)) {
  // The step between lengths rounds down, so a 1000-byte input shrinks by 3 and makes 334 runs.
  constexpr size_t kLengths = 256;
  fuzz::ReplayCorpus(corpus, target, kLengths);
}

TEST(ReaderCorpus, Replays) {
  // Must come first, as the crc_cache and save targets write files into the profile.
  fuzz::UseScratchProfile();
  Replay("tables", fuzz::tables);
  Replay("crc_cache", fuzz::crc_cache);
  Replay("settings", fuzz::settings);
  Replay("save", fuzz::save);
  Replay("launch_address", fuzz::launch_address);
  Replay("native_message", fuzz::native_message);
  Replay("web_page", fuzz::web_page);
  Replay("bundle", fuzz::bundle);
  Replay("metadata", fuzz::metadata);
  Replay("replay", fuzz::replay);
}

}  // namespace
}  // namespace varnex

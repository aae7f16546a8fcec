#include <filesystem>

#include <gtest/gtest.h>

#include "fuzz/corpus_replay.h"
#include "fuzz/pack_check.h"

namespace varnex {
namespace {

// Every kept input of the content check, whole and cut short at 32 evenly spaced lengths, as the
// fuzz target checks it.
TEST(PackCheckCorpus, Replays) {
  constexpr size_t kLengths = 32;
  fuzz::ReplayCorpus("pack_check", fuzz::pack_check, kLengths);
  std::filesystem::remove_all(fuzz::CheckFolder());
}

}  // namespace
}  // namespace varnex

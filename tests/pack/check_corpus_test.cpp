#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "fuzz/pack_check.h"

namespace varnex {
namespace {

// Every kept input of the content check, whole and cut short at 32 evenly spaced lengths, as the
// fuzz target checks it.
TEST(PackCheckCorpus, Replays) {
  constexpr size_t kLengths = 32;
  const Path folder = "tests/fuzz/corpus/pack_check";
  const std::vector<std::string> names = ListFiles(folder);
  EXPECT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(folder / name);
    const std::string text = ReadFile(folder / name);
    const Bytes input(text.begin(), text.end());
    const size_t step = std::max<size_t>(1, input.size() / kLengths);
    for (size_t length = input.size(); length > 0; length -= std::min(step, length)) {
      fuzz::pack_check(std::span(input).first(length));
    }
  }
  std::filesystem::remove_all(fuzz::CheckFolder());
}

}  // namespace
}  // namespace varnex

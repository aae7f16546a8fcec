#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "fuzz/readers.h"

namespace varnex {
namespace {

// Every kept input, and ways of cutting it short, as the fuzz target gives it to its reader: every
// length of a short input, 256 evenly spaced lengths of a long one.
void Replay(const char* corpus, void (*reader)(std::span<const uint8_t>)) {
  constexpr size_t kLengths = 256;
  const Path folder = Path("tests/fuzz/corpus") / corpus;
  const std::vector<std::string> names = ListFiles(folder);
  EXPECT_FALSE(names.empty()) << folder;
  for (const std::string& name : names) {
    SCOPED_TRACE(folder / name);
    const std::string text = ReadFile(folder / name);
    const Bytes input(text.begin(), text.end());
    const size_t step = std::max<size_t>(1, input.size() / kLengths);
    for (size_t length = input.size(); length > 0; length -= std::min(step, length)) {
      reader(std::span(input).first(length));
    }
  }
}

TEST(ReaderCorpus, Replays) {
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

#pragma once

#include <algorithm>
#include <span>

#include <gtest/gtest.h>

#include "engine/base/bytes.h"
#include "engine/base/files.h"

namespace varnex::fuzz {

// Gives `target` every kept input of a corpus in tests/fuzz/corpus, as its fuzz target would:
// whole, and cut short at `lengths` evenly spaced lengths (at every length, for an input shorter
// than that).
inline void ReplayCorpus(const char* corpus, void (*target)(std::span<const uint8_t>),
                         size_t lengths) {
  const Path folder = Path("tests/fuzz/corpus") / corpus;
  const std::vector<std::string> names = ListFiles(folder);
  EXPECT_FALSE(names.empty()) << folder;
  for (const std::string& name : names) {
    SCOPED_TRACE(folder / name);
    const std::string text = ReadFile(folder / name);
    const Bytes input(text.begin(), text.end());
    const size_t step = std::max<size_t>(1, input.size() / lengths);
    for (size_t length = input.size(); length > 0; length -= std::min(step, length)) {
      target(std::span(input).first(length));
    }
  }
}

}  // namespace varnex::fuzz

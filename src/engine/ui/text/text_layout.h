#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/ui/text/styled_text.h"

namespace varnex {

inline constexpr float kNoWrap = std::numeric_limits<float>::infinity();

struct TextLine {
  size_t begin = 0;  // characters of the line, its trailing blanks and line feed included
  size_t end = 0;
  float width = 0;  // without trailing blanks
  float top = 0;    // distance below the top of the block
  float fontSize = 0;
};

// Characters broken into lines.
struct TextBlock {
  std::vector<TextLine> lines;
  Vec2 size;
  bool brokeWord = false;  // a word was wider than the block
};

struct TextMetrics {
  float fontSize = 0;
  float scale = 1;  // below 1 when the text was shrunk to fit
  float lineSpacing = 1;

  float SizeOf(const StyledChar& character) const;
  float AdvanceOf(const StyledChar& character) const;
};

// Always gives at least one line, so that an empty text keeps its height.
TextBlock BreakLines(std::span<const StyledChar> text, const TextMetrics& metrics, float width);

}  // namespace varnex

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace varnex {

// One character with the style that the tags around it give it.
struct StyledChar {
  char32_t code = 0;
  bool bold = false;
  bool mayBreakBefore = false;
  float size = 0;  // from a size tag; 0 for the label's own size
  std::optional<Color> color;
};

// Decodes UTF-8 and finds the places where a line may break. With `readTags`, <color=#rrggbb>,
// <color=name>, <size=N>, <b> and <i> are applied and removed; any other "<" is ordinary text.
std::vector<StyledChar> ParseStyledText(std::string_view text, bool bold, bool readTags);

// The text as a reader sees it, without its tags.
std::string StripTags(std::string_view text);

}  // namespace varnex

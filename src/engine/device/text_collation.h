#pragma once

#include <string_view>

namespace varnex::Device {

// Orders two UTF-8 texts as a reader of the device's language would: letters before their case
// and accents, digits by value within a run, kana by their reading. Negative, zero or positive.
int CompareByCulture(std::string_view a, std::string_view b);

// For sorts: whether `a` comes before `b`.
inline bool LessByCulture(std::string_view a, std::string_view b) {
  return CompareByCulture(a, b) < 0;
}

}  // namespace varnex::Device

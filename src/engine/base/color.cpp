/*
 * Converts colors between floats, bytes and text, and blends them. ParseColor sends text with a
 * leading "#" to ParseHex and looks up the rest by exact, case-sensitive name. ToBytes and ToHex
 * both go through ToByte, so they agree on clamping and rounding.
 */
#include "engine/base/color.h"

#include <charconv>

#include <fmt/format.h>

namespace varnex {
namespace {

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", kWhite},   {"black", kBlack},     {"gray", kGray},
    {"grey", kGray},     {"clear", kClear},     {"red", kPureRed},
    {"blue", kPureBlue}, {"lime", kPureGreen},  {"green", {0.0f, 0.5f, 0.0f}},
    {"cyan", kCyan},     {"magenta", kMagenta}, {"orange", {1.0f, 0.65f, 0.0f}},
    {"yellow", kYellow},
};

std::uint8_t ToByte(float channel) {
  // Clamped first, so 1.5 gives 255 and does not wrap around.
  return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255.0f));
}

std::optional<Color> ParseHex(std::string_view digits) {
  // Up to four digits mean one for each channel. Five digits get width 2 and fail the next test,
  // as they are neither 6 nor 8.
  const std::size_t width = digits.size() <= 4 ? 1 : 2;
  if (digits.size() != 3 * width && digits.size() != 4 * width) {
    return std::nullopt;
  }
  // Alpha stays opaque when the text has none.
  std::array<int, 4> bytes{0, 0, 0, 255};
  for (std::size_t channel = 0; channel * width < digits.size(); ++channel) {
    const char* first = digits.data() + channel * width;
    std::uint8_t value = 0;
    // Both digits must be consumed, which rejects "1g".
    if (std::from_chars(first, first + width, value, 16).ptr != first + width) {
      return std::nullopt;
    }
    // A single digit stands for itself twice: 8 becomes 0x88, and f becomes 0xFF.
    bytes.at(channel) = width == 1 ? value * 0x11 : value;
  }
  return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace

std::array<std::uint8_t, 4> Color::ToBytes() const {
  return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

std::string Color::ToHex() const {
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}

Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

// Beyond 0..1 this extrapolates, and channels may leave their range.
Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }

std::optional<Color> ParseColor(std::string_view text) {
  if (text.starts_with('#')) {
    return ParseHex(text.substr(1));
  }
  for (const auto& [name, color] : kNamedColors) {
    if (name == text) {
      return color;
    }
  }
  return std::nullopt;
}

}  // namespace varnex

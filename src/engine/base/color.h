/*
 * Defines a color as four floats with channel-wise arithmetic, and a set of constants built on it.
 * The arithmetic does not clamp, so sums and differences can serve as steps in a blend; values are
 * brought into range on conversion to bytes or hex.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace varnex {

// Red, green, blue and straight alpha, each normally 0..1.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  // Opaque unless said otherwise, so three values are enough for a solid color.
  float a = 1.0f;

  // 255 maps to exactly 1. Numbers outside 0..255 are not clamped: 510 gives 2.
  static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
    return {static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f,
            static_cast<float>(blue) / 255.0f, static_cast<float>(alpha) / 255.0f};
  }
  static constexpr Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
  std::array<std::uint8_t, 4> ToBytes() const;
  // "RRGGBBAA", without the "#".
  std::string ToHex() const;

  // Alpha takes part in these operators too: white plus white has an alpha of 2, and halving a
  // color also halves its opacity.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  // Compares the floats exactly, without tolerance.
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f};
inline constexpr Color kGray{0.5f, 0.5f, 0.5f};
inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color kPureRed{1.0f, 0.0f, 0.0f};
inline constexpr Color kPureGreen{0.0f, 1.0f, 0.0f};
inline constexpr Color kPureBlue{0.0f, 0.0f, 1.0f};
// Not full red plus full green, so "#ffff00" does not compare equal to it.
inline constexpr Color kYellow{1.0f, 0.92f, 0.016f};
inline constexpr Color kCyan{0.0f, 1.0f, 1.0f};
inline constexpr Color kMagenta{1.0f, 0.0f, 1.0f};

Color Lerp(Color from, Color to, float t);
Color LerpUnclamped(Color from, Color to, float t);

// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a plain name such as "red".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace varnex

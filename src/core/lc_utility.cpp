/*
 * Helpers for time, wrapping, text, bytes and geometry that keep no state of their own.
 * SplitAtAny() does the splitting for both ToUcc() and SplitFileToTokenList(). The random
 * positions all end in GetRandomPosXYZ(), and LineToPointDistance() measures to the point that
 * NearestPointOnLine() finds.
 */
#include "core/lc_utility.h"

#include <stdexcept>

#include "core/math/math_ex.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"

namespace varnex::LcUtility {
namespace {

std::vector<std::string> SplitAtAny(std::string_view text, std::string_view delimiters) {
  // Starts with one empty token so that back() is valid. "a,,b" gives "a", "" and "b", and an
  // empty text gives one empty token.
  std::vector<std::string> tokens(1);
  for (const char c : text) {
    if (delimiters.find(c) == std::string_view::npos) {
      tokens.back() += c;
    } else {
      tokens.emplace_back();
    }
  }
  return tokens;
}

}  // namespace

int64_t GetCurrentUnixTime() { return Time::UnixMicroseconds() / 1000; }

bool UpdateElapsedTime(float& remaining, float deltaTime) {
  remaining -= deltaTime;
  return remaining <= 0.0f;
}

int LimitLoopIndex(int min, int max, int value) {
  if (max <= min) return value;
  const int64_t period = int64_t{max} - min + 1;
  // The remainder of a negative number is negative in C++, hence the added period. For 1..3 and
  // value 0: -1 % 3 = -1, plus 3 is 2, so the result is 3. The 64-bit sums keep wide ranges from
  // overflowing.
  return static_cast<int>(min + ((int64_t{value} - min) % period + period) % period);
}

float LimitLoopFloat(float value, float min, float max) {
  if (max <= min || (min <= value && value <= max)) return value;
  const float period = max - min + 1.0f;
  // For 0..9 the period is 10: 12 becomes 2, and -1 becomes 9 - fmod(10, 10) = 9.
  return value < min ? max - std::fmod(max - value, period) : min + std::fmod(value - min, period);
}

std::string AppendStringList(const std::vector<std::string>& texts, std::string_view delimiter) {
  return Join(texts, delimiter);
}

std::string ToUcc(std::string_view token) {
  std::string result;
  for (const std::string& word : SplitAtAny(ToLower(token), " _")) {
    if (word.empty()) throw std::out_of_range("an empty word in " + std::string(token));
    result += ToUpper(word.substr(0, 1)) + word.substr(1);
  }
  return result;
}

std::string GetIndent(int level) { return PadLeft("", level, '\t'); }

Color StringToRgba(std::string_view text) {
  constexpr size_t kDigits = 8;
  if (text.empty()) return kClear;
  const std::optional<Color> color = ParseColor("#" + std::string(text.substr(0, kDigits)));
  // The length is tested apart from the parsing, so a shorter text is refused even if ParseColor()
  // can read it. Characters after the eighth are ignored.
  if (text.size() < kDigits || !color) {
    throw std::invalid_argument("not an RRGGBBAA colour: " + std::string(text));
  }
  return *color;
}

std::string ConvertStrToBytes(std::string_view text, ByteSize size) {
  std::string bytes;
  for (const char16_t unit : ToUtf16(text)) {
    // The cast keeps the low byte. With ByteSize::One the high byte is lost: U+3042 becomes 0x42.
    bytes += static_cast<char>(unit);
    if (size == ByteSize::Two) bytes += static_cast<char>(unit >> 8U);
  }
  return bytes;
}

std::string ConvertBytesToStr(std::string_view bytes, ByteSize size) {
  const size_t width = size == ByteSize::Two ? 2 : 1;
  std::u16string units;
  // A last odd byte is dropped when units take two bytes.
  for (size_t i = 0; i + width <= bytes.size(); i += width) {
    const unsigned high = width == 2 ? static_cast<uint8_t>(bytes[i + 1]) : 0U;
    units += static_cast<char16_t>(high << 8U | static_cast<uint8_t>(bytes[i]));
  }
  return ToUtf8(units);
}

std::vector<std::vector<std::string>> SplitFileToTokenList(std::string_view text,
                                                           std::string_view delimiters,
                                                           std::string_view commentPrefix) {
  std::vector<std::vector<std::string>> lines;
  for (const std::string& line : Split(text, '\n')) {
    std::vector<std::string> tokens = SplitAtAny(line, delimiters);
    const bool hasText = line.find_first_not_of(delimiters) != std::string::npos;
    // Lines of delimiters alone are dropped. The prefix is looked for only at the start of the
    // first token.
    if (hasText && !tokens.front().starts_with(commentPrefix)) lines.push_back(std::move(tokens));
  }
  return lines;
}

Vec3 GetRandomPosXZ(float range) {
  // The range is half the width: 5 gives x and z from -5 to 5, with y at 0.
  return GetRandomPosXYZ(-range, range, 0.0f, 0.0f, -range, range);
}

Vec3 GetRandomPosXY(float xMin, float xMax, float yMin, float yMax) {
  return GetRandomPosXYZ(xMin, xMax, yMin, yMax, 0.0f, 0.0f);
}

Vec3 GetRandomPosXYZ(float xMin, float xMax, float yMin, float yMax, float zMin, float zMax) {
  return RandomEx::Range({xMin, yMin, zMin}, {xMax, yMax, zMax});
}

Vec3 NearestPointOnLine(Vec3 p1, Vec3 p2, Vec3 point) {
  const Vec3 line = p2 - p1;
  // Equal ends would make the division below one by zero.
  if (SqrLength(line) == 0.0f) return p1;
  return Lerp(p1, p2, Dot(Vec2(point - p1), Vec2(line)) / SqrLength(line));
}

float LineToPointDistance(Vec3 p1, Vec3 p2, Vec3 point) {
  return Distance(point, NearestPointOnLine(p1, p2, point));
}

}  // namespace varnex::LcUtility

#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/format.h"
#include "engine/base/ptr.h"

// Small operations on plain values. Those on scene objects are in scene/lc_utility_scene.h, and
// the platform's are in lc_utility_platform.h.
namespace varnex::LcUtility {

// Milliseconds since 1970 UTC.
int64_t GetCurrentUnixTime();
// Counts the remaining time down; true once it has run out.
bool UpdateElapsedTime(float& remaining, float deltaTime);

// Wraps into min..max, both included. An empty or one-value range leaves the value alone.
int LimitLoopIndex(int min, int max, int value);
// The period is max - min + 1, as for an index, so the result may pass max by up to 1.
float LimitLoopFloat(float value, float min, float max);
constexpr bool IsRangeInt(int value, int min, int max) { return min <= value && value <= max; }

// Takes a container, or an optional or pointer to one.
template <class T>
bool IsNullOrEmpty(const T& container) {
  if constexpr (requires { std::empty(container); }) {
    return std::empty(container);
  } else {
    return !container || std::empty(*container);
  }
}

std::string AppendStringList(const std::vector<std::string>& texts, std::string_view delimiter);

template <class Range>
std::string GetCombinedListDelimiter(const Range& values, std::string_view delimiter,
                                     bool addLast = false) {
  std::vector<std::string> texts;
  for (const auto& value : values) texts.push_back(FormatValue(value));
  if (addLast && !texts.empty()) texts.emplace_back();
  return AppendStringList(texts, delimiter);
}

// "HELLO_WORLD" gives "HelloWorld". An empty word (two separators in a row, one at either end, or
// no text at all) throws std::out_of_range.
std::string ToUcc(std::string_view token);
std::string GetIndent(int level);
// Reads "RRGGBBAA". The empty text is clear; anything else throws std::invalid_argument.
Color StringToRgba(std::string_view text);

// Bytes per UTF-16 unit; the low byte comes first.
enum class ByteSize { One, Two };
std::string ConvertStrToBytes(std::string_view text, ByteSize size);
std::string ConvertBytesToStr(std::string_view bytes, ByteSize size);

// The tokens of each line that has any and is no comment. Empty tokens are kept.
std::vector<std::vector<std::string>> SplitFileToTokenList(std::string_view text,
                                                           std::string_view delimiters = ",\r\n\t ",
                                                           std::string_view commentPrefix = "#");

template <class Action, class... Args>
void ExecAction(const Action& action, Args&&... args) {
  // A copy, since the action may well overwrite itself.
  if (const Action held = action) held(std::forward<Args>(args)...);
}

// A copy that shares nothing, provided that T's own copy does not.
template <class T>
Ptr<T> Clone(const Ptr<T>& original) {
  return original ? MakePtr<T>(*original) : nullptr;
}

Vec3 GetRandomPosXZ(float range);
Vec3 GetRandomPosXY(float xMin, float xMax, float yMin, float yMax);
Vec3 GetRandomPosXYZ(float xMin, float xMax, float yMin, float yMax, float zMin, float zMax);

// On the segment from p1 to p2. Only x and y of the point's offset count.
Vec3 NearestPointOnLine(Vec3 p1, Vec3 p2, Vec3 point);
float LineToPointDistance(Vec3 p1, Vec3 p2, Vec3 point);

}  // namespace varnex::LcUtility

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Helpers for UTF-8 text. Bytes that are not UTF-8 read as U+FFFD.
namespace varnex {

// Reads the character at `offset`, which must be inside the text, and moves past it.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);
void AppendUtf8(std::string& text, char32_t codePoint);
bool IsValidUtf8(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(std::u16string_view text);

// Limits on names and messages count UTF-16 units, as the servers do.
int Utf16Length(std::string_view text);
// The characters that lie wholly inside the range of units; the range may pass the end.
std::string Utf16Substring(std::string_view text, int start, int count = INT32_MAX);
std::string Utf16Truncate(std::string_view text, int maxUnits);

enum class EmptyParts : std::uint8_t { Keep, Drop };
std::vector<std::string> Split(std::string_view text, char separator,
                               EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyParts empty = EmptyParts::Keep);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

// White space includes the ideographic and no-break spaces.
bool IsWhiteSpace(char32_t codePoint);
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);

// Case is that of ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// The width is in UTF-16 units.
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string PadRight(std::string_view text, int width, char fill = ' ');

// The whole text must be the number, but for white space around it and a leading "+".
std::optional<int> ParseInt(std::string_view text, int base = 10);
std::optional<std::int64_t> ParseInt64(std::string_view text, int base = 10);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace varnex

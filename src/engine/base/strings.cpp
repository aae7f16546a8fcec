/*
 * Converts, measures, cuts and parses text held as UTF-8. NextCodePoint is the one decoder and
 * AppendUtf8 the one encoder; the conversions, lengths and trimming are built on them, so
 * malformed input decodes to U+FFFD in the same way throughout instead of failing. Lengths,
 * positions and padding widths count UTF-16 units, in which a character above U+FFFF counts as
 * two. Changes of case touch ASCII letters only.
 */
#include "engine/base/strings.h"

#include <bit>
#include <charconv>
#include <cstring>

namespace varnex {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateBits = 0x3FF;

// Surrogates, 0xD800 to 0xDFFF, are halves of UTF-16 pairs and no characters of their own.
bool IsCharacter(char32_t codePoint) {
  return codePoint <= kLastCodePoint &&
         (codePoint < kHighSurrogate || codePoint > kLowSurrogate + kSurrogateBits);
}

int Utf8Width(char32_t codePoint) {
  if (codePoint < 0x800) {
    return codePoint < 0x80 ? 1 : 2;
  }
  return codePoint < kFirstPaired ? 3 : 4;
}

int Utf16Width(char32_t codePoint) { return codePoint < kFirstPaired ? 1 : 2; }

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& c : result) {
    // Bytes of longer UTF-8 sequences never fall in this range, so they pass unchanged and the
    // size stays the same.
    if (c >= from && c <= from + ('z' - 'a')) {
      c = static_cast<char>(c - from + to);
    }
  }
  return result;
}

std::string Padding(std::string_view text, int width, char fill) {
  const int length = Utf16Length(text);
  // A width that is already reached, zero or negative adds nothing.
  return width > length ? std::string(static_cast<std::size_t>(width - length), fill) : "";
}

template <class Number, class... Options>
std::optional<Number> ParseNumber(std::string_view text, Options... options) {
  const std::string digits = Trim(text);
  // std::from_chars takes a minus but no plus, so a plus is skipped here. "+-5" keeps its plus and
  // fails; skipping it would let the text through as -5.
  const bool hasPlus = digits.starts_with('+') && !digits.starts_with("+-");
  const char* last = digits.data() + digits.size();
  Number value{};
  const auto [end, error] = std::from_chars(digits.data() + hasPlus, last, value, options...);
  // Requiring the end of the text rejects "12px". Empty text and numbers out of range come back as
  // errors, so they give nothing too.
  return error == std::errc{} && end == last ? std::optional(value) : std::nullopt;
}

// Tests eight bytes at a time, because every text on the wire passes here.
std::size_t AsciiPrefixLength(std::string_view text) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  std::size_t length = 0;
  for (std::uint64_t word = 0; text.size() - length >= sizeof word; length += sizeof word) {
    std::memcpy(&word, text.data() + length, sizeof word);
    // The loop below then finds the exact byte within this word.
    if ((word & kHighBits) != 0) break;
  }
  while (length < text.size() && static_cast<signed char>(text[length]) >= 0) ++length;
  return length;
}

}  // namespace

// Moves `offset` by at least one byte, so loops over a text come to an end. After a broken
// sequence it stands at the byte that did not fit, which is then read as a new start. Throws if
// `offset` is already at the end.
char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
  const auto lead = static_cast<unsigned char>(text.at(offset++));
  // The count of leading one bits is the length of the sequence: 0 for ASCII, 3 for 0xE2. A count
  // of 1 marks a continuation byte, which cannot start a character.
  const int width = std::countl_one(lead);
  if (width == 0) {
    return lead;
  }
  if (width == 1 || width > 4) {
    return kReplacement;
  }
  // Keeps the payload bits of the lead. For E2 82 AC the value grows from 0x2 to 0x82 to 0x20AC.
  char32_t codePoint = lead & (0x7FU >> width);
  for (int i = 1; i < width; ++i) {
    if (offset == text.size() || (text[offset] & 0xC0) != 0x80) {
      return kReplacement;
    }
    codePoint = (codePoint << 6U) | static_cast<char32_t>(text[offset++] & 0x3F);
  }
  // Comparing the widths rejects characters written longer than needed, such as C0 80 for zero.
  return IsCharacter(codePoint) && Utf8Width(codePoint) == width ? codePoint : kReplacement;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  if (!IsCharacter(codePoint)) {
    codePoint = kReplacement;
  }
  const int width = Utf8Width(codePoint);
  // For width 3 the shift gives 0x1FE0, of which the cast keeps 0xE0, the lead byte's marker.
  // Width 1 would yield 0x80 in this way, so it is handled apart.
  const unsigned marker = width == 1 ? 0U : 0xFF00U >> width;
  text += static_cast<char>(marker | (codePoint >> (6 * (width - 1))));
  for (int i = width - 2; i >= 0; --i) {
    text += static_cast<char>(0x80U | ((codePoint >> (6 * i)) & 0x3FU));
  }
}

bool IsValidUtf8(std::string_view text) {
  constexpr std::string_view kEncodedReplacement = "\uFFFD";
  for (std::size_t offset = AsciiPrefixLength(text); offset < text.size();) {
    const std::string_view rest = text.substr(offset);
    // U+FFFD may also stand in the text itself, so only its absence from the bytes just read means
    // that they were malformed.
    if (NextCodePoint(text, offset) == U'\uFFFD' && !rest.starts_with(kEncodedReplacement)) {
      return false;
    }
  }
  return true;
}

std::u32string ToUtf32(std::string_view text) {
  std::u32string result;
  for (std::size_t offset = 0; offset < text.size();) {
    result += NextCodePoint(text, offset);
  }
  return result;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string result;
  for (const char32_t codePoint : ToUtf32(text)) {
    if (codePoint < kFirstPaired) {
      result += static_cast<char16_t>(codePoint);
    } else {
      // U+1F600 becomes D83D DE00: 0xF600 >> 10 is 0x3D, and the low ten bits are 0x200. Those
      // bits need no subtraction, because 0x10000 has none of them set.
      result += static_cast<char16_t>(kHighSurrogate + ((codePoint - kFirstPaired) >> 10U));
      result += static_cast<char16_t>(kLowSurrogate + (codePoint & kSurrogateBits));
    }
  }
  return result;
}

std::string ToUtf8(std::u32string_view text) {
  std::string result;
  for (const char32_t codePoint : text) {
    AppendUtf8(result, codePoint);
  }
  return result;
}

std::string ToUtf8(std::u16string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t codePoint = text[i];
    // A surrogate without its partner stays as it is here, and AppendUtf8 writes U+FFFD for it.
    const bool isPair = (codePoint & ~kSurrogateBits) == kHighSurrogate && i + 1 < text.size() &&
                        (text[i + 1] & ~kSurrogateBits) == kLowSurrogate;
    if (isPair) {
      const char32_t low = text[++i] & kSurrogateBits;
      codePoint = kFirstPaired + ((codePoint & kSurrogateBits) << 10U) + low;
    }
    AppendUtf8(result, codePoint);
  }
  return result;
}

int Utf16Length(std::string_view text) {
  int length = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    length += Utf16Width(NextCodePoint(text, offset));
  }
  return length;
}

std::string Utf16Substring(std::string_view text, int start, int count) {
  // In 64 bits, because the sum can overflow an int.
  const std::int64_t end = std::int64_t{start} + count;
  std::string result;
  std::int64_t position = 0;
  for (const char32_t codePoint : ToUtf32(text)) {
    // A character that straddles either end is left out whole, so the result can be shorter than
    // `count`: one unit of U+1F600 gives empty text.
    if (position >= start && position + Utf16Width(codePoint) <= end) {
      AppendUtf8(result, codePoint);
    }
    position += Utf16Width(codePoint);
  }
  return result;
}

std::string Utf16Truncate(std::string_view text, int maxUnits) {
  return Utf16Substring(text, 0, maxUnits);
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
  return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyParts empty) {
  std::vector<std::string> parts;
  while (true) {
    // An empty separator would be found at 0 each time and the loop would never end, so the whole
    // text becomes one part.
    const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
    const std::string_view part = text.substr(0, end);
    // With EmptyParts::Keep, "a,,b" gives three parts and an empty text gives one empty part.
    if (!part.empty() || empty == EmptyParts::Keep) {
      parts.emplace_back(part);
    }
    if (end == std::string_view::npos) {
      return parts;
    }
    text.remove_prefix(end + separator.size());
  }
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string result;
  for (const std::string& part : parts) {
    // Compares addresses and not contents, so a later part equal to the first still gets its
    // separator.
    if (&part != parts.data()) {
      result += separator;
    }
    result += part;
  }
  return result;
}

bool IsWhiteSpace(char32_t codePoint) {
  constexpr std::u32string_view kSpaces =
      U" \t\n\v\f\r\x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
  return kSpaces.find(codePoint) != std::u32string_view::npos ||
         (codePoint >= U'\u2000' && codePoint <= U'\u200A');
}

bool IsBlank(std::string_view text) { return TrimStart(text).empty(); }

std::string Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

std::string TrimStart(std::string_view text) {
  std::size_t start = 0;
  for (std::size_t next = 0; next < text.size() && IsWhiteSpace(NextCodePoint(text, next));) {
    // Moves only after a space has been read, so `start` stays before the first other character
    // while `next` is already past it.
    start = next;
  }
  return std::string(text.substr(start));
}

std::string TrimEnd(std::string_view text) {
  // UTF-8 is decoded forwards here, so this scans the whole text and remembers where the last
  // character that is not a space ended.
  std::size_t end = 0;
  for (std::size_t next = 0; next < text.size();) {
    if (!IsWhiteSpace(NextCodePoint(text, next))) {
      end = next;
    }
  }
  return std::string(text.substr(0, end));
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // ToLower keeps the size, so texts of different sizes cannot match and are not copied.
  return a.size() == b.size() && ToLower(a) == ToLower(b);
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // Inserted text is not searched again, and an empty `from` changes nothing.
  return Join(Split(text, from), to);
}

std::string PadLeft(std::string_view text, int width, char fill) {
  return Padding(text, width, fill).append(text);
}

std::string PadRight(std::string_view text, int width, char fill) {
  return std::string(text) + Padding(text, width, fill);
}

std::optional<int> ParseInt(std::string_view text, int base) {
  // No base prefix is accepted: "FF" in base 16 gives 255, but "0xFF" gives nothing.
  return ParseNumber<int>(text, base);
}

std::optional<std::int64_t> ParseInt64(std::string_view text, int base) {
  return ParseNumber<std::int64_t>(text, base);
}

std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  // Case and surrounding spaces do not matter, but other words, such as "yes" or "1", give
  // nothing.
  return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

}  // namespace varnex

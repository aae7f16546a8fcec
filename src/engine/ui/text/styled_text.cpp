/*
 * Turns label text into characters that carry their own style and break marks. The parser tries a
 * tag at each position, and what is not a tag is decoded as one character and styled by the tags
 * open there. Breaks are marked afterwards over the decoded characters, so tags do not influence
 * them. StripTags uses the same tag reader, so both agree on what a tag is.
 */
#include "engine/ui/text/styled_text.h"

#include <charconv>
#include <memory>

#include <unicode/ubrk.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include "engine/base/global.h"
#include "engine/ui/theme.h"

namespace varnex {
namespace {

constexpr int kMaxTagSize = 300;
// Counts both angle brackets. A "<" whose ">" lies further away is ordinary text.
constexpr size_t kMaxTagLength = 32;

// The tags that are open at a point of the text.
class OpenTags {
 public:
  // Applies the tag at the start of `text` and returns its length, or 0 if there is none.
  size_t Read(std::string_view text) {
    const size_t end = text.starts_with('<') ? text.substr(0, kMaxTagLength).find('>') : text.npos;
    // For "<b>x" the bracket is at 2, the tag is "b" and 3 bytes are consumed.
    return end != text.npos && Apply(text.substr(1, end - 1)) ? end + 1 : 0;
  }

  void Style(StyledChar& character) const {
    // Tags can only add weight: "</b>" does not undo the bold of the label itself.
    character.bold = character.bold || m_bold;
    if (!m_colors.empty()) character.color = m_colors.back();
    if (!m_sizes.empty()) character.size = m_sizes.back();
  }

 private:
  bool Apply(std::string_view tag) {
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag == "b" || tag == "/b") {
      // A flag, not a stack, so one "</b>" ends any number of "<b>".
      m_bold = tag == "b";
    } else if (tag == "/color") {
      // A closing tag with nothing open is still consumed.
      if (!m_colors.empty()) m_colors.pop_back();
    } else if (tag == "/size") {
      if (!m_sizes.empty()) m_sizes.pop_back();
    } else if (tag.starts_with("color=")) {
      // An unknown name is pushed as the text color, so that its closing tag removes this entry
      // and not an outer one.
      m_colors.push_back(FindThemeColor(value).value_or(ThemeColor("text")));
    } else if (tag.starts_with("size=")) {
      // Stays 0 when no number can be read, which means the label's own size; 999 is clamped to
      // 300.
      int size = 0;
      std::from_chars(value.data(), value.data() + value.size(), size);
      m_sizes.push_back(static_cast<float>(std::clamp(size, 0, kMaxTagSize)));
    } else {
      // Italic tags are removed without effect; anything else is left as text.
      return tag == "i" || tag == "/i";
    }
    return true;
  }

  bool m_bold = false;
  std::vector<Color> m_colors;
  std::vector<float> m_sizes;
};

// Opening an iterator loads its rules, so one is kept.
struct LineBreaker {
  // Declared before the iterator, whose initializer writes to it.
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> iterator{
      ubrk_open(UBRK_LINE, "zh_Hant", nullptr, 0, &status), &ubrk_close};
};

void MarkBreaks(std::vector<StyledChar>& characters) {
  UBreakIterator* iterator = Global<LineBreaker>().iterator.get();
  if (iterator == nullptr) return;
  std::u16string units;
  // ICU reports positions in UTF-16 units, so this maps each unit to its character. A character
  // outside the BMP takes two units: one placed between two ordinary letters gives 0, 1, 1, 2.
  std::vector<size_t> owners;
  for (size_t i = 0; i < characters.size(); ++i) {
    const char32_t code = characters[i].code;
    if (U_IS_BMP(code)) {
      units.push_back(static_cast<char16_t>(code));
    } else {
      units.append({U16_LEAD(code), U16_TRAIL(code)});
    }
    owners.resize(units.size(), i);
  }
  UErrorCode status = U_ZERO_ERROR;
  const auto length = static_cast<int32_t>(units.size());
  ubrk_setText(iterator, units.data(), length, &status);
  // The end of the text is left out because no character follows it; the iterator's end value is
  // negative and stops the loop too.
  for (int32_t at = ubrk_next(iterator); at > 0 && at < length; at = ubrk_next(iterator)) {
    characters[owners[static_cast<size_t>(at)]].mayBreakBefore = true;
  }
}

}  // namespace

std::vector<StyledChar> ParseStyledText(std::string_view text, bool bold, bool readTags) {
  std::vector<StyledChar> characters;
  OpenTags tags;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  for (size_t at = 0; at < text.size();) {
    if (const size_t length = readTags ? tags.Read(text.substr(at)) : 0; length > 0) {
      at += length;
      continue;
    }
    UChar32 code = 0;
    // Moves `at` past the character and yields U+FFFD for malformed bytes.
    U8_NEXT_OR_FFFD(bytes, at, text.size(), code);
    StyledChar& character = characters.emplace_back();
    character.code = static_cast<char32_t>(code);
    character.bold = bold;
    tags.Style(character);
  }
  MarkBreaks(characters);
  return characters;
}

std::string StripTags(std::string_view text) {
  std::string plain;
  OpenTags tags;
  while (!text.empty()) {
    const size_t length = tags.Read(text);
    // Copying single bytes keeps UTF-8 intact, since "<" never occurs inside a multibyte sequence.
    if (length == 0) plain += text.front();
    text.remove_prefix(std::max<size_t>(length, 1));
  }
  return plain;
}

}  // namespace varnex

#include "standin/game/limits.h"

#include "engine/base/strings.h"
#include "masterdata/records/packed_tables.h"
#include "masterdata/records/rows/general_rows.h"
#include "standin/game/commands.h"

namespace varnex::standin {

int TextLimit(GameServer& server, std::string_view tunable, int param) {
  const bool isParam = param >= 1 && param <= kTunableParams;
  const int limit = isParam ? static_cast<int>(server.Tables().Figure({tunable, param})) : 0;
  return limit > 0 ? limit : kLongestText;
}

bool IsWithinAnyLimit(std::string_view text) {
  // Each unit takes at most three bytes, so a short text needs no count.
  return text.size() <= size_t{kLongestText} || Utf16Length(text) <= kLongestText;
}

std::string ShownText(const std::string& text) { return IsWithinAnyLimit(text) ? text : ""; }

bool HasControlCharacters(std::string_view text, Lines lines) {
  const bool hasOneByte = std::ranges::any_of(text, [lines](unsigned char c) {
    return (c < ' ' && !(c == '\n' && lines == Lines::Many)) || c == 0x7f;
  });
  // U+0080 to U+009F, whose UTF-8 is 0xc2 and a byte from 0x80 to 0x9f.
  const auto isC1 = [](char lead, char next) {
    return static_cast<unsigned char>(lead) == 0xc2 && static_cast<unsigned char>(next) >= 0x80 &&
           static_cast<unsigned char>(next) <= 0x9f;
  };
  return hasOneByte || std::ranges::adjacent_find(text, isC1) != text.end();
}

namespace {

struct CodeRange {
  char32_t first;
  char32_t last = first;
};

// The characters that draw nothing by themselves, besides white space: those that Unicode says a
// renderer ignores, the Hangul fillers and the blank Braille pattern.
constexpr CodeRange kInvisible[] = {
    {0x00AD},           {0x034F},           {0x061C},          {0x115F, 0x1160}, {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E},  {0x2060, 0x206F}, {0x2800},
    {0x3164},           {0xFE00, 0xFE0F},   {0xFEFF},          {0xFFA0},         {0xFFF0, 0xFFF8},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}};

bool IsInvisible(char32_t code) {
  return IsWhiteSpace(code) || code < U' ' || (code >= 0x7f && code <= 0x9f) ||
         std::ranges::any_of(
             kInvisible,
             [code](CodeRange range) { return range.first <= code && code <= range.last; });
}

}  // namespace

bool HasVisibleCharacter(std::string_view text) {
  for (size_t next = 0; next < text.size();) {
    if (!IsInvisible(NextCodePoint(text, next))) return true;
  }
  return false;
}

namespace {

// The text as the word check reads it: without its white space, so that a word is found across the
// spaces typed inside it.
std::string Compacted(std::string_view text) {
  std::string compact;
  for (size_t next = 0; next < text.size();) {
    const size_t start = next;
    if (!IsWhiteSpace(NextCodePoint(text, next))) compact += text.substr(start, next - start);
  }
  return compact;
}

}  // namespace

std::string AsWordCheckLeaves(GameServer& server, std::string_view text) {
  std::string compact = Compacted(text);
  bool isAcceptable = !compact.empty();
  for (const NgwordRow& row : server.Tables().Rows<NgwordRow>()) {
    if (row.word.empty() || !Contains(compact, row.word)) continue;
    compact = ReplaceAll(compact, row.word, "*");
    isAcceptable = false;
  }
  return isAcceptable ? std::string(text) : compact;
}

bool PassesWordCheck(GameServer& server, std::string_view text) {
  return HasVisibleCharacter(text) && AsWordCheckLeaves(server, text) == text;
}

// The check replaces no word that was not in the text before it began, so the first that it finds
// stands in the text as it came.
bool HoldsForbiddenWord(GameServer& server, std::string_view text) {
  const std::string compact = Compacted(text);
  return std::ranges::any_of(server.Tables().Rows<NgwordRow>(), [&](const NgwordRow& row) {
    return !row.word.empty() && Contains(compact, row.word);
  });
}

bool IsLoungePassword(std::string_view password) {
  return password.empty() || (password.size() == 4 && std::ranges::all_of(password, [](char c) {
                                return c >= '0' && c <= '9';
                              }));
}

void RequireText(GameServer& server, std::string_view text, std::string_view tunable, int param,
                 Blank blank, Words words) {
  Require(blank == Blank::Allowed || HasVisibleCharacter(text));
  Require(words == Words::Unchecked || !HoldsForbiddenWord(server, text));
  Require(!HasControlCharacters(text, Lines::Many));
  Require(Utf16Length(text) <= TextLimit(server, tunable, param));
}

}  // namespace varnex::standin

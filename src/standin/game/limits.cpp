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

bool IsLoungePassword(std::string_view password) {
  return password.empty() || (password.size() == 4 && std::ranges::all_of(password, [](char c) {
                                return c >= '0' && c <= '9';
                              }));
}

void RequireText(GameServer& server, std::string_view text, std::string_view tunable, int param,
                 Blank blank) {
  Require(blank == Blank::Allowed || !IsBlank(text));
  Require(!HasControlCharacters(text, Lines::Many));
  Require(Utf16Length(text) <= TextLimit(server, tunable, param));
}

}  // namespace varnex::standin

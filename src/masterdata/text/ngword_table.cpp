/*
 * Checks what players write against the table's forbidden words and masks those it finds.
 * CheckWord searches a copy without white space and gives that copy back when it refuses the text.
 * On creation the table supplies the same check to String_Extensions as a filter, which keeps the
 * masked text and drops the verdict.
 */
#include "masterdata/text/ngword_table.h"

#include "core/text/text_extensions.h"
#include "engine/base/strings.h"

namespace varnex {
namespace {

struct CodeRange {
  char32_t first;
  // When left out, the range is the single code in first.
  char32_t last = first;
};

constexpr CodeRange InvalidCharCodes[] = {
    {0x0009},         {0x000B, 0x000D}, {0x001C, 0x001F}, {0x007F},         {0x0081},
    {0x0085},         {0x008D},         {0x00A0},         {0x0323},         {0x034F},
    {0x05C1, 0x05C2}, {0x0701, 0x070F}, {0x07B2, 0x07BF}, {0x0E3A},         {0x115A, 0x1160},
    {0x11A3, 0x11A7}, {0x1680},         {0x180E},         {0x2000, 0x200F}, {0x2028, 0x202F},
    {0x205F, 0x2063}, {0x206A, 0x206F}, {0x3164},         {0xE000},         {0xE7CD},
    {0xF00A, 0xF00F}, {0xFDFD},         {0xFEFF}};

// Works on UTF-32 so that the test sees whole characters and not the bytes of a UTF-8 sequence.
std::string Without(std::string_view text, bool (*isUnwanted)(char32_t)) {
  std::u32string characters = ToUtf32(text);
  std::erase_if(characters, isUnwanted);
  return ToUtf8(characters);
}

}  // namespace

bool IsInvalidCharCode(char32_t code) {
  // Both ends belong to the range. The whole list may be searched, so its order does not matter.
  return std::ranges::any_of(InvalidCharCodes, [code](CodeRange range) {
    return range.first <= code && code <= range.last;
  });
}

std::string WithoutInvalidChars(std::string_view text) { return Without(text, IsInvalidCharCode); }

bool AcMasterDataNgword::CheckWord(std::string& text, bool isCheckInvalidChar) {
  if (isCheckInvalidChar) text = WithoutInvalidChars(text);
  // White space must not hide a word: with "bc" listed, "ab c" becomes "abc" and then "a*".
  std::string compact = Without(text, IsWhiteSpace);
  bool isAcceptable = !compact.empty();
  for (const RecordPtr& record : Records()) {
    // An empty word would match any text, so it is passed over. Later words are sought in the text
    // as already masked.
    if (record->word.empty() || !Contains(compact, record->word)) continue;
    compact = ReplaceAll(compact, record->word, "*");
    isAcceptable = false;
  }
  // An accepted text keeps its white space, since the compact copy is dropped.
  if (!isAcceptable) text = compact;
  return isAcceptable;
}

void AcMasterDataNgword::OnCreate() {
  RecordTable::OnCreate();
  // An instance that is not the current entity leaves the filter alone.
  if (Instance().GetEntity() != this) return;
  Own(String_Extensions::SupplyNgwordFilter([](std::string_view source) {
    // CheckWord edits in place, so it needs a string of its own.
    std::string text(source);
    CheckWord(text);
    return text;
  }));
}

}  // namespace varnex

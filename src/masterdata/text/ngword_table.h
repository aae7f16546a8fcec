#pragma once

#include "masterdata/records/rows/general_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

// The words that must not appear in what players write.
class AcMasterDataNgword final : public RecordTable<AcMasterDataNgword, NgwordRow> {
 public:
  // True if the text may stand. It is false for a blank text, which becomes empty, and for one with
  // forbidden words, which loses its white space and has each of them replaced by "*".
  static bool CheckWord(std::string& text, bool isCheckInvalidChar = false);

  void OnCreate() override;
};

// Invisible, formatting and filler characters that players may not type.
bool IsInvalidCharCode(char32_t code);
std::string WithoutInvalidChars(std::string_view text);

}  // namespace varnex

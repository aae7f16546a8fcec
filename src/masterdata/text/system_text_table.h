#pragma once

#include <span>

#include "masterdata/text/system_text_master.h"

namespace varnex::SystemTextMaster {

// One built-in text. A language without words of its own has the Japanese ones.
struct Entry {
  SystemTextId id;
  const char* japanese;
  const char* traditionalChinese = nullptr;
  const char* simplifiedChinese = nullptr;
  const char* korean = nullptr;
  const char* english = nullptr;
};

std::span<const Entry> Entries();

}  // namespace varnex::SystemTextMaster

#pragma once

#include <optional>
#include <string_view>

namespace varnex {

// The value of a name as a table cell writes it: bare, or qualified
// ("MASTER_REWARD_ID::TYPE_HERO"). A bare name is sought in the `home` vocabulary first; elsewhere
// it must be unambiguous.
std::optional<int> FindVocabularyValue(std::string_view name, std::string_view home = "");

}  // namespace varnex

// Declares named codes as plain integers, because tables and the wire hold them so and their values
// repeat across groups. `source` keeps the declaration's text, by which tables can use the names.
#define VARNEX_VOCABULARY(Name, source, ...)          \
  namespace varnex::Name {                            \
  inline constexpr int __VA_ARGS__;                   \
  inline constexpr const char* source = #__VA_ARGS__; \
  }

/*
 * Turns the source text of an enumerator list into a table of names and values, and searches such
 * tables in either direction. ParseEnumerators numbers entries as the language does, with Evaluate
 * working out explicit values from the entries before them. Names are views into the given text,
 * so that text must outlive the table, as a string literal does.
 */
#include "engine/base/enum.h"

#include <algorithm>
#include <list>
#include <mutex>

namespace varnex::detail {
namespace {

std::string_view WithoutSpaces(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

int Evaluate(std::string_view expression, std::span<const EnumEntry> earlier) {
  expression = WithoutSpaces(expression);
  if (const size_t shift = expression.find("<<"); shift != std::string_view::npos) {
    return Evaluate(expression.substr(0, shift), earlier)
           << Evaluate(expression.substr(shift + 2), earlier);
  }
  if (const std::optional<int> alias = ValueOfName(earlier, expression)) return *alias;
  return static_cast<int>(std::stoll(std::string(expression), nullptr, 0));
}

}  // namespace

std::span<const EnumEntry> ParseEnumerators(std::string_view source) {
  std::vector<EnumEntry> entries;
  // Wider than int, so that stepping past an entry equal to INT_MAX does not overflow.
  int64_t next = 0;
  while (!WithoutSpaces(source).empty()) {
    const std::string_view item = source.substr(0, source.find(','));
    source.remove_prefix(std::min(item.size() + 1, source.size()));
    const size_t equals = item.find('=');
    // For `Left, Right = 4, Last = Right` the values are 0, 4 and 4, and a further name would get
    // 5.
    if (equals != std::string_view::npos) next = Evaluate(item.substr(equals + 1), entries);
    entries.push_back({WithoutSpaces(item.substr(0, equals)), static_cast<int>(next++)});
  }

  // The list is never freed and its nodes never move, so a returned span stays valid until the
  // process ends.
  static std::mutex mutex;
  static auto* const tables = new std::list<std::vector<EnumEntry>>;
  const std::lock_guard lock(mutex);
  return tables->emplace_back(std::move(entries));
}

std::string NameOfValue(std::span<const EnumEntry> entries, int value) {
  const auto found = std::ranges::find(entries, value, &EnumEntry::value);
  return found == entries.end() ? std::to_string(value) : std::string(found->name);
}

std::optional<int> ValueOfName(std::span<const EnumEntry> entries, std::string_view name) {
  const auto found = std::ranges::find(entries, name, &EnumEntry::name);
  return found == entries.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace varnex::detail

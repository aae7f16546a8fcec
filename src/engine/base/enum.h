#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace varnex {

struct EnumEntry {
  std::string_view name;
  int value;
};

// An enumeration whose names are known at run time: `EnumEntries(E{})` is found beside it.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  { EnumEntries(value) } -> std::convertible_to<std::span<const EnumEntry>>;
};

namespace detail {
std::span<const EnumEntry> ParseEnumerators(std::string_view source);
std::string NameOfValue(std::span<const EnumEntry> entries, int value);
std::optional<int> ValueOfName(std::span<const EnumEntry> entries, std::string_view name);
}  // namespace detail

// The first name with this value, or the number as text if there is none.
template <NamedEnum E>
std::string EnumName(E value) {
  return detail::NameOfValue(EnumEntries(value), static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = detail::ValueOfName(EnumEntries(E{}), name);
  return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumEntry& entry : EnumEntries(E{})) values.push_back(static_cast<E>(entry.value));
  return values;
}

}  // namespace varnex

#define VARNEX_ENUM_WITH(linkage, Name, ...)                                        \
  enum class Name : int { __VA_ARGS__ };                                            \
  [[maybe_unused]] linkage std::span<const ::varnex::EnumEntry> EnumEntries(Name) { \
    static const auto entries = ::varnex::detail::ParseEnumerators(#__VA_ARGS__);   \
    return entries;                                                                 \
  }                                                                                 \
  static_assert(true)

// Declares a named enumeration: VARNEX_ENUM(Side, Left, Right = 4, Last = Right);
// A value is a decimal or hexadecimal number, `1 << n`, or an earlier name.
#define VARNEX_ENUM(Name, ...) VARNEX_ENUM_WITH(inline, Name, __VA_ARGS__)

// The same inside a class.
#define VARNEX_MEMBER_ENUM(Name, ...) VARNEX_ENUM_WITH(friend, Name, __VA_ARGS__)

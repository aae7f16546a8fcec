#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>

namespace varnex {

// Whether an id of the master data is in a fixed set.
constexpr bool IsOneOf(int id, std::span<const int> ids) {
  return std::ranges::find(ids, id) != ids.end();
}

constexpr bool IsOneOf(int id, std::initializer_list<int> ids) {
  return IsOneOf(id, std::span(ids.begin(), ids.size()));
}

}  // namespace varnex

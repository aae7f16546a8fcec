#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/base/random.h"

namespace varnex {

// The stack operations work at the front. An empty list gives a default value.
namespace ListExtensions {

template <class T>
T Peek(const std::vector<T>& list) {
  return list.empty() ? T() : list.front();
}

template <class T>
T Pop(std::vector<T>& list) {
  T first = Peek(list);
  if (!list.empty()) list.erase(list.begin());
  return first;
}

template <class T>
void Push(std::vector<T>& list, std::type_identity_t<T> item) {
  list.insert(list.begin(), std::move(item));
}

template <class T>
T Random(const std::vector<T>& list) {
  return list.empty() ? T() : varnex::Random::Pick(list);
}

// Refills the buffer with the elements that match.
template <class List, class T, class Predicate>
void FindAllNonAlloc(const List& list, std::vector<T>& buffer, const Predicate& matches) {
  buffer.clear();
  for (const auto& element : list) {
    if (matches(element)) buffer.push_back(element);
  }
}

// Looks at no more elements than the buffer could hold. Returns how many it wrote.
template <class List, class T, class Predicate>
int FindAllNonAlloc(const List& list, std::span<T> buffer, const Predicate& matches) {
  int written = 0;
  for (size_t i = 0; i < std::min(std::size(list), buffer.size()); ++i) {
    if (matches(list[i])) buffer[written++] = list[i];
  }
  return written;
}

}  // namespace ListExtensions

namespace Arrays {
using ListExtensions::FindAllNonAlloc;
}  // namespace Arrays

namespace UiUtility {

// Cuts an ItemList down to `limit` items, dropping the last ones or else the first.
template <class List>
void ClampListItem(List& list, int limit, bool clampBottom) {
  const int surplus = list.Count() - limit;
  if (surplus > 0) list.RemoveRange(clampBottom ? limit : 0, surplus);
}

}  // namespace UiUtility
}  // namespace varnex

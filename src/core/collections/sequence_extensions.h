#pragma once

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/base/random.h"

namespace varnex::SequenceExtensions {

// Cuts a list into chunks; the last may be shorter.
template <class T>
std::vector<std::vector<T>> Buffer(const std::vector<T>& list, int chunkSize) {
  if (chunkSize < 1) throw std::invalid_argument("Chunk size must be greater than 0.");
  std::vector<std::vector<T>> chunks;
  for (const T& element : list) {
    if (chunks.empty() || std::ssize(chunks.back()) == chunkSize) chunks.emplace_back();
    chunks.back().push_back(element);
  }
  return chunks;
}

// The first element of each key, in order.
template <class T, class KeyOf>
std::vector<T> DistinctBy(const std::vector<T>& list, KeyOf keyOf) {
  std::set<std::decay_t<std::invoke_result_t<KeyOf, const T&>>> seen;
  std::vector<T> result;
  for (const T& element : list) {
    if (seen.insert(std::invoke(keyOf, element)).second) result.push_back(element);
  }
  return result;
}

template <class Range, class Action>
void ForEachIdx(Range&& range, Action action) {
  int index = 0;
  for (auto&& element : range) action(element, index++);
}

// The action takes the element and perhaps its index, and may remove that element. One that
// returns false ends the walk.
template <class List, class Action>
void ForEachReverse(List& list, Action action) {
  for (int index = static_cast<int>(list.size()) - 1; index >= 0; --index) {
    auto element = list.at(index);
    if constexpr (!std::is_invocable_v<Action, decltype(element)&, int>) {
      action(element);
    } else if constexpr (std::is_void_v<decltype(action(element, index))>) {
      action(element, index);
    } else if (!action(element, index)) {
      return;
    }
  }
}

// Makes the same swaps in all the lists; none if their lengths differ. Each place is swapped with
// any place, so some orders come up more often than others.
template <class First, class... Others>
void ShuffleWithSameList(First& first, Others&... others) {
  if ((... || (others.size() != first.size()))) return;
  const int count = static_cast<int>(first.size());
  for (int i = 0; i < count; ++i) {
    const int j = Random::Range(0, count);
    std::iter_swap(first.begin() + i, first.begin() + j);
    (std::iter_swap(others.begin() + i, others.begin() + j), ...);
  }
}

template <class List>
void Shuffle(List& list) {
  ShuffleWithSameList(list);
}

template <class List>
bool IsDefinedAt(const List& list, int index) {
  return index >= 0 && index < std::ssize(list);
}

// Whether the two are of one length and every element of the first is in the second.
template <class T>
bool SequenceMatch(const std::vector<T>& first, const std::vector<T>& second) {
  const auto inSecond = [&](const T& element) { return std::ranges::count(second, element) > 0; };
  return first.size() == second.size() && std::ranges::all_of(first, inSecond);
}

}  // namespace varnex::SequenceExtensions

#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/random.h"

namespace varnex::SequenceExtensions {

// An argument refused by its name; the name also ends the message.
class ArgumentError : public std::invalid_argument {
 public:
  ArgumentError(const std::string& message, std::string paramName)
      : std::invalid_argument(message + " (Parameter '" + paramName + "')"),
        m_paramName(std::move(paramName)) {}
  const std::string& ParamName() const { return m_paramName; }

 private:
  std::string m_paramName;
};

// The chunks of a sequence, made one per step as the walk goes; each chunk is a view of the
// source, read when the chunk itself is walked. A chunk size below 1 is refused when the walk
// begins.
template <std::ranges::forward_range View>
class BufferSequence : public std::ranges::view_interface<BufferSequence<View>> {
  using Inner = std::ranges::iterator_t<View>;

 public:
  class Iterator {
   public:
    using value_type = std::ranges::subrange<Inner>;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(Inner at, Inner end, int chunkSize)
        : m_at(at), m_next(std::ranges::next(at, chunkSize, end)), m_end(end), m_size(chunkSize) {}

    value_type operator*() const { return {m_at, m_next}; }
    Iterator& operator++() {
      m_at = m_next;
      m_next = std::ranges::next(m_at, m_size, m_end);
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return m_at == other.m_at; }

   private:
    Inner m_at{}, m_next{}, m_end{};
    int m_size = 1;
  };

  BufferSequence() = default;
  BufferSequence(View source, int chunkSize) : m_source(std::move(source)), m_size(chunkSize) {}

  Iterator begin() {
    if (m_size < 1) throw ArgumentError("Chunk size must be greater than 0.", "chunkSize");
    return {std::ranges::begin(m_source), std::ranges::end(m_source), m_size};
  }
  Iterator end() {
    const Inner last = std::ranges::next(std::ranges::begin(m_source), std::ranges::end(m_source));
    return {last, last, 1};
  }

 private:
  View m_source{};
  int m_size = 1;
};

// The elements whose key has not come before, in source order; each walk starts with no key
// seen.
template <std::ranges::forward_range View, class KeyOf>
class DistinctSequence : public std::ranges::view_interface<DistinctSequence<View, KeyOf>> {
  using Inner = std::ranges::iterator_t<View>;
  using Key = std::decay_t<std::invoke_result_t<KeyOf&, std::ranges::range_reference_t<View>>>;

 public:
  class Iterator {
   public:
    using value_type = std::ranges::range_value_t<View>;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(Inner at, Inner end, KeyOf* keyOf) : m_at(at), m_end(end), m_keyOf(keyOf) {
      SkipSeen();
    }

    decltype(auto) operator*() const { return *m_at; }
    Iterator& operator++() {
      ++m_at;
      SkipSeen();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return m_at == other.m_at; }

   private:
    void SkipSeen() {
      while (m_at != m_end && !m_seen.insert(std::invoke(*m_keyOf, *m_at)).second) ++m_at;
    }

    Inner m_at{}, m_end{};
    KeyOf* m_keyOf = nullptr;
    // Each copy keeps the keys seen up to its own place, so copies walk on their own.
    std::set<Key> m_seen;
  };

  DistinctSequence() = default;
  DistinctSequence(View source, KeyOf keyOf) : m_source(std::move(source)), m_keyOf(keyOf) {}

  Iterator begin() { return {std::ranges::begin(m_source), std::ranges::end(m_source), &m_keyOf}; }
  Iterator end() {
    const Inner last = std::ranges::next(std::ranges::begin(m_source), std::ranges::end(m_source));
    return {last, last, &m_keyOf};
  }

 private:
  View m_source{};
  KeyOf m_keyOf{};
};

template <class Range>
auto Buffer(Range&& range, int chunkSize) {
  using View = std::views::all_t<Range>;
  return BufferSequence<View>(std::views::all(std::forward<Range>(range)), chunkSize);
}

template <class Range, class KeyOf>
auto DistinctBy(Range&& range, KeyOf keyOf) {
  using View = std::views::all_t<Range>;
  return DistinctSequence<View, KeyOf>(std::views::all(std::forward<Range>(range)), keyOf);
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

// A negative index is not defined: a caller reads the list at the index it was told is defined.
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

/*
 * Wraps a vector so that each change is made first and then announced through subjects, which lets
 * subscribers read the new contents from inside a handler. Changes of size announce the item or
 * the clearing first and the count after it. A rejected index throws before anything is changed or
 * announced.
 */
#pragma once

#include "engine/reactive/subject.h"

namespace varnex {

template <class T>
struct CollectionItem {
  int index = 0;
  T value;
};

// A list that reports each change after making it.
template <class T>
class ReactiveCollection {
 public:
  ReactiveCollection() = default;
  // This also rules out moving, so a collection stays where it was made.
  ReactiveCollection(const ReactiveCollection&) = delete;
  ReactiveCollection& operator=(const ReactiveCollection&) = delete;

  const std::vector<T>& Items() const { return m_items; }
  int Count() const { return static_cast<int>(m_items.size()); }
  const T& At(int index) const { return m_items.at(index); }
  auto begin() const { return m_items.begin(); }
  auto end() const { return m_items.end(); }

  void Add(T value) { Insert(Count(), std::move(value)); }
  void Insert(int index, T value) {
    // An index equal to the count is allowed and appends: inserting at 2 into two items reports
    // index 2, then a count of 3.
    if (index < 0 || index > Count()) throw std::out_of_range("no such place in the collection");
    m_items.insert(m_items.begin() + index, value);
    m_added.OnNext({index, std::move(value)});
    // Read after the item's subscribers have run, so it includes changes they made themselves.
    m_counts.OnNext(Count());
  }
  void Set(int index, T value) {
    m_items.at(index) = value;
    m_replaced.OnNext({index, std::move(value)});
  }
  void RemoveAt(int index) {
    // Moved out before the erase, so the event can still carry the item, with the index it had. A
    // negative index becomes a huge unsigned one and throws as well.
    T value = std::move(m_items.at(index));
    m_items.erase(m_items.begin() + index);
    m_removed.OnNext({index, std::move(value)});
    m_counts.OnNext(Count());
  }
  bool Remove(const T& value) {
    // Only the first equal item is removed.
    const auto found = std::find(m_items.begin(), m_items.end(), value);
    if (found == m_items.end()) return false;
    RemoveAt(static_cast<int>(found - m_items.begin()));
    return true;
  }
  void Clear() {
    // Clearing an empty collection still reports the reset, but no count. Items are not reported
    // as removed one by one.
    const bool hadItems = !std::exchange(m_items, {}).empty();
    m_cleared.OnNext();
    if (hadItems) m_counts.OnNext(0);
  }

  Observable<CollectionItem<T>> ObserveAdd() const { return m_added; }
  Observable<CollectionItem<T>> ObserveRemove() const { return m_removed; }
  Observable<CollectionItem<T>> ObserveReplace() const { return m_replaced; }
  Observable<Unit> ObserveReset() const { return m_cleared; }
  Observable<int> ObserveCountChanged() const { return m_counts; }

 private:
  std::vector<T> m_items;
  Subject<CollectionItem<T>> m_added;
  Subject<CollectionItem<T>> m_removed;
  Subject<CollectionItem<T>> m_replaced;
  Subject<Unit> m_cleared;
  Subject<int> m_counts;
};

}  // namespace varnex

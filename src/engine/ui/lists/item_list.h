/*
 * Wraps a vector whose changing methods all call Notify, which emits the event unless a batch is
 * open. Places given by index pass through Position before the vector is touched, so a bad one
 * throws and leaves items and listeners alone. Access through At and the iterators goes straight
 * to the vector and emits nothing.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/event.h"

namespace varnex {

// The items of a list view. It reports each change, or once for all between BeginUpdate and
// EndUpdate. An item that is edited in place is shown by the view's UpdateItems.
template <class T>
class ItemList {
 public:
  int Count() const { return static_cast<int>(m_items.size()); }
  bool IsEmpty() const { return m_items.empty(); }
  T& At(int index) { return m_items.at(index); }
  const T& At(int index) const { return m_items.at(index); }
  const std::vector<T>& Items() const { return m_items; }
  auto begin() { return m_items.begin(); }
  auto end() { return m_items.end(); }
  auto begin() const { return m_items.begin(); }
  auto end() const { return m_items.end(); }

  // -1 if no item matches.
  int FindIndex(auto matches) const {
    const auto found = std::find_if(begin(), end(), matches);
    return found == end() ? -1 : static_cast<int>(found - begin());
  }

  void Assign(std::vector<T> items) {
    m_items = std::move(items);
    Notify();
  }
  void Clear() { Assign({}); }
  void Add(T item) { Insert(Count(), std::move(item)); }
  void AddRange(const std::vector<T>& items) { InsertRange(Count(), items); }
  void Insert(int index, T item) {
    m_items.insert(Position(index), std::move(item));
    Notify();
  }
  void InsertRange(int index, const std::vector<T>& items) {
    m_items.insert(Position(index), items.begin(), items.end());
    Notify();
  }
  void RemoveAt(int index) { RemoveRange(index, 1); }
  void RemoveRange(int index, int count) {
    // A negative count removes nothing, but a range past the end throws instead of being
    // shortened: with 5 items, index 3 and count 4 ask for place 7.
    m_items.erase(Position(index), Position(index + std::max(count, 0)));
    Notify();
  }
  int RemoveAll(auto matches) {
    const auto removed = std::erase_if(m_items, matches);
    Notify();
    return static_cast<int>(removed);
  }
  void Sort(auto isBefore) {
    std::stable_sort(begin(), end(), isBefore);
    Notify();
  }

  void BeginUpdate() { m_isUpdating = true; }
  // The batch is a flag, not a count, so the first EndUpdate closes it. It emits even if nothing
  // changed.
  void EndUpdate() {
    m_isUpdating = false;
    Notify();
  }
  Event<>& Changed() { return m_changed; }

 private:
  // Count() is allowed, as the place to append at and the end of a range.
  auto Position(int index) {
    if (index < 0 || index > Count()) throw std::out_of_range("no such place in the item list");
    return begin() + index;
  }
  void Notify() {
    if (!m_isUpdating) m_changed.Emit();
  }

  std::vector<T> m_items;
  bool m_isUpdating = false;
  Event<> m_changed;
};

}  // namespace varnex

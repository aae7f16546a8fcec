#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/date_time.h"

namespace varnex::Main::CacheData {

// The records of one kind that the server sent: in order, by key, and with the time of the last
// complete load. V is a Ptr, so that holders share the record, or a bare id.
template <class K, class V>
class CacheData {
 public:
  using KeySelector = std::function<K(const V&)>;

  // Without a selector it is only a list, and allows neither Put nor Remove.
  explicit CacheData(KeySelector keySelector = {}) : m_keyOf(std::move(keySelector)) {}

  DateTime LastUpdate() const { return m_lastUpdate; }
  void SetLastUpdate(DateTime time) { m_lastUpdate = time; }
  bool IsLoaded() const { return m_lastUpdate != DateTime::Min(); }

  // The live list. Put and Remove rebuild it, so loop over a copy to call them.
  std::vector<V>& List() { return m_list; }
  const std::vector<V>& List() const { return m_list; }
  int Count() const { return static_cast<int>(m_list.size()); }

  // Absent, or 0, for an unknown key.
  V Get(const K& key) const {
    const auto found = m_positions.find(key);
    return found == m_positions.end() ? V() : *m_slots[found->second];
  }
  template <class First, class Second>
  V Get(const First& first, const Second& second) const {
    return Get(K(first, second));
  }

  // These two append, even if the key is there already.
  void Add(V record) {
    if (m_keyOf) Index(record);
    m_list.push_back(std::move(record));
  }
  void AddAll(std::vector<V> records) {
    m_list.insert(m_list.end(), records.begin(), records.end());
    if (!m_keyOf) return;
    for (const V& record : m_list) Index(record);
  }

  // These two give what the key held. A new key takes the place that was freed last.
  V Put(V record) {
    V previous = Get(m_keyOf(record));
    Index(record);
    RebuildList();
    return previous;
  }
  V Remove(K key) {
    V removed = Get(key);
    if (const auto entry = m_positions.extract(key)) {
      m_slots[entry.mapped()].reset();
      m_freed.push_back(entry.mapped());
    }
    RebuildList();
    return removed;
  }

  void Clear() {
    m_lastUpdate = DateTime::Min();
    m_list.clear();
    m_slots.clear();
    m_freed.clear();
    m_positions.clear();
  }

 private:
  void Index(const V& record) {
    const auto [entry, isNew] = m_positions.try_emplace(m_keyOf(record));
    if (isNew) entry->second = TakePosition();
    m_slots[entry->second] = record;
  }

  size_t TakePosition() {
    if (m_freed.empty()) {
      m_slots.emplace_back();
      return m_slots.size() - 1;
    }
    const size_t position = m_freed.back();
    m_freed.pop_back();
    return position;
  }

  void RebuildList() {
    m_list.clear();
    for (const std::optional<V>& slot : m_slots) {
      if (slot) m_list.push_back(*slot);
    }
  }

  KeySelector m_keyOf;
  DateTime m_lastUpdate;
  std::vector<V> m_list;
  std::vector<std::optional<V>> m_slots;
  std::vector<size_t> m_freed;
  std::map<K, size_t> m_positions;
};

}  // namespace varnex::Main::CacheData

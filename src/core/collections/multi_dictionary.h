#pragma once

#include <algorithm>
#include <map>
#include <vector>

namespace varnex {

// A list of values for each key. A key stays when its list runs empty. Whatever reads a key's list
// throws std::out_of_range for an absent key.
template <class Key, class Value>
class MultiDictionary {
 public:
  using List = std::vector<Value>;

  List& At(const Key& key) { return mDictionary.at(key); }
  const List& At(const Key& key) const { return mDictionary.at(key); }
  void Set(const Key& key, List values) { mDictionary[key] = std::move(values); }
  int Count() const { return static_cast<int>(mDictionary.size()); }
  auto begin() const { return mDictionary.begin(); }
  auto end() const { return mDictionary.end(); }

  void Add(const Key& key, Value value) { mDictionary[key].push_back(std::move(value)); }
  void AddRange(const Key& key, const List& values) {
    for (const Value& value : values) Add(key, value);
  }

  // Removes the first equal value.
  bool Remove(const Key& key, const Value& value) {
    List& values = At(key);
    const auto found = std::ranges::find(values, value);
    if (found == values.end()) return false;
    values.erase(found);
    return true;
  }
  bool Remove(const Key& key) { return mDictionary.erase(key) > 0; }
  void Clear() { mDictionary.clear(); }

  bool Contains(const Key& key, const Value& value) const {
    return std::ranges::find(At(key), value) != At(key).end();
  }
  bool ContainsKey(const Key& key) const { return mDictionary.contains(key); }

 private:
  std::map<Key, List> mDictionary;
};

}  // namespace varnex

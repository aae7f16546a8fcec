#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/base/ptr.h"

namespace varnex {

// Records are shared and read-only; one that is held outlives a reload of its table.
template <class Record>
using RecordList = std::vector<Ptr<const Record>>;

// The searches that tables are made of. All keep table order.
namespace records {

template <class Record, class Test>
Ptr<const Record> First(const RecordList<Record>& list, Test test) {
  for (const Ptr<const Record>& record : list) {
    if (std::invoke(test, *record)) return record;
  }
  return nullptr;
}

template <class Record, class Field, class Value>
Ptr<const Record> First(const RecordList<Record>& list, Field field, const Value& value) {
  for (const Ptr<const Record>& record : list) {
    if (record.get()->*field == value) return record;
  }
  return nullptr;
}

template <class Record>
Ptr<const Record> At(const RecordList<Record>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[static_cast<size_t>(index)] : nullptr;
}

template <class Record, class Test>
RecordList<Record> Where(RecordList<Record> list, Test test) {
  std::erase_if(list, [&](const Ptr<const Record>& record) { return !std::invoke(test, *record); });
  return list;
}

template <class Record, class Field, class Order = std::less<>>
RecordList<Record> SortedBy(RecordList<Record> list, Field field, Order order = {}) {
  std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
    return order(a.get()->*field, b.get()->*field);
  });
  return list;
}

}  // namespace records

}  // namespace varnex

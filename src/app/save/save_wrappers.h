#pragma once

#include <functional>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/device/save_store.h"

// Lists and bytes as single saved values, so that they can be the items of a list or a map.
namespace varnex {

struct ListIntWrapper {
  static ListIntWrapper Create(std::vector<int> list) { return {std::move(list)}; }
  bool operator==(const ListIntWrapper&) const = default;

  std::vector<int> Data;
};

struct ArrayByteWrapper {
  static ArrayByteWrapper Create(Bytes bytes) { return {std::move(bytes)}; }
  bool operator==(const ArrayByteWrapper&) const = default;

  Bytes array;
};

template <>
struct SaveCodec<ListIntWrapper> {
  static std::string Name() { return "ListIntWrapper"; }
  static DataNode Write(const ListIntWrapper& value);
  static ListIntWrapper Read(const DataNode& node);
};

template <>
struct SaveCodec<ArrayByteWrapper> {
  static std::string Name() { return "ArrayByteWrapper"; }
  static DataNode Write(const ArrayByteWrapper& value);
  static ArrayByteWrapper Read(const DataNode& node);
};

}  // namespace varnex

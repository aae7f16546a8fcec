#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/data_node.h"

namespace varnex {

// An entry is absent, damaged or of another type, or its identifier is malformed.
class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How a type is saved. Specialise it for more types; Name() is stored, so it must never change.
template <class T>
struct SaveCodec;

template <class T>
  requires std::is_arithmetic_v<T>
struct SaveCodec<T> {
  static std::string Name();
  static DataNode Write(T value);
  static T Read(const DataNode& node);
};

// Any bytes.
template <>
struct SaveCodec<std::string> {
  static std::string Name() { return "text"; }
  static DataNode Write(const std::string& value) { return DataNode(value); }
  static std::string Read(const DataNode& node) { return node.AsText(); }
};

template <class T>
struct SaveCodec<std::vector<T>> {
  static std::string Name() { return "list of " + SaveCodec<T>::Name(); }
  static DataNode Write(const std::vector<T>& values) {
    DataNode list = DataNode::List();
    for (const T& value : values) list.Append(SaveCodec<T>::Write(value));
    return list;
  }
  static std::vector<T> Read(const DataNode& node) {
    std::vector<T> values;
    for (const DataNode& item : node.Items()) values.push_back(SaveCodec<T>::Read(item));
    return values;
  }
};

template <class K, class V>
struct SaveCodec<std::map<K, V>> {
  static std::string Name() { return SaveCodec<K>::Name() + " to " + SaveCodec<V>::Name(); }
  static DataNode Write(const std::map<K, V>& values) {
    DataNode list = DataNode::List();
    for (const auto& [key, value] : values) {
      list.Append(SaveCodec<K>::Write(key));
      list.Append(SaveCodec<V>::Write(value));
    }
    return list;
  }
  static std::map<K, V> Read(const DataNode& node) {
    std::map<K, V> values;
    for (size_t i = 0; i < node.Size(); i += 2) {
      values[SaveCodec<K>::Read(node.At(i))] = SaveCodec<V>::Read(node.At(i + 1));
    }
    return values;
  }
};

// Typed values in the profile: bool, int, int64_t, float, double, std::string, and vectors and maps
// of them. "Name" identifies a file with one value, "Name?tag=Entry" one of several in a file.
// Nothing is cached. A failed write throws IoError.
namespace SaveStore {

void SaveNode(std::string_view id, std::string_view type, DataNode value);
DataNode LoadNode(std::string_view id, std::string_view type);

template <class T>
void Save(std::string_view id, const T& value) {
  SaveNode(id, SaveCodec<T>::Name(), SaveCodec<T>::Write(value));
}

// Throws SaveError.
template <class T>
T Load(std::string_view id) {
  return SaveCodec<T>::Read(LoadNode(id, SaveCodec<T>::Name()));
}

// A bare name stands for the file with all its entries.
bool Exists(std::string_view id);
void Delete(std::string_view id);

}  // namespace SaveStore

// Whole numbers by key. One that cannot be read counts as absent.
namespace Preferences {

int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

}  // namespace Preferences
}  // namespace varnex

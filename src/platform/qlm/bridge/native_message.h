#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The text format in which the platform SDK's native side is spoken to. A message is its fields in
// order, each ended by "$". A text leads with its length in UTF-16 units, a list or map with its
// count.
namespace varnex::VL::Qlm::NativePluginUtil {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void AddValue(std::string& message, bool value);
void AddValue(std::string& message, int value);
void AddValue(std::string& message, int64_t value);
void AddValue(std::string& message, double value);
void AddValue(std::string& message, std::string_view text);
inline void AddValue(std::string& message, const char* text) {
  AddValue(message, std::string_view(text));
}

template <class Enum>
  requires std::is_enum_v<Enum>
void AddValue(std::string& message, Enum value) {
  AddValue(message, static_cast<int>(value));
}

template <class T>
void AddValue(std::string& message, const std::vector<T>& list) {
  AddValue(message, static_cast<int>(list.size()));
  for (const T& element : list) AddValue(message, element);
}

template <class Key, class Value>
void AddValue(std::string& message, const std::map<Key, Value>& map) {
  AddValue(message, static_cast<int>(map.size()));
  for (const auto& [key, value] : map) {
    AddValue(message, key);
    AddValue(message, value);
  }
}

template <class... Fields>
std::string MakeMessage(const Fields&... fields) {
  std::string message;
  (AddValue(message, fields), ...);
  return message;
}

// Takes fields off the front of a message. Past the last "$" a number reads as -1, a bool as false
// and a text as empty. A malformed field throws FormatError.
class MessageReader {
 public:
  explicit MessageReader(std::string_view message) : m_rest(message) {}

  std::string_view Rest() const { return m_rest; }

  int GetIntValue();
  int64_t GetLongValue();
  double GetDoubleValue();
  bool GetBoolValue();
  std::string GetStringValue();

  // Also enumerations, lists, maps, and classes with a static Read(MessageReader&).
  template <class T>
  T Get() {
    if constexpr (std::is_same_v<T, bool>) {
      return GetBoolValue();
    } else if constexpr (std::is_same_v<T, int64_t>) {
      return GetLongValue();
    } else if constexpr (std::is_same_v<T, double>) {
      return GetDoubleValue();
    } else if constexpr (std::is_same_v<T, std::string>) {
      return GetStringValue();
    } else if constexpr (std::is_scalar_v<T>) {
      return static_cast<T>(GetIntValue());
    } else if constexpr (requires { T::Read(*this); }) {
      return T::Read(*this);
    } else {
      T elements;
      for (int left = GetCount(); left > 0; --left) AddElementTo(elements);
      return elements;
    }
  }

 private:
  template <class T>
  void AddElementTo(std::vector<T>& list) {
    list.push_back(Get<T>());
  }

  template <class Key, class Value>
  void AddElementTo(std::map<Key, Value>& map) {
    const Key key = Get<Key>();
    if (!map.emplace(key, Get<Value>()).second) throw FormatError("a map repeats a key");
  }

  int GetCount();
  std::optional<std::string_view> NextField() const;
  template <class Number, class Parser>
  Number GetNumber(Parser parse);

  std::string_view m_rest;
};

}  // namespace varnex::VL::Qlm::NativePluginUtil

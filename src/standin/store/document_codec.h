#pragma once

#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>

#include "protocol/serializer.h"

// Documents as bytes. A value is a number, an enumeration, a string, a wire record, a Ptr to a
// value, a vector, set or map of values, or a struct that lists its members:
//   auto Fields() { return std::tie(count, names); }
// They are stored by position: add members at the end, where older documents give their defaults.
namespace varnex::standin::document {

template <class T>
concept Plain = std::is_arithmetic_v<T> || std::is_enum_v<T>;
template <class T>
concept Shared = std::same_as<T, Ptr<typename T::element_type>>;
template <class T>
concept Listed = requires(T value) { value.Fields(); };
template <class T>
concept Pair = requires { typename T::second_type; };

template <class T>
std::string Encode(const T& value);
// Appends the value's bytes to `bytes`.
template <class T>
void EncodeOnto(std::string& bytes, const T& value);
template <class T>
void Decode(T& value, std::string_view bytes);

// A part is its length and then its bytes.
template <class T>
void AppendPart(std::string& bytes, const T& part) {
  // The length goes in front once the part is written after it.
  const size_t lengthAt = bytes.size();
  uint32_t size = 0;
  bytes.append(sizeof size, '\0');
  EncodeOnto(bytes, part);
  size = static_cast<uint32_t>(bytes.size() - lengthAt - sizeof size);
  std::memcpy(bytes.data() + lengthAt, &size, sizeof size);
}

// Leaves the part as it is when the bytes have run out.
template <class T>
void TakePart(std::string_view& bytes, T& part) {
  if (bytes.empty()) return;
  uint32_t size = 0;
  Decode(size, bytes.substr(0, sizeof size));
  Decode(part, bytes.substr(sizeof size, size));
  bytes = bytes.substr(sizeof size + size);
}

template <class T>
std::string Encode(const T& value) {
  std::string bytes;
  EncodeOnto(bytes, value);
  return bytes;
}

template <class T>
void EncodeOnto(std::string& bytes, const T& value) {
  if constexpr (Plain<T>) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  } else if constexpr (std::same_as<T, std::string>) {
    bytes += value;
  } else if constexpr (wire::Record<T>) {
    const Bytes written = VnxSerializer::Write(value);
    bytes.append(written.begin(), written.end());
  } else if constexpr (Shared<T>) {
    if (value) AppendPart(bytes, *value);
  } else if constexpr (Listed<T>) {
    std::apply([&](const auto&... part) { (AppendPart(bytes, part), ...); },
               const_cast<T&>(value).Fields());
  } else if constexpr (Pair<T>) {
    AppendPart(bytes, value.first);
    AppendPart(bytes, value.second);
  } else {
    for (const auto& item : value) AppendPart(bytes, item);
  }
}

template <class Container>
void DecodeItems(Container& items, std::string_view bytes) {
  const auto append = [&](auto item) {
    TakePart(bytes, item);
    items.insert(items.end(), std::move(item));
  };
  items.clear();
  while (!bytes.empty()) {
    if constexpr (requires { typename Container::mapped_type; }) {
      append(std::pair<typename Container::key_type, typename Container::mapped_type>());
    } else {
      append(typename Container::value_type());
    }
  }
}

// Throws for bytes that are no T.
template <class T>
void Decode(T& value, std::string_view bytes) {
  if constexpr (Plain<T>) {
    if (bytes.size() != sizeof value)
      throw std::runtime_error("a stored member has changed its type");
    std::memcpy(&value, bytes.data(), sizeof value);
  } else if constexpr (std::same_as<T, std::string>) {
    value = bytes;
  } else if constexpr (wire::Record<T>) {
    value = T();
    VnxSerializer::Read(value, Bytes(bytes.begin(), bytes.end()));
  } else if constexpr (Shared<T>) {
    value = bytes.empty() ? nullptr : MakePtr<typename T::element_type>();
    if (value) TakePart(bytes, *value);
  } else if constexpr (Listed<T>) {
    std::apply([&](auto&... part) { (TakePart(bytes, part), ...); }, value.Fields());
  } else if constexpr (Pair<T>) {
    TakePart(bytes, value.first);
    TakePart(bytes, value.second);
  } else {
    DecodeItems(value, bytes);
  }
}

}  // namespace varnex::standin::document

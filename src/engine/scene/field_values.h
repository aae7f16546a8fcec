#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/base/color.h"
#include "engine/base/enum.h"
#include "engine/base/event.h"
#include "engine/scene/asset.h"
#include "engine/scene/layers.h"
#include "engine/scene/type_info.h"

// How each kind of field is read and copied. Another type becomes a field kind through a
// ReadValue overload of its own, declared before the Describe() that uses it.
namespace varnex {

template <class T>
const TypeInfo& TypeOf();

// A plain struct or class with declared fields.
template <class T>
concept DescribedRecord = requires { &T::Describe; };

void ReadValue(bool& value, const DataNode& node, const ReadContext&);
void ReadValue(float& value, const DataNode& node, const ReadContext&);
void ReadValue(double& value, const DataNode& node, const ReadContext&);
void ReadValue(std::string& value, const DataNode& node, const ReadContext&);
void ReadValue(DataNode& value, const DataNode& node, const ReadContext&);
// A list of numbers, or one number for all axes.
void ReadValue(Vec2& value, const DataNode& node, const ReadContext&);
void ReadValue(Vec3& value, const DataNode& node, const ReadContext&);
void ReadValue(Vec4& value, const DataNode& node, const ReadContext&);
// Euler angles in degrees.
void ReadValue(Quat& value, const DataNode& node, const ReadContext&);
// "#rrggbb", "#rrggbbaa", [r, g, b], [r, g, b, a], a name, or [colour, alpha].
void ReadValue(Color& value, const DataNode& node, const ReadContext&);
void ReadValue(LayerMask& value, const DataNode& node, const ReadContext&);

// Lets colours be written by name. Returns true so that it can initialise a constant.
bool SetColorNameResolver(std::optional<Color> (*resolver)(std::string_view name));

namespace detail {
int ReadEnum(const DataNode& node, std::span<const EnumEntry> entries);
Ptr<Asset> ReadAsset(const DataNode& node);
[[noreturn]] void FailWrongType(const DataNode& node, const std::type_info& expected);
void* ReadReference(const DataNode& node, const ReadContext& context, SceneObject::Cast cast,
                    const std::type_info& expected);
void RemapReference(RefBase& reference, const CopyContext& context);

// Turns an event's first argument into the argument of a bound operation.
using ArgumentReader = DataNode (*)(void* arguments);
void ReadBindings(EventBase& event, const DataNode& node, const ReadContext& context,
                  ArgumentReader firstArgument);
void CopyBindings(EventBase& to, const EventBase& from, const CopyContext& context);
}  // namespace detail

template <std::integral Integer>
void ReadValue(Integer& value, const DataNode& node, const ReadContext&) {
  value = static_cast<Integer>(node.AsInt64());
}

// By name if it is a NamedEnum; by number in any case.
template <class E>
  requires std::is_enum_v<E>
void ReadValue(E& value, const DataNode& node, const ReadContext&) {
  if constexpr (NamedEnum<E>) {
    value = static_cast<E>(detail::ReadEnum(node, EnumEntries(E{})));
  } else {
    value = static_cast<E>(node.AsInt());
  }
}

// An object's name or path, or {prefab: path}; see docs/content.md.
template <class T>
void ReadValue(Ref<T>& value, const DataNode& node, const ReadContext& context) {
  value = static_cast<T*>(detail::ReadReference(node, context, &SceneObject::CastTo<T>, typeid(T)));
}

template <DescribedRecord T>
void ReadValue(T& value, const DataNode& node, const ReadContext& context) {
  TypeOf<T>().Read(&value, node, context);
}

// An asset by path, or a record (also an asset made of declared fields) written in place.
template <class T>
void ReadValue(Ptr<T>& value, const DataNode& node, const ReadContext& context) {
  using Plain = std::remove_const_t<T>;
  if constexpr (DescribedRecord<Plain>) {
    if (node.IsMap() || !std::is_base_of_v<Asset, T>) {
      const Ptr<Plain> record = MakePtr<Plain>();
      ReadValue(*record, node, context);
      value = record;
      return;
    }
  }
  if constexpr (std::is_base_of_v<Asset, T>) {
    const Ptr<Asset> asset = detail::ReadAsset(node);
    value = asset.As<T>();
    if (asset && !value) detail::FailWrongType(node, typeid(T));
  }
}

template <class T>
void ReadValue(std::optional<T>& value, const DataNode& node, const ReadContext& context) {
  ReadValue(value.emplace(), node, context);
}

template <class T>
void ReadValue(std::vector<T>& values, const DataNode& node, const ReadContext& context) {
  values.clear();
  for (const DataNode& item : node.OneOrMany()) {
    T value{};
    if (!item.IsNull()) ReadValue(value, item, context);
    values.push_back(std::move(value));
  }
}

template <class T, size_t N>
void ReadValue(std::array<T, N>& values, const DataNode& node, const ReadContext& context) {
  if (node.Size() != N) node.Fail("expected a list of " + std::to_string(N));
  for (size_t i = 0; i < N; ++i) {
    if (!node.At(i).IsNull()) ReadValue(values[i], node.At(i), context);
  }
}

template <class Key, class T, class Less>
void ReadValue(std::map<Key, T, Less>& values, const DataNode& node, const ReadContext& context) {
  if (!node.IsMap()) node.Fail("expected a map");
  for (const DataNode& item : node.Items()) {
    DataNode name(item.Key());
    name.SetPlace(item);
    Key key{};
    ReadValue(key, name, context);
    ReadValue(values[key], item, context);
  }
}

// Operations to call: Close, {call: Select, with: 2, target: Tabs}, or a list of those.
template <class... Args>
void ReadValue(Event<Args...>& event, const DataNode& node, const ReadContext& context) {
  using First = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Args..., void*>>>;
  detail::ReadBindings(event, node, context, [](void* arguments) {
    if constexpr (std::is_arithmetic_v<First> || std::is_same_v<First, std::string>) {
      const auto& given = *static_cast<Event<Args...>::Arguments*>(arguments);
      return DataNode(fmt::to_string(std::get<0>(given)));
    } else {
      return DataNode();
    }
  });
}

// The value that a node holds: Read<Vec3>(node["position"]).
template <class T>
T Read(const DataNode& node, const ReadContext& context = {}) {
  T value{};
  ReadValue(value, node, context);
  return value;
}

template <class T>
void CopyValue(T& to, const T& from, const CopyContext& context) {
  if constexpr (std::is_base_of_v<EventBase, T>) {
    detail::CopyBindings(to, from, context);
  } else if constexpr (DescribedRecord<T>) {
    if constexpr (std::is_copy_assignable_v<T>) to = from;
    TypeOf<T>().Copy(&to, &from, context);
  } else {
    to = from;
    if constexpr (std::is_base_of_v<RefBase, T>) detail::RemapReference(to, context);
  }
}

// Copies share an asset, and each have a record of their own.
template <class T>
void CopyValue(Ptr<T>& to, const Ptr<T>& from, const CopyContext& context) {
  to = from;
  if constexpr (!std::is_base_of_v<Asset, T> && !std::is_const_v<T>) {
    if (from) CopyValue(*(to = MakePtr<T>()), *from, context);
  }
}

template <class T>
  requires std::is_class_v<T>
void CopyValue(std::vector<T>& to, const std::vector<T>& from, const CopyContext& context) {
  to.resize(from.size());
  for (size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], context);
}

template <class T, size_t N>
void CopyValue(std::array<T, N>& to, const std::array<T, N>& from, const CopyContext& context) {
  for (size_t i = 0; i < N; ++i) CopyValue(to[i], from[i], context);
}

template <class Key, class T, class Less>
void CopyValue(std::map<Key, T, Less>& to, const std::map<Key, T, Less>& from,
               const CopyContext& context) {
  for (const auto& [key, value] : from) CopyValue(to[key], value, context);
}

}  // namespace varnex

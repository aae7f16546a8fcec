#pragma once

#include <bit>

#include "engine/scene/component.h"
#include "engine/scene/field_values.h"

namespace varnex {
namespace detail {
template <class Value>
inline constexpr bool kIsList = false;
template <class Item>
inline constexpr bool kIsList<std::vector<Item>> = true;
template <class Item, size_t N>
inline constexpr bool kIsList<std::array<Item, N>> = true;

template <class Value>
inline constexpr ValueCodec kValueCodec = {
    [](void* value, const DataNode& node, const ReadContext& context) {
      ReadValue(*static_cast<Value*>(value), node, context);
    },
    [](void* to, const void* from, const CopyContext& context) {
      CopyValue(*static_cast<Value*>(to), *static_cast<const Value*>(from), context);
    },
    kIsList<Value>};

// The class that a possibly inherited Describe was written for.
template <class Class>
Class* DescriberOf(void (*describe)(Schema<Class>&));
}  // namespace detail

// Declares what content may set and call on a class. One declaration serves loading, copying and
// checking. Include this in source files only:
//
//   void LevelUpWindow::Describe(Schema<LevelUpWindow>& schema) {
//     schema.Extends<BaseWindow>();
//     schema.VARNEX_FIELD(m_txtLevel).Required();
//     schema.VARNEX_OPERATION(Close);
//   }
//   VARNEX_COMPONENT(LevelUpWindow);
//
// A class without a Describe of its own has its base's. Plain records are described likewise.
template <class T>
class Schema {
 public:
  using Self = T;

  explicit Schema(TypeInfo& info) : m_info(info) {}

  // Takes over a base class's declarations. Component itself needs no mention.
  template <class Base>
  void Extends() {
    char T::* const start = std::bit_cast<char Base::*>(std::ptrdiff_t{0});
    m_info.Inherit(TypeOf<Base>(), std::bit_cast<std::ptrdiff_t>(start));
  }

  template <class Value, class Class>
  FieldInfo& Field(std::string_view name, Value Class::* member) {
    // In this ABI a pointer to a data member is the member's offset.
    Value T::* const own = member;
    return m_info.AddField(name, std::bit_cast<std::ptrdiff_t>(own), detail::kValueCodec<Value>);
  }

  template <class Result, class Class, class... Argument>
  void Operation(std::string_view name, Result (Class::*function)(Argument...)) {
    AddOperation<std::remove_cvref_t<Argument>...>(name, function);
  }

  template <class Result, class Class, class... Argument>
  void Operation(std::string_view name, Result (Class::*function)(Argument...) const) {
    AddOperation<std::remove_cvref_t<Argument>...>(name, function);
  }

  // Lower orders start and update first. The default is 0.
  void UpdateOrder(int order) { m_info.SetOrder(order); }

  // Adding this component first adds a Companion to the object, unless it has one.
  template <class Companion>
  void Requires() {
    m_info.AddCompanion({&detail::kComponentType<Companion>, &SceneObject::CastTo<Companion>});
  }

  // A test of the wired component, run when packing. It throws to refuse.
  void Check(void (*test)(const T&)) {
    m_info.AddTest([test](const void* self) { test(*static_cast<const T*>(self)); });
  }

 private:
  template <class... Argument, class Function>
  void AddOperation(std::string_view name, Function function) {
    static_assert(sizeof...(Argument) <= 1, "an operation takes at most one argument");
    m_info.AddOperation(name,
                        [function](void* self, const DataNode& given, const ReadContext& context) {
                          [&](Argument... argument) {
                            if (self) (static_cast<T*>(self)->*function)(argument...);
                          }((given.IsNull() ? Argument{} : Read<Argument>(given, context))...);
                        });
  }

  TypeInfo& m_info;
};

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo* const info = [] {
    auto* described = new TypeInfo(typeid(T));
    Schema<T> schema(*described);
    using Describer = std::remove_pointer_t<decltype(detail::DescriberOf(&T::Describe))>;
    if constexpr (std::is_same_v<Describer, T>) {
      T::Describe(schema);
    } else {
      schema.template Extends<Describer>();
    }
    if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
      schema.template Extends<Component>();
    }
    return described;
  }();
  return *info;
}

// The decoder of an asset kind that is just declared fields:
//   const bool kRegistered = AssetLibrary::RegisterKind("palette", DecodeDescribed<Palette>);
template <class T>
Ptr<Asset> DecodeDescribed(const AssetFile& file) {
  const Ptr<T> asset = MakePtr<T>();
  ReadValue(*asset, file.ParseData(), {});
  return asset;
}

}  // namespace varnex

// Declare a member under its own name: schema.VARNEX_FIELD(m_label).
#define VARNEX_FIELD(member) Field(#member, &std::remove_cvref_t<decltype(schema)>::Self::member)
#define VARNEX_OPERATION(function) \
  Operation(#function, &std::remove_cvref_t<decltype(schema)>::Self::function)

// Lets prefabs name the class. Write it at namespace scope, in the class's own namespace.
#define VARNEX_COMPONENT(Class) VARNEX_COMPONENT_AS(Class, #Class)

// The same under another name, for a class whose own is taken.
#define VARNEX_COMPONENT_AS(Class, name)                                    \
  static constexpr ::varnex::ComponentType kTypeOf##Class =                 \
      ::varnex::detail::MakeComponentType<Class>(&::varnex::TypeOf<Class>); \
  static const bool kRegistered##Class = ::varnex::detail::RegisterComponent(name, kTypeOf##Class)

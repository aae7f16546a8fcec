#pragma once

#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace varnex {

class Component;
class TypeInfo;
template <class T>
class Schema;

// The hooks that run every frame. A class is listed only for those it overrides.
enum FrameHook { kPhysicsStepHook, kUpdateHook, kLateUpdateHook, kFrameHookCount };

// A component class, as the scene needs to know it.
struct ComponentType {
  const std::type_info* identity;
  Component* (*construct)();
  const TypeInfo& (*describe)();
  bool hooks[kFrameHookCount];
};

// Null if no VARNEX_COMPONENT has that name.
const ComponentType* FindComponentType(std::string_view name);

namespace detail {
// Numbers the types that components are searched by, from 0.
int NextQueryId();
bool RegisterComponent(const char* name, const ComponentType& type);
const TypeInfo& DescribeRegistered(const std::type_info& identity);

// An override has another class in its type, or is not accessible here at all.
template <class Hook>
concept InheritedHook = std::is_same_v<Hook, void (Component::*)()>;

template <class T>
constexpr ComponentType MakeComponentType(const TypeInfo& (*describe)()) {
  return {&typeid(T), []() -> Component* { return new T(); }, describe,
          {!requires {requires InheritedHook<decltype(&T::OnPhysicsStep)>;
}
, !requires { requires InheritedHook<decltype(&T::OnUpdate)>; },
    !requires { requires InheritedHook<decltype(&T::OnLateUpdate)>; }
}  // namespace detail
};  // namespace varnex
}

template <class T>
inline constexpr ComponentType kComponentType =
    MakeComponentType<T>([]() -> const TypeInfo& { return DescribeRegistered(typeid(T)); });
}  // namespace detail

}  // namespace varnex

#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/base/ptr.h"
#include "engine/base/subscription.h"

namespace varnex {

class Entity;

// What an entity shares with the references to it. It lasts until the last of them lets go.
struct Lifeline {
  Entity* entity;
  int holders;
};

// What scene objects and components have in common: an identity, deferred destruction, and
// subscriptions that end with it.
class Entity : public Owner {
 public:
  virtual ~Entity();

  // Unique, and growing in order of construction. Use it, never the address, as a key.
  int InstanceId() const { return m_instanceId; }

  // True once destruction has been carried out. The memory lasts until the frame ends.
  bool IsDestroyed() const { return m_lifeline->entity == nullptr; }

 protected:
  Entity();

 private:
  friend class RefBase;
  friend class World;

  void MarkDestroyed();

  Lifeline* m_lifeline;
  int m_instanceId;
  bool m_dying = false;
};

// The part of Ref that does not depend on the target's type.
class RefBase {
 public:
  // False if it was never set or was set to null; true also after its target's destruction.
  bool WasSet() const { return m_lifeline != nullptr; }

  Entity* GetEntity() const { return m_lifeline ? m_lifeline->entity : nullptr; }

  // Points at the same base class of another entity of the same type. For copying prefabs.
  void Retarget(Entity& twin);

 protected:
  RefBase() = default;
  RefBase(const void* target, const Entity* entity)
      : m_target(const_cast<void*>(target)),
        m_lifeline(entity ? Hold(entity->m_lifeline) : nullptr) {
    if (target && !entity) ThrowNotInEntity();
  }
  RefBase(const RefBase& other) : m_target(other.m_target), m_lifeline(Hold(other.m_lifeline)) {}
  RefBase& operator=(const RefBase& other) {
    Lifeline* const held = Hold(other.m_lifeline);
    m_target = other.m_target;
    Release(m_lifeline);
    m_lifeline = held;
    return *this;
  }
  ~RefBase() { Release(m_lifeline); }

  // Read in every frame by most components, so kept inline.
  void* Target() const { return GetEntity() ? m_target : nullptr; }
  void* TargetOrThrow(const std::type_info& pointerType) const {
    if (!GetEntity()) ThrowAbsent(pointerType);
    return m_target;
  }

 private:
  friend class Entity;

  [[noreturn]] static void ThrowNotInEntity();
  static Lifeline* Hold(Lifeline* lifeline) {
    if (lifeline) ++lifeline->holders;
    return lifeline;
  }
  static void Release(Lifeline* lifeline) {
    if (lifeline && --lifeline->holders == 0) delete lifeline;
  }

  void* m_target = nullptr;
  Lifeline* m_lifeline = nullptr;
};

// The only way to keep a scene object, a component or an interface of one. It converts to and
// from T*, reads as null once the target is destroyed, and throws when dereferenced while null.
// T may be incomplete where the Ref is only stored or read.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase(target, AsEntity(target)) {}
  Ref(T& target) : Ref(&target) {}

  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return static_cast<T*>(Target()); }
  operator T*() const { return Get(); }
  T* operator->() const { return static_cast<T*>(TargetOrThrow(typeid(T*))); }
  T& operator*() const { return *operator->(); }

  // The same target as a subclass or interface; null if it is not one.
  template <class U>
  U* As() const {
    return dynamic_cast<U*>(GetEntity());
  }

  // A Ref changes value when its target dies, so it cannot be a key. Use InstanceId().
  bool operator<(const Ref&) const = delete;

 private:
  static const Entity* AsEntity(T* target) { return dynamic_cast<const Entity*>(target); }
};

// Destroys an object with all below it, or one component, when this frame ends or after `delay`
// scaled seconds. Null is ignored.
void Destroy(Entity* entity, float delay = 0);

// Runs the hooks and clears the references at once. The memory still lasts the frame.
void DestroyNow(Entity* entity);

}  // namespace varnex

// These let the range algorithms look for a pointer among Refs.
template <class T, class U, template <class> class TQual, template <class> class UQual>
struct std::basic_common_reference<varnex::Ref<T>, U*, TQual, UQual> {
  using type = std::common_type_t<T*, U*>;
};
template <class T, class U, template <class> class TQual, template <class> class UQual>
struct std::basic_common_reference<U*, varnex::Ref<T>, UQual, TQual> {
  using type = std::common_type_t<T*, U*>;
};

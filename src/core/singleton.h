#pragma once

#include "engine/base/global.h"
#include "engine/scene/component.h"

namespace varnex {
namespace detail {

template <class T>
struct SingletonSlot {
  Ref<T> instance;
  Ref<SceneObject> transformLink;
};

void ReportMissingSingleton(const std::type_info& type);
SceneObject& CreateSingletonObject(const std::type_info& type);

// What the three kinds of singleton share: the registered instance.
template <class T>
class SingletonBase : public Component {
 public:
  void OnDestroy() override {
    if (Slot().instance.GetEntity() == this) Slot().instance = nullptr;
  }

 protected:
  static SingletonSlot<T>& Slot() { return Global<SingletonSlot<T>>(); }

  static Ref<T> Find() {
    if (!Slot().instance) Slot().instance = FindComponent<T>();
    return Slot().instance;
  }

  static Ref<T> FindOrReport() {
    if (!Find()) ReportMissingSingleton(typeid(T));
    return Slot().instance;
  }
};

}  // namespace detail

// Base of a scene service T. A second T in the scene destroys itself, leaving its object. A
// subclass that overrides OnCreate or OnDestroy calls the base first.
template <class T>
class Singleton : public detail::SingletonBase<T> {
 public:
  // Also finds one whose creation hook has yet to run. Logs an error if there is none.
  static Ref<T> Instance() { return Singleton::FindOrReport(); }
  // Never searches and never logs.
  static bool IsValid() { return Singleton::Slot().instance; }
  // The object of the first instance, for as long as that object lives.
  static Ref<SceneObject> TransformLink() { return Singleton::Slot().transformLink; }

  void OnCreate() override { CheckInstance(); }

 protected:
  // False for a duplicate, whose destruction has then been asked for.
  bool CheckInstance() {
    if (Instance().GetEntity() != this) {
      Destroy(this);
      return false;
    }
    if (!TransformLink()) Singleton::Slot().transformLink = this->Object();
    return true;
  }
};

// The same, but a duplicate takes its whole object with it.
template <class T>
class SingletonObject : public detail::SingletonBase<T> {
 public:
  static Ref<T> Instance() { return SingletonObject::FindOrReport(); }
  static bool IsValid() { return SingletonObject::Slot().instance; }

  void OnCreate() override { CheckInstance(); }

 protected:
  bool CheckInstance() {
    const bool isRegistered = Instance().GetEntity() == this;
    if (!isRegistered) Destroy(&this->Object());
    return isRegistered;
  }
};

// A service that, when the scene has none, makes itself an object that survives scene changes.
template <class T>
class CreatableSingleton : public detail::SingletonBase<T> {
 public:
  static Ref<T> Instance() {
    if (!CreatableSingleton::Find()) {
      SceneObject& object = detail::CreateSingletonObject(typeid(T));
      CreatableSingleton::Slot().instance = object.AddComponent<T>();
    }
    return CreatableSingleton::Slot().instance;
  }
  static bool IsInstantiated() { return CreatableSingleton::Slot().instance; }

  void OnCreate() override {
    const Entity* registered = CreatableSingleton::Slot().instance.GetEntity();
    if (registered && registered != this) Destroy(&this->Object());
  }
};

}  // namespace varnex

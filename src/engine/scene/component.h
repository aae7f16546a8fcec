#pragma once

#include <string>
#include <vector>

#include "engine/scene/component_type.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace varnex {

namespace detail {
// What a component class has learnt about the types that it is searched by. A component is
// given its class's when the world registers it, complete, so the class is never taken for one
// of its bases, as it would be while a constructor or destructor runs.
struct ClassCasts;
ClassCasts& CastsOf(const std::type_info& type);
void* Match(Component& component, const SceneObject::Query& query);
}  // namespace detail

// A piece of behaviour on a scene object. A class that prefabs name or wire has a public
//   static void Describe(Schema<MyClass>& schema);
// and VARNEX_COMPONENT(MyClass) in its source file; see engine/scene/schema.h. Its constructor
// must not touch the scene: that starts with OnCreate.
class Component : public Entity {
 public:
  ~Component() override;

  static void Describe(Schema<Component>& schema);

  SceneObject& Object() const { return *m_object; }
  const ComponentType& GetComponentType() const { return *m_componentType; }

  bool IsEnabled() const { return m_enabledSelf; }
  bool IsActiveAndEnabled() const { return m_enabledSelf && m_object->IsActive(); }
  void SetEnabled(bool enabled);

  // This component as a T, or null. A type test on hot paths: it needs no cast after the first.
  template <class T>
  T* As() {
    return static_cast<T*>(detail::Match(*this, SceneObject::QueryFor<T>()));
  }

  template <class T>
  T* GetComponent() const {
    return m_object->GetComponent<T>();
  }
  template <class T>
  T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return m_object->GetComponentInChildren<T>(inactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    return m_object->GetComponentInParent<T>();
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    return m_object->GetComponentsInChildren<T>(inactive);
  }

  // Runs the routine to its first wait at once. It ends when this component is destroyed or its
  // object deactivated, but not when it is merely disabled. On an inactive object nothing starts.
  RoutineHandle StartRoutine(Routine routine, std::string name = {});
  void StartRoutine(const RoutineHandle& stopped);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  // Hooks. The engine logs what they throw and goes on.
  // Once, when the object is first active, even if this component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, while enabled, before the first of the per-frame hooks.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  // Only if OnCreate ran. References to whatever dies together with it still hold.
  virtual void OnDestroy() {}

 protected:
  Component();

 private:
  friend class World;
  friend void* detail::Match(Component& component, const SceneObject::Query& query);

  void DiscardRoutines();

  SceneObject* m_object = nullptr;
  const ComponentType* m_componentType = nullptr;
  detail::ClassCasts* m_casts = nullptr;
  std::vector<std::shared_ptr<RoutineRun>> m_routineRuns;
  bool m_enabledSelf = true;
  bool m_createHookRan = false;
  bool m_enableHookRan = false;
  bool m_startHookRan = false;
};

namespace detail {
void* FindInScenes(const SceneObject::Query& query, Inactive inactive);
std::vector<void*> FindAllInScenes(const SceneObject::Query& query, Inactive inactive);
Component& InstantiateOwnerOf(const Component& original, SceneObject* parent);
}  // namespace detail

// The oldest component of a class or interface in the loaded scenes, enabled or not, also one
// whose creation hook has yet to run. An index answers; the scenes are not scanned.
template <class T>
T* FindComponent(Inactive inactive = Inactive::Skip) {
  return static_cast<T*>(detail::FindInScenes(SceneObject::QueryFor<T>(), inactive));
}

template <class T>
std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) {
  return SceneObject::Typed<T>(detail::FindAllInScenes(SceneObject::QueryFor<T>(), inactive));
}

// Copies a component's whole object and returns the component's twin.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, SceneObject* parent = nullptr) {
  return static_cast<T&>(detail::InstantiateOwnerOf(original, parent));
}

}  // namespace varnex

#pragma once

#include <deque>
#include <functional>
#include <map>

#include "engine/scene/component.h"

namespace varnex {

// Keeps copies of template components for reuse, in one pool per template.
template <class T>
class ComponentPool {
 public:
  // Each replaces its default: copying the template, activating and deactivating the object.
  struct Hooks {
    std::function<T*()> createInstanceSelector;
    std::function<void(T&)> onBeforeRentAction;
    std::function<void(T&)> onBeforeReturnAction;
  };

  class Pool {
   public:
    Pool(Hooks hooks, T& original) : m_hooks(std::move(hooks)), m_original(original) {}

    // Copies that were destroyed while they waited, as by a scene change, are passed over.
    T& Rent() {
      Ref<T> instance;
      for (; !instance && !m_waiting.empty(); m_waiting.pop_front()) instance = m_waiting.front();
      if (!instance) instance = CreateInstance();
      OnBeforeRent(*instance);
      return *instance;
    }

    // Returning a copy that waits already does nothing.
    void Return(T& instance) {
      for (const Ref<T>& waiting : m_waiting) {
        if (waiting.Get() == &instance) return;
      }
      OnBeforeReturn(instance);
      m_waiting.emplace_back(instance);
    }

    // Destroys the waiting copies' objects; rented ones are left alone.
    void Clear(bool callOnBeforeRent = false) {
      for (const Ref<T>& instance : std::exchange(m_waiting, {})) {
        if (instance && callOnBeforeRent) OnBeforeRent(*instance);
        if (instance) Destroy(&instance->Object());
      }
    }

    int Count() const { return static_cast<int>(m_waiting.size()); }

   private:
    T* CreateInstance() const {
      if (m_hooks.createInstanceSelector) return m_hooks.createInstanceSelector();
      return &Instantiate(*m_original);
    }
    void OnBeforeRent(T& instance) const {
      if (m_hooks.onBeforeRentAction) return m_hooks.onBeforeRentAction(instance);
      instance.Object().SetActive(true);
    }
    void OnBeforeReturn(T& instance) const {
      if (m_hooks.onBeforeReturnAction) return m_hooks.onBeforeReturnAction(instance);
      instance.Object().SetActive(false);
    }

    Hooks m_hooks;
    Ref<T> m_original;
    std::deque<Ref<T>> m_waiting;
  };

  explicit ComponentPool(Hooks hooks = {}) : m_hooks(std::move(hooks)) {}

  // A rented copy may keep its pool, which stays usable after the set has forgotten it.
  Ptr<Pool> GetPool(T& original) {
    Ptr<Pool>& pool = m_pools[original.InstanceId()];
    if (!pool) pool = MakePtr<Pool>(m_hooks, original);
    return pool;
  }

  void Clear(const T& original, bool callOnBeforeRent = false) {
    if (const auto entry = m_pools.extract(original.InstanceId())) {
      entry.mapped()->Clear(callOnBeforeRent);
    }
  }

  void ClearAll(bool callOnBeforeRent = false) {
    for (const auto& [id, pool] : std::exchange(m_pools, {})) pool->Clear(callOnBeforeRent);
  }

 private:
  Hooks m_hooks;
  std::map<int, Ptr<Pool>> m_pools;
};

}  // namespace varnex

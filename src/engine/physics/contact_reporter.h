#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "engine/base/log.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace varnex {

// Turns the pairs that touch in each step into enter, stay and exit reports, in the order in which
// their colliders were made.
template <class ColliderType>
class ContactReporter {
 public:
  // Whether a report about this collider would reach anyone in this step.
  bool IsHeard(ColliderType& collider) { return !ListenersOf(collider).empty(); }

  // The points' normals point towards `a`; a trigger contact has no points.
  void Add(ColliderType& a, ColliderType& b, std::vector<ContactPoint> points = {}) {
    const Key key{std::min(a.InstanceId(), b.InstanceId()),
                  std::max(a.InstanceId(), b.InstanceId()), points.empty()};
    m_current.emplace(key, Touch{&a, &b, std::move(points)});
  }

  // Ends the step.
  void Report() {
    for (auto& [key, touch] : m_previous) {
      if (touch.points.empty() && !m_current.contains(key)) {
        TellBoth(touch, &Listener::OnTriggerExit);
      }
    }
    for (auto& [key, touch] : m_current) {
      const bool isNew = !m_previous.contains(key);
      if (touch.points.empty()) {
        if (isNew) TellBoth(touch, &Listener::OnTriggerEnter);
        TellBoth(touch, &Listener::OnTriggerStay);
      } else {
        if (isNew) TellBoth(touch, &Listener::OnCollisionEnter);
        TellBoth(touch, &Listener::OnCollisionStay);
      }
    }
    m_previous = std::exchange(m_current, {});
    m_listeners.clear();
  }

 private:
  using Listener = ContactListenerOf<ColliderType>;
  using Listeners = std::vector<std::pair<Component*, Listener*>>;
  using Key = std::tuple<int, int, bool>;

  struct Touch {
    Ref<ColliderType> a;
    Ref<ColliderType> b;
    std::vector<ContactPoint> points;
  };

  const Listeners& ListenersOf(ColliderType& collider) {
    const auto [entry, isNew] = m_listeners.try_emplace(collider.InstanceId());
    if (!isNew) return entry->second;
    const auto gather = [&listeners = entry->second](SceneObject& object) {
      for (Component* component : object.Components()) {
        if (auto* listener = component->As<Listener>()) {
          listeners.emplace_back(component, listener);
        }
      }
    };
    gather(collider.Object());
    const auto* body = collider.AttachedBody();
    if (body && &body->Object() != &collider.Object()) gather(body->Object());
    return entry->second;
  }

  template <class Call>
  void Tell(const Touch& touch, const Ref<ColliderType>& receiver, Call call) {
    if (!receiver) return;
    for (const auto& [component, listener] : ListenersOf(*receiver)) {
      if (touch.a && touch.b && !component->IsDestroyed() && component->IsActiveAndEnabled()) {
        Guarded("contact report", [&] { call(*listener); });
      }
    }
  }

  void TellBoth(const Touch& touch, void (Listener::*hook)(ColliderType&)) {
    Tell(touch, touch.a, [&](Listener& listener) { (listener.*hook)(*touch.b); });
    Tell(touch, touch.b, [&](Listener& listener) { (listener.*hook)(*touch.a); });
  }

  void TellBoth(const Touch& touch, void (Listener::*hook)(const CollisionOf<ColliderType>&)) {
    Tell(touch, touch.a, [&](Listener& listener) { (listener.*hook)({*touch.b, touch.points}); });
    Tell(touch, touch.b, [&](Listener& listener) {
      std::vector<ContactPoint> reversed = touch.points;
      for (ContactPoint& point : reversed) point.normal = -point.normal;
      (listener.*hook)({*touch.a, reversed});
    });
  }

  std::map<Key, Touch> m_previous;
  std::map<Key, Touch> m_current;
  std::unordered_map<int, Listeners> m_listeners;
};

}  // namespace varnex

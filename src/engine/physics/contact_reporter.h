#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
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
  // The same, for a collider whose body (or none) the caller has found already.
  template <class BodyType>
  bool IsHeard(ColliderType& collider, const BodyType* body) {
    return !Gather(collider, [body] { return body; }).empty();
  }

  // The points' normals point towards `a`; a trigger contact has no points.
  void Add(ColliderType& a, ColliderType& b, std::vector<ContactPoint> points = {}) {
    const Key key{std::min(a.InstanceId(), b.InstanceId()),
                  std::max(a.InstanceId(), b.InstanceId()), points.empty()};
    m_current.push_back({key, Touch{&a, &b, std::move(points)}});
  }

  // An empty list with the room of one that an earlier step reported, to fill and Add; one that
  // stays empty is given back.
  std::vector<ContactPoint> Room() {
    if (m_spare.empty()) return {};
    std::vector<ContactPoint> room = std::move(m_spare.back());
    m_spare.pop_back();
    return room;
  }
  void GiveBack(std::vector<ContactPoint> room) {
    room.clear();
    m_spare.push_back(std::move(room));
  }

  // Ends the step.
  void Report() {
    SortByKey(m_current);
    for (auto& [key, touch] : m_previous) {
      if (touch.points.empty() && !Contains(m_current, key)) {
        TellBoth(touch, &Listener::OnTriggerExit);
      }
    }
    for (auto& [key, touch] : m_current) {
      const bool isNew = !Contains(m_previous, key);
      if (touch.points.empty()) {
        if (isNew) TellBoth(touch, &Listener::OnTriggerEnter);
        TellBoth(touch, &Listener::OnTriggerStay);
      } else {
        if (isNew) TellBoth(touch, &Listener::OnCollisionEnter);
        TellBoth(touch, &Listener::OnCollisionStay);
      }
    }
    m_previous.swap(m_current);
    for (auto& [key, touch] : m_current) {
      if (touch.points.capacity() > 0) GiveBack(std::move(touch.points));
    }
    m_current.clear();
    ForgetUnheard();
    ++m_step;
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
  using Touches = std::vector<std::pair<Key, Touch>>;

  // A collider's listeners are gathered anew in each step, as components come and go between
  // steps; the list keeps its room from one step to the next.
  struct Gathered {
    uint64_t step = 0;
    Listeners listeners;
  };

  // In key order; of a pair added twice in a step, the first counts. The keys are sorted with their
  // places, which keeps the order of equal ones, and each touch is moved once.
  void SortByKey(Touches& touches) {
    m_order.clear();
    for (size_t i = 0; i < touches.size(); ++i) m_order.emplace_back(touches[i].first, i);
    std::ranges::sort(m_order);
    m_sorted.clear();
    for (const auto& [key, at] : m_order) {
      if (m_sorted.empty() || m_sorted.back().first != key) {
        m_sorted.push_back(std::move(touches[at]));
      }
    }
    touches.swap(m_sorted);
    m_sorted.clear();
  }

  static bool Contains(const Touches& touches, const Key& key) {
    const auto found = std::ranges::lower_bound(touches, key, {}, &std::pair<Key, Touch>::first);
    return found != touches.end() && found->first == key;
  }

  // Drops the lists of colliders that went unasked in this step, such as destroyed ones.
  void ForgetUnheard() {
    std::erase_if(m_listeners, [this](const auto& entry) { return entry.second.step != m_step; });
  }

  const Listeners& ListenersOf(ColliderType& collider) {
    return Gather(collider, [&collider] { return collider.AttachedBody(); });
  }

  template <class BodyOf>
  const Listeners& Gather(ColliderType& collider, BodyOf bodyOf) {
    Gathered& gathered = m_listeners[collider.InstanceId()];
    if (gathered.step == m_step) return gathered.listeners;
    gathered.step = m_step;
    gathered.listeners.clear();
    const auto gather = [&listeners = gathered.listeners](SceneObject& object) {
      for (Component* component : object.Components()) {
        if (auto* listener = component->As<Listener>()) {
          listeners.emplace_back(component, listener);
        }
      }
    };
    gather(collider.Object());
    const auto* body = bodyOf();
    if (body && &body->Object() != &collider.Object()) gather(body->Object());
    return gathered.listeners;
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
    // Turned once for all of b's listeners, in a list that keeps its room.
    bool turned = false;
    Tell(touch, touch.b, [&](Listener& listener) {
      if (!std::exchange(turned, true)) {
        m_reversed.assign(touch.points.begin(), touch.points.end());
        for (ContactPoint& point : m_reversed) point.normal = -point.normal;
      }
      (listener.*hook)({*touch.a, m_reversed});
    });
  }

  Touches m_previous;
  Touches m_current;
  Touches m_sorted;
  std::vector<std::pair<Key, size_t>> m_order;
  std::vector<std::vector<ContactPoint>> m_spare;
  std::vector<ContactPoint> m_reversed;
  std::unordered_map<int, Gathered> m_listeners;
  uint64_t m_step = 1;
};

}  // namespace varnex

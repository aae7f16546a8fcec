#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/base/subscription.h"

namespace varnex {

// The part of Event that does not depend on its argument types.
class EventBase {
 public:
  // One connected handler. `arguments` points to a tuple of references.
  class Slot : public Disposable {
   public:
    virtual void Call(void* arguments) = 0;
  };

  EventBase();
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;
  ~EventBase();

  bool HasSubscribers() const;

  // Disconnects every handler.
  void Clear();

  // For the prefab loader, whose bindings last as long as the event.
  void Attach(std::shared_ptr<Slot> slot);
  const std::vector<std::shared_ptr<Slot>>& Slots() const { return m_slots; }

 protected:
  Subscription Connect(Slot* newSlot);
  void CallAll(void* arguments) const;

 private:
  std::vector<std::shared_ptr<Slot>> m_slots;
};

// A list of callbacks, called in the order they subscribed. A handler may take all of the
// arguments or none, and may subscribe, unsubscribe, emit again or destroy the event. One that
// throws is logged and the rest still run.
template <class... Args>
class Event : public EventBase {
 public:
  using Arguments = std::tuple<Args&...>;

  template <class Handler>
  Subscription Subscribe(Handler handler) {
    return Connect(new HandlerSlot<Handler>(std::move(handler)));
  }

  template <class Handler>
  void Subscribe(Owner* owner, Handler handler) {
    owner->Own(Subscribe(std::move(handler)));
  }

  void Emit(Args... args) const {
    Arguments arguments(args...);
    CallAll(&arguments);
  }

 private:
  template <class Handler>
  struct HandlerSlot final : Slot {
    explicit HandlerSlot(Handler&& given) : handler(std::move(given)) {}

    void Call(void* arguments) override {
      if constexpr (sizeof...(Args) > 0 && std::is_invocable_v<Handler&, Args&...>) {
        std::apply(handler, *static_cast<Arguments*>(arguments));
      } else {
        handler();
      }
    }

    Handler handler;
  };
};

}  // namespace varnex

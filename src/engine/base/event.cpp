/*
 * Calls a list of handlers that may change while it is being called. A disposed slot stays in the
 * list, where it is skipped, until Attach finds the list full and drops it instead of growing at
 * once.
 */
#include "engine/base/event.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"

namespace varnex {

EventBase::EventBase() = default;
EventBase::~EventBase() { Clear(); }

bool EventBase::HasSubscribers() const {
  return std::ranges::any_of(m_slots, [](const auto& slot) { return !slot->IsDisposed(); });
}

void EventBase::Clear() {
  // The list is emptied first, so a Dispose that reaches back into this event finds no slots.
  for (const auto& slot : std::exchange(m_slots, {})) slot->Dispose();
}

void EventBase::Attach(std::shared_ptr<Slot> slot) {
  // The old list dies last, since what its handlers captured may reach back into this event.
  std::vector<std::shared_ptr<Slot>> previous;
  if (m_slots.size() == m_slots.capacity()) {
    previous = m_slots;
    std::erase_if(m_slots, [](const auto& held) { return held->IsDisposed(); });
  }
  m_slots.push_back(std::move(slot));
}

Subscription EventBase::Connect(Slot* newSlot) {
  std::shared_ptr<Slot> slot(newSlot);
  Attach(slot);
  return Subscription(std::move(slot));
}

void EventBase::CallAll(void* arguments) const {
  // The copy keeps the slots alive if a handler clears or destroys the event. A handler added
  // meanwhile waits for the next emit.
  const auto slots = m_slots;
  for (const auto& slot : slots) {
    if (!slot->IsDisposed()) Guarded("event handler", [&] { slot->Call(arguments); });
  }
}

}  // namespace varnex

#include "engine/base/subscription.h"

#include <utility>

#include "engine/base/log.h"

namespace varnex {
namespace {

class DisposeAction final : public Disposable {
 public:
  explicit DisposeAction(std::function<void()> action) : m_action(std::move(action)) {}

 private:
  void OnDispose() override {
    if (const auto action = std::exchange(m_action, nullptr)) action();
  }

  std::function<void()> m_action;
};

}  // namespace

void Disposable::Dispose() {
  if (std::exchange(m_disposed, true)) return;
  Guarded("dispose", [this] { OnDispose(); });
}

Subscription::Subscription() = default;
Subscription::Subscription(std::shared_ptr<Disposable> state) : m_state(std::move(state)) {}
Subscription::Subscription(std::function<void()> onDispose)
    : m_state(std::make_shared<DisposeAction>(std::move(onDispose))) {}
Subscription::Subscription(Subscription&& other) noexcept = default;
Subscription::~Subscription() { Dispose(); }

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  const Subscription previous(std::exchange(m_state, std::exchange(other.m_state, nullptr)));
  return *this;
}

void Subscription::Dispose() {
  if (const auto state = std::exchange(m_state, nullptr)) state->Dispose();
}

Owner::Owner() = default;
Owner::~Owner() { CloseOwnership(); }

void Owner::Own(Subscription subscription) {
  if (m_closed || !subscription.IsActive()) return;
  // Dropping the ended ones before each growth keeps a long-lived owner small.
  if (m_owned.size() == m_owned.capacity()) {
    std::erase_if(m_owned, [](const Subscription& held) { return !held.IsActive(); });
  }
  m_owned.push_back(std::move(subscription));
}

void Owner::DisposeOwned() {
  for (Subscription& held : std::exchange(m_owned, {})) held.Dispose();
}

void Owner::CloseOwnership() {
  m_closed = true;
  DisposeOwned();
}

}  // namespace varnex

/*
 * Lets handlers alter, break or destroy an event while it is being emitted, and reads the order of
 * calls from a string they append to.
 */
#include "engine/base/event.h"

#include <gtest/gtest.h>

#include "engine/base/ptr.h"
#include "support/base/logged_errors.h"

namespace varnex {
namespace {

TEST(Event, HandlersMayChangeTheListOrThrowWhileItIsCalled) {
  Event<int> event;
  Owner owner;
  std::string calls;
  Subscription second;
  event.Subscribe(&owner, [&](int value) {
    calls += std::to_string(value);
    second.Dispose();
    event.Subscribe(&owner, [&] { calls += "n"; });
  });
  second = event.Subscribe([&] { calls += "x"; });
  event.Subscribe(&owner, [] { Ptr<std::string>()->clear(); });
  event.Subscribe(&owner, [&] { calls += "l"; });

  event.Emit(1);
  event.Emit(2);
  owner.DisposeOwned();
  event.Emit(3);

  // Emit 1 drops x before its turn, and l still runs after the handler that throws; the n added
  // meanwhile waits for emit 2. Once the owner lets go, 3 reaches nobody.
  EXPECT_EQ(calls, "1l2ln");
  EXPECT_EQ(TakeLoggedErrors("absent"), 2);
}

TEST(Event, HandlerMayDestroyTheEvent) {
  auto event = std::make_unique<Event<>>();
  const Subscription first = event->Subscribe([&] { event.reset(); });
  const Subscription second = event->Subscribe([] { FAIL(); });
  event->Emit();
  EXPECT_FALSE(second.IsActive());
}

}  // namespace
}  // namespace varnex

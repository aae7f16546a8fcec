/*
 * Turns routines and the life of scene objects into streams. A routine is started for each
 * subscription and owned by its sink, so it lasts no longer than the subscription. Destruction is
 * watched through an object held by both the entity and the subscriber, and the activity and
 * update streams use it to complete when their object goes.
 */
#include "engine/reactive/scene_observables.h"

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"

namespace varnex {
namespace {

// Held by both an entity and a subscriber, so that whichever ends first frees the other's hold.
class DestructionWatch final : public Disposable {
 public:
  explicit DestructionWatch(Observer<Unit> observer) : m_observer(std::move(observer)) {}

 private:
  // If the entity goes first, this delivers the one value and completes. If the subscriber has
  // already left, the signal is dropped.
  void OnDispose() override { m_observer.Finish(); }

  Observer<Unit> m_observer;
};

// Added to an object whose switching on and off is observed.
class ActivityTrigger final : public Component {
 public:
  void OnEnable() override { activated.OnNext(); }
  void OnDisable() override { deactivated.OnNext(); }

  Subject<Unit> activated;
  Subject<Unit> deactivated;
};

// Both parameters are taken by value, because the coroutine outlives the call that starts it and
// references could dangle.
Routine Drive(Routine routine, rx::SinkPtr out) {
  try {
    co_await routine;
  } catch (...) {
    // A stopped sink would drop the error, so it is thrown on instead of being lost.
    if (out->IsStopped()) throw;
    out->Fail(StreamError::Current());
  }
}

Routine FinishAfter(Routine routine, Observer<Unit> observer) {
  co_await routine;
  // Skipped if the routine throws; the exception then reaches Drive, which fails the sink.
  observer.Finish();
}

}  // namespace

rx::Stream rx::FromRoutine(Copier copier, std::function<Routine(const SinkPtr&)> make,
                           FirstStep first) {
  const Stream run(copier, [make = std::move(make)](const SinkPtr& out) {
    out->Own(RunRoutine(Drive(make(out), out)));
  });
  if (first == FirstStep::AtOnce) return run;
  // Connecting goes through a zero-frame wait first, so make is not called until that wait emits.
  return SelectMany(AfterFrames(0), copier, [run](Value) { return run; });
}

namespace Observe {

Observable<Unit> FromRoutine(std::function<Routine()> make, FirstStep first) {
  return FromRoutine<Unit>(
      [make = std::move(make)](Observer<Unit> observer) { return FinishAfter(make(), observer); },
      first);
}

Observable<Unit> Destroyed(Entity* entity) {
  // Held as a Ref because the subscription may come long after this call, when the entity may be
  // gone.
  return Create([watched = Ref<Entity>(entity)](const Observer<Unit>& observer) {
    const auto watch = std::make_shared<DestructionWatch>(observer);
    observer.Lifetime()->Own(Subscription(watch));
    // An entity that is absent or already gone counts as destroyed, so the subscriber is finished
    // at once.
    if (!watched) return observer.Finish();
    watched->Own(Subscription(watch));
  });
}

Observable<Unit> Activated(SceneObject& object) {
  // The trigger is added when this is called, not on subscription, and later calls for the same
  // object reuse it.
  return object.GetOrAddComponent<ActivityTrigger>().activated.TakeUntil(Destroyed(&object));
}

Observable<Unit> Deactivated(SceneObject& object) {
  return object.GetOrAddComponent<ActivityTrigger>().deactivated.TakeUntil(Destroyed(&object));
}

Observable<Unit> EveryUpdateOf(SceneObject& object) {
  return Observable<Unit>(rx::EveryUpdate())
      .Where([watched = Ref(object)] { return watched && watched->IsActive(); })
      .TakeUntil(Destroyed(&object));
}

}  // namespace Observe
}  // namespace varnex

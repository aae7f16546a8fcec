#pragma once

#include <tuple>

#include "engine/base/event.h"
#include "engine/base/jobs.h"
#include "engine/reactive/observable.h"

namespace varnex {
namespace rx {

template <class T>
std::vector<Stream> Untyped(const std::vector<Observable<T>>& sources) {
  std::vector<Stream> streams;
  for (const Observable<T>& source : sources) streams.push_back(source.Untyped());
  return streams;
}

// A source that gave no value counts as a default one.
template <class T>
T Unbox(const Box& box) {
  return box ? As<T>(box.get()) : T();
}

template <class T>
Observable<std::vector<T>> RowsAsLists(const Stream& rows) {
  return Observable<std::vector<Box>>(rows).Select([](const std::vector<Box>& row) {
    std::vector<T> values;
    for (const Box& box : row) values.push_back(Unbox<T>(box));
    return values;
  });
}

template <class... Ts>
Observable<std::tuple<Ts...>> RowsAsTuples(const Stream& rows) {
  return Observable<std::vector<Box>>(rows).Select([](const std::vector<Box>& row) {
    size_t index = 0;
    return std::tuple<Ts...>{Unbox<Ts>(row[index++])...};
  });
}

}  // namespace rx

// Where observables come from. For routines and scene objects see scene_observables.h.
namespace Observe {

// Calls `start(Observer<T>)` for each subscriber. It may return a Subscription to end with it.
template <class T = Unit, class F>
Observable<T> Create(F start) {
  return Observable<T>({rx::CopyOf<T>, [start = std::move(start)](const rx::SinkPtr& out) mutable {
                          if constexpr (std::is_void_v<decltype(start(Observer<T>(out)))>) {
                            start(Observer<T>(out));
                          } else {
                            out->Own(start(Observer<T>(out)));
                          }
                        }});
}

// Asks `make` for an observable anew for each subscriber.
template <class F>
auto Defer(F make) {
  using T = typename std::decay_t<decltype(make())>::Element;
  return Observable<T>(rx::Defer(
      rx::CopyOf<T>, [make = std::move(make)]() mutable { return rx::Stream(make().Untyped()); }));
}

template <class T = Unit>
Observable<T> Return(const T& value = T()) {
  return Observable<T>(rx::Return(rx::CopyOf<T>, &value));
}

template <class T = Unit>
Observable<T> Throw(const StreamError& error) {
  return Observable<T>(rx::Throw(rx::CopyOf<T>, error));
}

template <class T = Unit>
Observable<T> Empty() {
  return Observable<T>(rx::Concat(rx::CopyOf<T>, {}));
}

template <class T = Unit>
Observable<T> Never() {
  return Observable<T>(rx::Never(rx::CopyOf<T>));
}

template <class T>
Observable<T> FromList(std::vector<T> values) {
  return Create<T>([values = std::move(values)](const Observer<T>& observer) {
    for (const T& value : values) observer.OnNext(value);
    observer.OnCompleted();
  });
}

// The event must still exist when the result is subscribed.
Observable<Unit> FromEvent(Event<>& event);

template <class A>
auto FromEvent(Event<A>& event) {
  using T = std::decay_t<A>;
  return Create<T>([&event](const Observer<T>& observer) {
    return event.Subscribe([observer](const T& value) { observer.OnNext(value); });
  });
}

// Runs `work` on a pool thread for each subscriber, and gives its result or exception on the main
// thread. `work` must own all it touches.
template <class F>
auto OnWorker(F work) {
  using Result = decltype(work());
  using T = std::conditional_t<std::is_void_v<Result>, Unit, Result>;
  return Create<T>([work = std::move(work)](const Observer<T>& observer) {
    const auto outcome = std::make_shared<Observable<T>>();
    const auto run = [work, outcome]() mutable {
      try {
        if constexpr (std::is_void_v<Result>) {
          work();
          *outcome = Return();
        } else {
          *outcome = Return(work());
        }
      } catch (...) {
        *outcome = Throw<T>(StreamError::Current());
      }
    };
    // Weak, so that the job, which a worker may be the last to hold, keeps no subscriber.
    return RunOnWorker(run, [outcome, weak = std::weak_ptr(observer.Untyped())] {
      if (const rx::SinkPtr out = weak.lock()) outcome->Untyped().Connect(out);
    });
  });
}

// Time. Seconds count from the next frame on. The repeating ones count their values from 0.

Observable<Unit> Timer(float seconds, const Scheduler& scheduler = {});
Observable<int> Timer(float firstSeconds, float periodSeconds, const Scheduler& scheduler = {});
Observable<int> Interval(float seconds, const Scheduler& scheduler = {});
Observable<Unit> TimerFrame(int frames);
Observable<Unit> NextFrame();
Observable<int> EveryUpdate();
Observable<int> EveryLateUpdate();
Observable<int> EveryPhysicsStep();

// What `read` returns: at once, and then in each frame in which it has changed.
template <class F>
auto ValueChanged(F read) {
  return EveryUpdate().StartWith(0).Select(std::move(read)).DistinctUntilChanged();
}

// Emits once `condition` holds; it is asked at once and then every frame.
Observable<Unit> When(std::function<bool()> condition);

// Joining. Each takes a list of observables of one type, or several as arguments.

template <class T>
Observable<T> Concat(const std::vector<Observable<T>>& sources) {
  return Observable<T>(rx::Concat(rx::CopyOf<T>, rx::Untyped(sources)));
}

template <class T, class... More>
Observable<T> Concat(const Observable<T>& first, const More&... more) {
  return Concat<T>(std::vector<Observable<T>>{first, more...});
}

template <class T>
Observable<T> Merge(const std::vector<Observable<T>>& sources) {
  return Observable<T>(rx::Merge(rx::CopyOf<T>, rx::Untyped(sources)));
}

template <class T, class... More>
Observable<T> Merge(const Observable<T>& first, const More&... more) {
  return Merge<T>(std::vector<Observable<T>>{first, more...});
}

// Follows whichever signals first and drops the others.
template <class T, class... More>
Observable<T> Race(const Observable<T>& first, const More&... more) {
  return Observable<T>(
      rx::Race(rx::CopyOf<T>, {first.Untyped(), Observable<T>(more).Untyped()...}));
}

// The first value of each, then the second of each, and so on.
template <class T>
Observable<std::vector<T>> Zip(const std::vector<Observable<T>>& sources) {
  return rx::RowsAsLists<T>(rx::Zip(rx::Untyped(sources)));
}

template <class... Ts>
Observable<std::tuple<Ts...>> Zip(const Observable<Ts>&... sources) {
  return rx::RowsAsTuples<Ts...>(rx::Zip({sources.Untyped()...}));
}

// The latest value of each whenever one emits, once all have.
template <class T>
Observable<std::vector<T>> CombineLatest(const std::vector<Observable<T>>& sources) {
  return rx::RowsAsLists<T>(rx::CombineLatest(rx::Untyped(sources)));
}

template <class... Ts>
Observable<std::tuple<Ts...>> CombineLatest(const Observable<Ts>&... sources) {
  return rx::RowsAsTuples<Ts...>(rx::CombineLatest({sources.Untyped()...}));
}

// The last value of each, when all have completed; at once for none.
template <class T>
Observable<std::vector<T>> WhenAll(const std::vector<Observable<T>>& sources) {
  return rx::RowsAsLists<T>(rx::WhenAll(rx::Untyped(sources)));
}

template <class... Ts>
Observable<std::tuple<Ts...>> WhenAll(const Observable<Ts>&... sources) {
  return rx::RowsAsTuples<Ts...>(rx::WhenAll({sources.Untyped()...}));
}

// WhenAll without the values.
template <class T>
Observable<Unit> WhenAllDone(const std::vector<Observable<T>>& sources) {
  return Observable<Unit>(rx::AsUnit(rx::WhenAll(rx::Untyped(sources))));
}

template <class... Ts>
Observable<Unit> WhenAllDone(const Observable<Ts>&... sources) {
  return Observable<Unit>(rx::AsUnit(rx::WhenAll({sources.Untyped()...})));
}

}  // namespace Observe
}  // namespace varnex

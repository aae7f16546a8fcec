#pragma once

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>

#include "engine/reactive/await.h"
#include "engine/reactive/observer.h"
#include "engine/reactive/operators.h"
#include "engine/reactive/scheduler.h"

namespace varnex {

// Holds subscriptions that belong to no object. Their handlers must own all that they use.
Owner* ProcessOwner();

// A value and the one before it.
template <class T>
struct Change {
  T previous;
  T current;
};

// Values over time, ended by completion or an error. Nothing happens until it is subscribed, and
// what is ready then arrives inside that call. Main thread only.
//
//   LoadUser(id).Select([](const Ptr<User>& user) { return user->name; })
//       .Subscribe(this, [this](const std::string& name) { Show(name); }, [this] { ShowRetry(); });
//
//   Ptr<User> user = co_await LoadUser(id);  // in a routine: the last value, or throws the error
//
// Any callback may leave out its argument. What an operator's callback throws becomes the error;
// what a subscriber throws, and an error without a handler, is logged. Sources are in observe.h.
template <class T = Unit>
class Observable {
 public:
  using Element = T;
  using OnNext = rx::Callback<T>;
  using OnError = rx::Callback<StreamError>;
  using Test = rx::Callback<T, bool>;

  // Unset: it reads as false, and completes at once.
  Observable() = default;
  explicit Observable(const rx::Stream& stream) : m_stream(stream) {}
  explicit operator bool() const { return m_stream.IsSet(); }
  const rx::Stream& Untyped() const { return m_stream; }

  Subscription Subscribe(OnNext onNext = {}, OnError onError = {},
                         rx::Action onCompleted = {}) const {
    return m_stream.Subscribe({onNext.untyped, rx::ErrorHandler(onError), onCompleted});
  }
  // Lasts until the owner is destroyed, also while it is hidden.
  template <rx::OwnerPointer O>
  void Subscribe(const O& owner, OnNext onNext = {}, OnError onError = {},
                 rx::Action onCompleted = {}) const {
    m_stream.Subscribe(rx::Present(owner),
                       {onNext.untyped, rx::ErrorHandler(onError), onCompleted});
  }
  // Passes every signal on to the observer.
  void Subscribe(const Observer<T>& observer) const { m_stream.Feed(observer.Untyped()); }

  // A routine goes on when it has ended. One of Unit may end without a value.
  rx::ValueWait<T> operator co_await() const { return rx::ValueWait<T>(m_stream); }

  // Changing values.

  template <class F>
  auto Select(F select) const {
    using U = rx::ResultOf<F, T>;
    return Transform<U>([select = std::move(select)](rx::Value value, rx::Sink& out) mutable {
      const U result = rx::Call(select, rx::As<T>(value));
      out.Next(&result);
    });
  }
  Observable<Unit> AsUnit() const { return Observable<Unit>(rx::AsUnit(m_stream)); }

  // Subscribes to the observable that each value leads to, and merges them all.
  template <class F>
  auto SelectMany(F select) const {
    return Flatten(rx::SelectMany, std::move(select));
  }
  template <class U>
  Observable<U> SelectMany(const Observable<U>& next) const {
    return SelectMany([next] { return next; });
  }
  // The same, but each new one replaces the one before.
  template <class F>
  auto SelectLatest(F select) const {
    return Flatten(rx::SelectLatest, std::move(select));
  }
  // Goes on with the last value, once this one has completed.
  template <class F>
  auto ContinueWith(F select) const {
    return Wrap(rx::TakeLast(m_stream)).SelectMany(std::move(select));
  }

  // The running result of `fold(sum, value)`.
  template <class U, class F>
  Observable<U> Scan(U seed, F fold) const {
    return Select([sum = std::move(seed), fold = std::move(fold)](const T& value) mutable {
      return sum = fold(sum, value);
    });
  }
  Observable<Change<T>> Pairwise() const {
    return Transform<Change<T>>([last = std::optional<T>()](rx::Value v, rx::Sink& out) mutable {
      if (const std::optional<T> previous = std::exchange(last, rx::As<T>(v))) {
        const Change<T> change{*previous, *last};
        out.Next(&change);
      }
    });
  }
  // All the values as one, at completion.
  auto ToList() const {
    using List = std::vector<T>;
    return Observable<List>({rx::CopyOf<List>, [source = m_stream](const rx::SinkPtr& out) {
                               const auto list = std::make_shared<List>();
                               const auto add = [=](rx::Value v) { list->push_back(rx::As<T>(v)); };
                               const auto finish = [=] { out->Finish(list.get()); };
                               source.Feed(out, {.next = add, .completed = finish});
                             }});
  }

  // Choosing values. First and Last fail with EmptyStreamError when there is none.

  Observable Where(Test test) const { return Wrap(rx::Where(m_stream, test.untyped)); }
  Observable First() const { return Take(1).FailIfEmpty(); }
  Observable First(Test test) const { return Where(test).First(); }
  Observable FirstOrDefault() const { return Take(1).DefaultIfEmpty(); }
  Observable Last() const { return Wrap(rx::TakeLast(m_stream)).FailIfEmpty(); }
  Observable LastOrDefault() const { return Wrap(rx::TakeLast(m_stream)).DefaultIfEmpty(); }
  Observable DefaultIfEmpty(const T& value = T()) const {
    return Wrap(rx::SwitchIfEmpty(m_stream, rx::Return(rx::CopyOf<T>, &value)));
  }
  Observable Take(int count) const { return Wrap(rx::Take(m_stream, count)); }
  Observable TakeWhile(Test test) const { return Wrap(rx::TakeWhile(m_stream, test.untyped)); }
  template <class U>
  Observable TakeUntil(const Observable<U>& stop) const {
    return Wrap(rx::TakeUntil(m_stream, stop.Untyped()));
  }
  Observable Skip(int count) const { return Wrap(rx::Skip(m_stream, count)); }
  Observable SkipWhile(Test test) const { return Wrap(rx::SkipWhile(m_stream, test.untyped)); }
  template <class U>
  Observable SkipUntil(const Observable<U>& start) const {
    return Wrap(rx::SkipUntil(m_stream, start.Untyped()));
  }
  // Drops every value that has come before.
  Observable Distinct() const {
    return Where([seen = std::vector<T>()](const T& value) mutable {
      if (std::find(seen.begin(), seen.end(), value) != seen.end()) return false;
      seen.push_back(value);
      return true;
    });
  }
  // Drops a value that equals the one just before.
  Observable DistinctUntilChanged() const {
    return Where([last = std::optional<T>()](const T& value) mutable {
      return std::exchange(last, std::optional<T>(value)) != std::optional<T>(value);
    });
  }

  // Joining. Observe has the forms for more than two.

  Observable Concat(const Observable& next) const {
    return Wrap(rx::Concat(rx::CopyOf<T>, {m_stream, next.m_stream}));
  }
  Observable Merge(const Observable& other) const {
    return Wrap(rx::Merge(rx::CopyOf<T>, {m_stream, other.m_stream}));
  }
  Observable StartWith(const T& value) const {
    return Wrap(rx::Return(rx::CopyOf<T>, &value)).Concat(*this);
  }
  // Subscribes again whenever it completes.
  Observable Repeat() const { return Wrap(rx::Repeat(m_stream)); }
  // One run of this observable serves all who are subscribed at the time.
  Observable Share() const { return Wrap(rx::Share(m_stream)); }
  // Starts it now, and gives its last value or its error to every subscriber, however late.
  Observable ShareLast(Owner* owner) const { return Wrap(rx::ShareLast(m_stream, *owner)); }

  // Errors.

  // Goes on with the observable that `replace` returns for an error of class E; others pass.
  template <class E = StreamError, class F>
  Observable Catch(F replace) const {
    return Wrap(rx::Catch(m_stream, [replace = std::move(replace)](const StreamError& e) mutable {
      const E* match = Match<E>(e);
      if (!match) return rx::Throw(rx::CopyOf<T>, e);
      const Observable next = rx::Call(replace, *match);
      return next.m_stream;
    }));
  }
  // Completes in place of an error of class E, after telling `onError`.
  template <class E = StreamError>
  Observable CatchIgnore(std::type_identity_t<rx::Callback<E>> onError = {}) const {
    return Catch<E>([tell = onError.untyped](const E& error) {
      if (tell) tell(&error);
      return Observable();
    });
  }
  // `attempts` counts the first one too. `onError` hears every failure.
  Observable Retry(int attempts = INT_MAX, float delaySeconds = 0.0f, OnError onError = {},
                   const Scheduler& scheduler = {}) const {
    const rx::Stream pause = delaySeconds > 0.0f ? rx::AfterSeconds(delaySeconds, scheduler)
                                                 : rx::Return(rx::CopyOf<Unit>, &kUnit);
    return Wrap(rx::Retry(m_stream, attempts, pause, rx::ErrorHandler(onError)));
  }
  // After an error, subscribes again at the first value of the observable that `signal` returns
  // for it. If that one fails or completes instead, so does the result.
  template <class F>
  Observable RetryWhen(F signal) const {
    return Wrap(
        rx::RetryWhen(m_stream, [signal = std::move(signal)](const StreamError& e, int) mutable {
          return rx::Stream(rx::Call(signal, e).Untyped());
        }));
  }

  // Taps run before the signal goes on, but for Finally, which runs last, however it ends.

  Observable Do(OnNext tap) const { return Wrap(rx::Tap(m_stream, {.next = tap.untyped})); }
  Observable DoOnError(OnError tap) const {
    return Wrap(rx::Tap(m_stream, {.error = rx::ErrorHandler(tap)}));
  }
  Observable DoOnCompleted(rx::Action tap) const {
    return Wrap(rx::Tap(m_stream, {.completed = std::move(tap)}));
  }
  Observable DoOnTerminate(const rx::Action& tap) const {
    return DoOnError(tap).DoOnCompleted(tap);
  }
  Observable DoOnSubscribe(rx::Action tap) const {
    return Wrap(rx::Defer(rx::CopyOf<T>, [tap = std::move(tap), source = m_stream] {
      tap();
      return source;
    }));
  }
  // Runs when the subscriber leaves before the end.
  Observable DoOnCancel(rx::Action tap) const {
    return Wrap(rx::OnCancel(m_stream, std::move(tap)));
  }
  Observable Finally(rx::Action tap) const { return Wrap(rx::Finally(m_stream, std::move(tap))); }

  // Time.

  Observable Delay(float seconds, const Scheduler& scheduler = {}) const {
    return Wrap(rx::Delay(m_stream, rx::AfterSeconds(seconds, scheduler)));
  }
  Observable DelayFrame(int frames) const {
    return Wrap(rx::Delay(m_stream, rx::AfterFrames(frames)));
  }
  // Hands each value on when the main thread next takes up posted work.
  Observable ObserveOnMainThread() const { return Wrap(rx::Delay(m_stream, rx::Posted())); }
  // Fails with TimeoutError when the next signal takes longer than this.
  Observable Timeout(float seconds, const Scheduler& scheduler = {}) const {
    return Wrap(rx::Timeout(m_stream, rx::AfterSeconds(seconds, scheduler)));
  }
  // The latest value, once none has come for this long.
  Observable Throttle(float seconds, const Scheduler& scheduler = {}) const {
    return Wrap(rx::Throttle(m_stream, rx::AfterSeconds(seconds, scheduler)));
  }
  Observable ThrottleFrame(int frames) const {
    return Wrap(rx::Throttle(m_stream, rx::AfterFrames(frames)));
  }
  // A value at once, then none for this long.
  Observable ThrottleFirst(float seconds, const Scheduler& scheduler = {}) const {
    return Wrap(rx::ThrottleFirst(m_stream, rx::AfterSeconds(seconds, scheduler)));
  }
  Observable ThrottleFirstFrame(int frames) const {
    return Wrap(rx::ThrottleFirst(m_stream, rx::AfterFrames(frames)));
  }

 private:
  static Observable Wrap(const rx::Stream& stream) { return Observable(stream); }

  template <class E>
  static const E* Match(const StreamError& error) {
    if constexpr (std::is_same_v<E, StreamError>) {
      return &error;
    } else {
      return error.As<E>();
    }
  }

  template <class U>
  Observable<U> Transform(rx::Transformer transformer) const {
    return Observable<U>(rx::Transform(m_stream, rx::CopyOf<U>, std::move(transformer)));
  }

  template <class F>
  auto Flatten(decltype(rx::SelectMany)* flatten, F select) const {
    using U = typename rx::ResultOf<F, T>::Element;
    return Observable<U>(
        flatten(m_stream, rx::CopyOf<U>, [select = std::move(select)](rx::Value value) mutable {
          return rx::Stream(rx::Call(select, rx::As<T>(value)).Untyped());
        }));
  }

  Observable FailIfEmpty() const {
    return Wrap(rx::SwitchIfEmpty(m_stream, rx::Throw(rx::CopyOf<T>, EmptyStreamError())));
  }

  rx::Stream m_stream;
};

}  // namespace varnex

#pragma once

#include <type_traits>

#include "engine/reactive/stream.h"
#include "engine/reactive/unit.h"

namespace varnex {

// The feeding end of one subscription. Copies are the same end. Signals sent after the end, or
// after the subscriber has left, are dropped.
template <class T = Unit>
class Observer {
 public:
  explicit Observer(rx::SinkPtr sink) : m_sink(std::move(sink)) {}

  void OnNext(const T& value) const { m_sink->Next(&value); }
  void OnError(const StreamError& error) const { m_sink->Fail(error); }
  void OnCompleted() const { m_sink->Complete(); }
  // OnNext, then OnCompleted.
  void Finish(const T& value = T()) const { m_sink->Finish(&value); }

  bool IsStopped() const { return m_sink->IsStopped(); }
  // Owns things for as long as the subscription lasts.
  Owner* Lifetime() const { return m_sink.get(); }
  const rx::SinkPtr& Untyped() const { return m_sink; }

 private:
  rx::SinkPtr m_sink;
};

namespace rx {

template <class T>
const T& As(Value value) {
  return *static_cast<const T*>(value);
}

// Every callback may take the value or leave it out.
template <class F, class T>
decltype(auto) Call(F& callback, const T& value) {
  if constexpr (std::is_invocable_v<F&, const T&>) {
    return callback(value);
  } else {
    return callback();
  }
}

template <class F, class T>
using ResultOf = std::decay_t<decltype(Call(std::declval<F&>(), std::declval<const T&>()))>;

template <class F, class T>
concept CallbackFor = std::is_invocable_v<F&, const T&> || std::is_invocable_v<F&>;

template <class F>
bool IsEmptyFunction(const F& callback) {
  if constexpr (requires { callback.target_type(); }) {
    return !callback;
  } else {
    return false;
  }
}

// A parameter that accepts any callback for a T, or nothing.
template <class T, class Result = void>
struct Callback {
  Callback(std::nullptr_t = nullptr) {}

  template <CallbackFor<T> F>
  Callback(F callback) {
    if (IsEmptyFunction(callback)) return;
    untyped = [callback = std::move(callback)](Value value) mutable {
      return static_cast<Result>(Call(callback, As<T>(value)));
    };
  }

  std::function<Result(Value)> untyped;
};

// Deduced, so that a leading `{}` or nullptr means "no value handler" and never "no owner".
template <class O>
concept OwnerPointer = std::is_convertible_v<const O&, Owner*> && !std::is_null_pointer_v<O>;

// Throws for an absent owner.
Owner& Present(Owner* owner);

std::function<void(const StreamError&)> ErrorHandler(Callback<StreamError> onError);

}  // namespace rx
}  // namespace varnex

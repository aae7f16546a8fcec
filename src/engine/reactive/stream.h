#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/subscription.h"
#include "engine/reactive/stream_error.h"

// The untyped core under Observable<T>. Values travel as pointers, so that every operator is
// compiled once and not once per element type. Game code includes observable.h instead.
namespace varnex::rx {

// A value, valid for the length of the call it is passed to.
using Value = const void*;
// A copy of a value that an operator keeps.
using Box = std::shared_ptr<const void>;
using Copier = Box (*)(Value);

using Action = std::function<void()>;
using ValueHandler = std::function<void(Value)>;
using Predicate = std::function<bool(Value)>;

// What to do with each signal. One that is left empty passes the signal on.
struct Handlers {
  ValueHandler next;
  std::function<void(const StreamError&)> error;
  Action completed;
};

class Sink;
using SinkPtr = std::shared_ptr<Sink>;

// One link of a subscribed chain. It takes signals until the first error or completion, owns
// whatever feeds it, and lets go of its handlers when it ends.
class Sink final : public Disposable, public Owner, public std::enable_shared_from_this<Sink> {
 public:
  // What a handler throws fails `downstream`; at the end of a chain it is logged.
  Sink(Handlers handlers, SinkPtr downstream);

  void Next(Value value);
  void Fail(const StreamError& error);
  void Complete();
  // A last value, then completion; values that arrive while it is handled are dropped.
  void Finish(Value value);

  // Whether it will take no more signals.
  bool IsStopped() const { return m_stopped || IsDisposed(); }
  bool WasCancelled() const { return IsDisposed() && !m_stopped; }

 private:
  void OnDispose() override;
  template <class Call>
  void Deliver(Call call);
  void DeliverValue(Value value);
  void DeliverCompletion();
  void ReleaseWhenIdle();

  Handlers m_handlers;
  SinkPtr m_downstream;
  int m_callDepth = 0;
  bool m_stopped = false;
};

// A recipe for feeding a sink. Copies share it; a default one completes at once.
class Stream {
 public:
  using Source = std::function<void(const SinkPtr&)>;

  Stream();
  Stream(Copier copier, Source source);
  Stream(const Stream& other);
  Stream& operator=(const Stream& other);
  ~Stream();

  bool IsSet() const { return m_recipe != nullptr; }
  Copier GetCopier() const;
  Box Copy(Value value) const;

  // Subscribes the end of a chain.
  Subscription Subscribe(Handlers handlers) const;
  void Subscribe(Owner& owner, Handlers handlers) const;
  // Subscribes a link that feeds `out` and ends with it.
  SinkPtr Feed(const SinkPtr& out, Handlers handlers = {}) const;
  // Starts feeding a sink that somebody already holds a subscription to.
  void Connect(const SinkPtr& sink) const;

 private:
  struct Recipe;
  std::shared_ptr<const Recipe> m_recipe;
};

template <class T>
Box CopyOf(Value value) {
  return Box(new T(*static_cast<const T*>(value)));
}

}  // namespace varnex::rx

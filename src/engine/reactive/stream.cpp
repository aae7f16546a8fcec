/*
 * Passes signals down a chain of sinks and starts the sources that feed them. Subscribe and Feed
 * wrap handlers in a sink and give it a holder before Connect runs the source, which may emit at
 * once. Signals go through Deliver, which runs the sink's own handler or the next link, and frees
 * the handlers once the sink is disposed and idle.
 */
#include "engine/reactive/stream.h"

#include <utility>

#include "engine/base/log.h"

namespace varnex::rx {

Sink::Sink(Handlers handlers, SinkPtr downstream)
    : m_handlers(std::move(handlers)), m_downstream(std::move(downstream)) {}

template <class Call>
void Sink::Deliver(Call call) {
  // A handler may dispose this very sink. While the depth is above zero the running handler is
  // kept, and the release waits until the outermost call returns.
  ++m_callDepth;
  try {
    call();
  } catch (...) {
    if (m_downstream && !m_downstream->IsStopped()) {
      m_downstream->Fail(StreamError::Current());
    } else {
      LogCurrentException("subscriber");
    }
  }
  --m_callDepth;
  ReleaseWhenIdle();
}

void Sink::Next(Value value) {
  if (IsStopped()) return;
  // Keeps the sink alive if the handler drops the last other reference to it.
  const SinkPtr self = shared_from_this();
  DeliverValue(value);
}

void Sink::Fail(const StreamError& error) {
  if (IsStopped()) return;
  const SinkPtr self = shared_from_this();
  // Set before delivery, so that a signal raised inside the handler is ignored and the sink ends
  // only once.
  m_stopped = true;
  Deliver([&] {
    if (m_handlers.error) {
      m_handlers.error(error);
    } else if (m_downstream) {
      m_downstream->Fail(error);
    } else {
      error.LogUnhandled();
    }
  });
  Dispose();
}

void Sink::Complete() {
  if (IsStopped()) return;
  const SinkPtr self = shared_from_this();
  m_stopped = true;
  DeliverCompletion();
}

void Sink::Finish(Value value) {
  if (IsStopped()) return;
  const SinkPtr self = shared_from_this();
  m_stopped = true;
  DeliverValue(value);
  // IsStopped is true by now in either case; only disposal tells that the sink was let go while
  // the value was handled, and then no completion follows.
  if (!IsDisposed()) DeliverCompletion();
}

void Sink::DeliverValue(Value value) {
  Deliver([&] {
    if (m_handlers.next) {
      m_handlers.next(value);
    } else if (m_downstream) {
      m_downstream->Next(value);
    }
  });
}

void Sink::DeliverCompletion() {
  Deliver([this] {
    if (m_handlers.completed) {
      m_handlers.completed();
    } else if (m_downstream) {
      m_downstream->Complete();
    }
  });
  Dispose();
}

void Sink::OnDispose() {
  const SinkPtr self = shared_from_this();
  CloseOwnership();
  ReleaseWhenIdle();
}

// Handlers hold the next link, which owns this one: letting go of them breaks the cycle.
void Sink::ReleaseWhenIdle() {
  if (!IsDisposed() || m_callDepth > 0) return;
  // Moved into locals so that the members are already empty when the destructors run, which may
  // lead back to this sink.
  const Handlers handlers = std::exchange(m_handlers, {});
  const SinkPtr downstream = std::exchange(m_downstream, nullptr);
}

struct Stream::Recipe {
  Copier copier;
  Source source;
};

Stream::Stream() = default;
Stream::Stream(Copier copier, Source source)
    : m_recipe(std::make_shared<Recipe>(Recipe{copier, std::move(source)})) {}
Stream::Stream(const Stream& other) = default;
Stream& Stream::operator=(const Stream& other) = default;
Stream::~Stream() = default;

Copier Stream::GetCopier() const { return m_recipe ? m_recipe->copier : nullptr; }

Box Stream::Copy(Value value) const { return m_recipe->copier(value); }

Subscription Stream::Subscribe(Handlers handlers) const {
  const auto sink = std::make_shared<Sink>(std::move(handlers), nullptr);
  Subscription subscription(sink);
  Connect(sink);
  return subscription;
}

// The owner takes hold first, because a value that is ready may well destroy it.
void Stream::Subscribe(Owner& owner, Handlers handlers) const {
  const auto sink = std::make_shared<Sink>(std::move(handlers), nullptr);
  owner.Own(Subscription(sink));
  Connect(sink);
}

SinkPtr Stream::Feed(const SinkPtr& out, Handlers handlers) const {
  auto sink = std::make_shared<Sink>(std::move(handlers), out);
  out->Own(Subscription(sink));
  Connect(sink);
  return sink;
}

void Stream::Connect(const SinkPtr& sink) const {
  if (sink->IsStopped()) return;
  // A copy, since a handler may overwrite or destroy this stream.
  const auto recipe = m_recipe;
  if (!recipe) return sink->Complete();
  try {
    recipe->source(sink);
  } catch (...) {
    // An ended sink ignores Fail, so without this log the exception would vanish.
    if (sink->IsStopped()) LogCurrentException("observable");
    sink->Fail(StreamError::Current());
  }
}

}  // namespace varnex::rx

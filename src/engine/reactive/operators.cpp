/*
 * Builds sources and single-stream operators as streams whose connect function runs for each
 * subscriber and wires the source to that subscriber's sink. A handler given to Feed takes over
 * its signal, while a signal without a handler goes straight on to the sink. Values travel as
 * untyped pointers, so an operator that needs one after the call keeps a boxed copy. State made
 * inside a connect function belongs to one subscriber; Share and ShareLast instead route one run
 * of the source through a subject.
 */
#include "engine/reactive/operators.h"

#include "engine/reactive/subject_core.h"
#include "engine/reactive/unit.h"

namespace varnex::rx {

Stream Return(Copier copier, Value value) {
  // The value is boxed once, when the stream is built, and all subscribers are handed the contents
  // of that same box.
  return {copier, [box = copier(value)](const SinkPtr& out) { out->Finish(box.get()); }};
}

Stream Throw(Copier copier, const StreamError& error) {
  return {copier, [error](const SinkPtr& out) { out->Fail(error); }};
}

Stream Never(Copier copier) {
  return {copier, [](const SinkPtr&) {}};
}

Stream Defer(Copier copier, std::function<Stream()> make) {
  // State created inside make is separate for each subscriber, because make runs at connection and
  // not when the stream is built.
  return {copier, [make = std::move(make)](const SinkPtr& out) { make().Connect(out); }};
}

Stream Transform(const Stream& source, Copier copier, Transformer transformer) {
  return {copier, [source, transformer = std::move(transformer)](const SinkPtr& out) {
            // The handler holds its own copy of the transformer, so a mutable counter such as the
            // one in Take starts afresh for each subscriber.
            source.Feed(out, {.next = [transformer, out](Value v) { transformer(v, *out); }});
          }};
}

Stream AsUnit(const Stream& source) {
  return Transform(source, CopyOf<Unit>, [](Value, Sink& out) { out.Next(&kUnit); });
}

Stream Where(const Stream& source, Predicate test) {
  return Transform(source, source.GetCopier(), [test = std::move(test)](Value value, Sink& out) {
    if (test(value)) out.Next(value);
  });
}

Stream Take(const Stream& source, int count) {
  // Without this test a count of 0 would still let one value out, because the counter is lowered
  // before it is compared.
  if (count <= 0) return {};
  return Transform(source, source.GetCopier(), [count](Value value, Sink& out) mutable {
    // With a count of 3, the first two values leave 2 and 1 and pass; the third leaves 0 and goes
    // out together with the completion.
    if (--count > 0) {
      out.Next(value);
    } else {
      out.Finish(value);
    }
  });
}

Stream TakeWhile(const Stream& source, Predicate test) {
  return Transform(source, source.GetCopier(), [test = std::move(test)](Value value, Sink& out) {
    if (test(value)) {
      out.Next(value);
    } else {
      out.Complete();
    }
  });
}

Stream Skip(const Stream& source, int count) {
  return SkipWhile(source, [count](Value) mutable { return count-- > 0; });
}

Stream SkipWhile(const Stream& source, Predicate test) {
  return Where(source, [test = std::move(test), skipping = true](Value value) mutable {
    // Once the test has failed it is not called again. Skip with a count of 2 answers true, true,
    // false, and its counter is then left alone.
    skipping = skipping && test(value);
    return !skipping;
  });
}

Stream TakeLast(const Stream& source) {
  return {source.GetCopier(), [source](const SinkPtr& out) {
            const auto last = std::make_shared<Box>();
            const auto keep = [=](Value value) { *last = source.Copy(value); };
            // A source that completes without a value leaves the box null, so only the completion
            // is sent.
            const auto finish = [=] { *last ? out->Finish(last->get()) : out->Complete(); };
            source.Feed(out, {.next = keep, .completed = finish});
          }};
}

Stream SwitchIfEmpty(const Stream& source, const Stream& fallback) {
  return {fallback.GetCopier(), [source, fallback](const SinkPtr& out) {
            const auto empty = std::make_shared<bool>(true);
            const auto pass = [=](Value value) {
              *empty = false;
              out->Next(value);
            };
            // Only a completion leads to the fallback; an error before the first value goes to the
            // sink as it is.
            const auto finish = [=] { *empty ? fallback.Connect(out) : out->Complete(); };
            source.Feed(out, {.next = pass, .completed = finish});
          }};
}

Stream Tap(const Stream& source, Handlers taps) {
  return {source.GetCopier(), [source, taps = std::move(taps)](const SinkPtr& out) {
            const auto next = [tap = taps.next, out](Value value) {
              if (tap) tap(value);
              out->Next(value);
            };
            const auto error = [tap = taps.error, out](const StreamError& failure) {
              if (tap) tap(failure);
              out->Fail(failure);
            };
            const auto completed = [tap = taps.completed, out] {
              if (tap) tap();
              out->Complete();
            };
            source.Feed(out, {next, error, completed});
          }};
}

Stream OnCancel(const Stream& source, Action action) {
  return {source.GetCopier(), [source, action = std::move(action)](const SinkPtr& out) {
            source.Connect(out);
            out->Own(Subscription([action, out] {
              // The sink lets go of what it owns on completion and failure too, so the cause is
              // checked at that moment.
              if (out->WasCancelled()) action();
            }));
          }};
}

Stream Finally(const Stream& source, Action action) {
  return {source.GetCopier(), [source, action = std::move(action)](const SinkPtr& out) {
            source.Connect(out);
            out->Own(Subscription(action));
          }};
}

Stream Share(const Stream& source) {
  // One run of the source. Its subscribers keep it; the last to leave ends it.
  struct Run {
    std::shared_ptr<SubjectCore> subject;
    // Declared after the subject and so destroyed before it: the source is let go while the
    // subject it feeds still exists.
    Owner connection;
  };
  // Weak, so that the shared stream alone does not keep a run going.
  const auto current = std::make_shared<std::weak_ptr<Run>>();
  return {source.GetCopier(), [source, current](const SinkPtr& out) {
            std::shared_ptr<Run> run = current->lock();
            const bool isNew = !run || run->subject->HasEnded();
            if (isNew) {
              run = std::make_shared<Run>();
              run->subject = SubjectCore::Make(source.GetCopier(), SubjectCore::Replay::Nothing);
              *current = run;
            }
            // The empty action is there for its capture, which ties the run's life to this
            // subscriber.
            out->Own(Subscription([run] {}));
            run->subject->AsStream().Connect(out);
            // The source starts last, since the subject replays nothing and values sent during the
            // start would otherwise miss the first subscriber.
            if (isNew) source.Subscribe(run->connection, run->subject->AsHandlers());
          }};
}

Stream ShareLast(const Stream& source, Owner& owner) {
  const auto subject = SubjectCore::Make(source.GetCopier(), SubjectCore::Replay::Result);
  // The source starts here, before anyone subscribes, and its run is bound to the owner rather
  // than to the subscribers.
  source.Subscribe(owner, subject->AsHandlers());
  return subject->AsStream();
}

}  // namespace varnex::rx

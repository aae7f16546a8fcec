#pragma once

#include "engine/reactive/stream.h"

// The operators on untyped streams. Observable<T> documents them.
namespace varnex::rx {

using Selector = std::function<Stream(Value)>;
using ErrorSelector = std::function<Stream(const StreamError&)>;
// Called for each value; emits what it likes. Each subscription works on its own copy.
using Transformer = std::function<void(Value, Sink& out)>;

// Sources.
Stream Return(Copier copier, Value value);
Stream Throw(Copier copier, const StreamError& error);
Stream Never(Copier copier);
Stream Defer(Copier copier, std::function<Stream()> make);

// One stream.
Stream Transform(const Stream& source, Copier copier, Transformer transformer);
Stream AsUnit(const Stream& source);
Stream Where(const Stream& source, Predicate test);
Stream Take(const Stream& source, int count);
Stream TakeWhile(const Stream& source, Predicate test);
Stream Skip(const Stream& source, int count);
Stream SkipWhile(const Stream& source, Predicate test);

Stream TakeLast(const Stream& source);
Stream SwitchIfEmpty(const Stream& source, const Stream& fallback);
Stream Tap(const Stream& source, Handlers taps);
Stream OnCancel(const Stream& source, Action action);
Stream Finally(const Stream& source, Action action);
Stream Share(const Stream& source);
Stream ShareLast(const Stream& source, Owner& owner);

// One stream after another.
Stream Concat(Copier copier, std::vector<Stream> sources);
Stream Catch(const Stream& source, ErrorSelector replace);
// `signal` is given each error and the number of attempts made so far.
Stream RetryWhen(const Stream& source, std::function<Stream(const StreamError&, int)> signal);
Stream Retry(const Stream& source, int attempts, const Stream& pause,
             std::function<void(const StreamError&)> onError);
Stream Repeat(const Stream& source);

// Several streams at once. Zip, CombineLatest and WhenAll emit a std::vector<Box>.
Stream SelectMany(const Stream& source, Copier copier, Selector select);
Stream SelectLatest(const Stream& source, Copier copier, Selector select);
Stream Merge(Copier copier, std::vector<Stream> sources);
Stream Race(Copier copier, std::vector<Stream> sources);
Stream Zip(std::vector<Stream> sources);
Stream CombineLatest(std::vector<Stream> sources);
Stream WhenAll(const std::vector<Stream>& sources);
Stream TakeUntil(const Stream& source, const Stream& stop);
Stream SkipUntil(const Stream& source, const Stream& start);

// Time. A `pause` is a stream that emits once, when the time is up.
Stream Delay(const Stream& source, const Stream& pause);
Stream Timeout(const Stream& source, const Stream& pause);
Stream Throttle(const Stream& source, const Stream& pause);
Stream ThrottleFirst(const Stream& source, const Stream& pause);

}  // namespace varnex::rx

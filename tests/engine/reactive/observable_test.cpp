/*
 * Checks streams of values by writing their signals into a string and comparing it with the
 * expected text. A Trace subscribes as it is built and serves as the owner of that subscription,
 * so its scope decides how long it listens. Sources that are ready at once can be read from a
 * temporary Trace, while timed ones need frames stepped between the inputs and the checks. The
 * later tests cover subjects, reactive values, messages, coroutines, scene objects and worker
 * threads.
 */
#include <gtest/gtest.h>

#include "engine/base/time.h"
#include "engine/reactive/message_broker.h"
#include "engine/reactive/reactive_collection.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/scene_observables.h"
#include "engine/scene/component.h"
#include "support/base/logged_errors.h"
#include "support/engine/frames.h"

namespace varnex {
namespace {

using namespace Observe;

// Writes down the signals as "1 2 !message" or "1 2 |".
struct Trace : Owner {
  // A source with ready values has already filled the text when this constructor returns. The
  // handlers capture this object, so the subscription must not outlive it, which is why the Trace
  // passes itself as the owner.
  explicit Trace(const Observable<int>& source) {
    source.Subscribe(
        this, [this](int value) { text += fmt::format("{} ", value); },
        [this](const StreamError& error) { text += "!" + error.Message(); },
        [this] { text += "|"; });
  }
  std::string text;
};

Observable<int> Of(std::vector<int> values) { return FromList(std::move(values)); }
Observable<int> Boom() { return Throw<int>(std::runtime_error("boom")); }
// Puts a pair into one number, so (2, 4) reads as 24. A missing value shows as 0, as in the
// WhenAll case: the last value 2 beside an empty stream gives 20.
int Digits(const std::tuple<int, int>& pair) { return get<0>(pair) * 10 + get<1>(pair); }

TEST(Observable, OperatorsOnReadyValues) {
  const auto odd = [](int value) { return value % 2 == 1; };
  // Where order matters: CombineLatest runs through its first source before the second starts, so
  // it pairs 2 with 4 and 5 and never shows 1. Retry(3) means three attempts in all, not three
  // more. The case with 100'000 attempts would exhaust the stack if each one started inside the
  // failure of the one before.
  const std::pair<Observable<int>, const char*> cases[] = {
      {Of({1, 2, 3}).Where(odd).Select([](int v) { return v * 2; }), "2 6 |"},
      {Of({1, 2}).SelectMany([](int v) { return Of({v, -v}); }), "1 -1 2 -2 |"},
      {Of({1, 2, 3, 4}).Skip(1).Take(2), "2 3 |"},
      {Of({1, 2, 3}).SkipWhile(odd), "2 3 |"},
      {Of({1, 2, 3}).TakeWhile(odd), "1 |"},
      {Of({1, 1, 2, 1}).Distinct(), "1 2 |"},
      {Of({1, 1, 2, 1}).DistinctUntilChanged(), "1 2 1 |"},
      {Of({1, 2}).Last().StartWith(9), "9 2 |"},
      {Of({2}).First(odd), "!The observable completed without a value."},
      {Observable<int>().LastOrDefault(), "0 |"},
      {Of({1, 2, 3}).Scan(0, std::plus()), "1 3 6 |"},
      {Of({4, 5}).ToList().Select([](const auto& all) { return all.back(); }), "5 |"},
      {Concat(Of({1}), Boom(), Of({2})), "1 !boom"},
      {Merge(Of({1}), Never<int>(), Of({2})), "1 2 "},
      {Race(Never<int>(), Of({1, 2}), Of({3})), "1 2 |"},
      {Zip(Of({1, 2, 3}), Of({4, 5})).Select(Digits), "14 25 |"},
      {CombineLatest(Of({1, 2}), Of({4, 5})).Select(Digits), "24 25 |"},
      {WhenAll(Of({1, 2}), Empty<int>()).Select(Digits), "20 |"},
      {WhenAllDone(std::vector<Observable<int>>()).Select([] { return 1; }), "1 |"},
      {Boom().Catch<TimeoutError>([] { return Of({1}); }), "!boom"},
      {Boom().Catch<std::runtime_error>([] { return Of({1}); }), "1 |"},
      {Of({1}).Concat(Boom()).Retry(3), "1 1 1 !boom"},
      {Boom().Retry(100'000), "!boom"},
      {Boom().RetryWhen([] { return Empty(); }), "|"},
      {Boom().RetryWhen([] { return Throw(std::logic_error("no")); }), "!no"},
      // The signal keeps its count from one attempt to the next.
      {Of({1})
           .Concat(Boom())
           .RetryWhen([failures = 0]() mutable {
             // Failures one and two ask for another attempt and the third throws, so the source
             // runs three times. Take(4) is not reached; it merely bounds the run in case the
             // count were to start over with each attempt. The second round expects the same text,
             // so a new subscription must count from zero again.
             return ++failures < 3 ? Return() : Throw(std::logic_error("third"));
           })
           .Take(4),
       "1 1 1 !third"},
      {Of({1}).Repeat().Take(3), "1 1 1 |"},
      {Of({1}).Select([]() -> int { throw std::runtime_error("thrown"); }), "!thrown"},
  };
  // Twice, since each subscription has its own state.
  for (int round = 0; round < 2; ++round) {
    for (const auto& [source, expected] : cases) EXPECT_EQ(Trace(source).text, expected);
  }
}

TEST(Observable, TimeOperators) {
  // Thirty frames make a second here. The inputs come at frame 0 (1), frame 15 (2) and frame 45
  // (3, with completion).
  const Subject<int> input;
  const Trace delayed(input.Delay(1));
  const Trace quiet(input.Throttle(1));
  const Trace first(input.ThrottleFirstFrame(20));
  const Trace limited(input.Timeout(0.9f));
  const Trace latest(input.SelectLatest([](int v) { return Return(v).DelayFrame(20); }));
  input.OnNext(1);
  StepFrames(15);
  input.OnNext(2);
  StepFrames(14);
  EXPECT_EQ(delayed.text, "");
  StepFrames(1);
  EXPECT_EQ(delayed.text, "1 ");
  StepFrames(15);
  input.Finish(3);
  EXPECT_EQ(delayed.text, "1 2 ");
  // The 2 replaces the 1 before its second is up and comes out at frame 45; completion then
  // releases the waiting 3 at once instead of dropping it.
  EXPECT_EQ(quiet.text, "2 3 |");
  // The 1 shuts the gate for 20 frames, so the 2 at frame 15 is lost and the 3 at frame 45 passes.
  EXPECT_EQ(first.text, "1 3 |");
  // 0.9 seconds are 27 frames. The 2 arrives in time, but nothing follows by frame 42, so the 3
  // comes too late.
  EXPECT_EQ(limited.text, "1 2 !The operation has timed out.");
  // The 2 cancels the pending 1 at frame 15 and comes out itself at frame 35. The 3 would need
  // until frame 65.
  EXPECT_EQ(latest.text, "2 ");
}

TEST(Observable, OnlyUnscaledTimersRunWhileTimeIsFrozen) {
  Time::SetScale(0);
  const Trace scaled(Interval(0.5f));
  const Trace unscaled(Interval(0.5f, Scheduler::Unscaled()));
  // 45 frames are 1.5 seconds, which is three ticks of the unscaled timer.
  StepFrames(45);
  EXPECT_EQ(scaled.text, "");
  EXPECT_EQ(unscaled.text, "0 1 2 ");
}

TEST(Observable, FinallyRunsLastAndCancellationReachesTheSource) {
  std::string log;
  const Subject<int> input;
  const auto watched = input.DoOnCancel([&] { log += "c"; }).Finally([&] { log += "f"; });
  watched.Subscribe().Dispose();
  EXPECT_FALSE(input.HasObservers());
  const Subscription held = watched.Subscribe([] {}, {}, [&] { log += "|"; });
  input.OnCompleted();
  // Cancelling gives "cf"; completing gives "|f", without the "c", since a stream that ended by
  // itself was not cancelled.
  EXPECT_EQ(log, "cf|f");
}

// A retry that overlapped its failed attempt would join whatever that attempt still held, and the
// attempt's end would then cancel it under the retry.
TEST(Observable, ARetryStartsOnceTheFailedAttemptHasLetGo) {
  int held = 0;
  std::string heldAtStart;
  std::vector<Subject<int>> attempts;
  const auto attempt = Defer([&] {
    // Notes how many attempts are still held before counting this one, so an overlap would write a
    // 1 instead of a 0.
    heldAtStart += std::to_string(held++);
    return attempts.emplace_back().AsObservable().Finally([&] { --held; });
  });
  const Trace retried(attempt.Retry(3));
  for (int failure = 0; failure < 3; ++failure) {
    attempts.back().OnError(std::runtime_error("later"));
  }
  EXPECT_EQ(heldAtStart, "000");
  EXPECT_EQ(held, 0);
  EXPECT_EQ(retried.text, "!later");
}

TEST(Observable, ShareRunsItsSourceOnceWhileAnyoneListens) {
  int runs = 0;
  const Subject<int> input;
  const auto shared = input.DoOnSubscribe([&] { ++runs; }).Share();
  {
    const Trace a(shared), b(shared);
    input.OnNext(1);
    EXPECT_EQ(a.text + b.text, "1 1 ");
  }
  EXPECT_FALSE(input.HasObservers());
  // The earlier 1 is not replayed to a newcomer. Subscribing after everyone has left starts the
  // source again, hence two runs.
  EXPECT_EQ(Trace(shared).text, "");
  EXPECT_EQ(runs, 2);
}

TEST(Subject, HandlersMaySubscribeLeaveThrowAndDestroy) {
  auto subject = std::make_unique<Subject<int>>();
  auto owner = std::make_unique<Owner>();
  std::optional<Trace> late;
  const Subscription thrower = subject->Subscribe([] { throw std::runtime_error("careless"); });
  // During one OnNext this handler adds a subscriber, ends its own owner and destroys the subject.
  // The owner's next handler must then stay silent, the last Trace must still get the 1, and the
  // late one must get nothing of a signal already under way.
  subject->Subscribe(owner.get(), [&] {
    late.emplace(*subject);
    owner.reset();
    subject.reset();
  });
  subject->Subscribe(owner.get(), [] { FAIL(); });
  const Trace last(*subject);
  subject->OnNext(1);
  EXPECT_EQ(last.text, "1 ");
  EXPECT_EQ(late->text, "");
  EXPECT_EQ(TakeLoggedErrors("careless"), 1);
}

TEST(Subject, LateSubscribersAndUnhandledErrors) {
  const Subject<int> plain, disposed;
  const ResultSubject<int> result;
  plain.Finish(1);
  disposed.Dispose();
  disposed.Finish(1);
  result.OnNext(1);
  result.Finish(2);
  EXPECT_EQ(Trace(plain).text, "|");
  EXPECT_EQ(Trace(disposed).text, "");
  // A ResultSubject holds back its values until it finishes and then gives the last one, even to
  // those who come afterwards. A plain subject gives latecomers just its end, and a disposed one
  // gives nothing.
  EXPECT_EQ(Trace(result).text, "2 |");
  Boom().Subscribe(ProcessOwner());
  EXPECT_EQ(TakeLoggedErrors("boom"), 1);
}

TEST(Reactive, PropertiesCollectionsAndMessagesReportChanges) {
  ReactiveProperty<int> level(1), unset{Unpublished()};
  ReactiveCollection<int> list;
  const Trace levels(level), firsts(unset), counts(list.ObserveCountChanged());
  const Trace messages(MessageBroker::Default().Receive<int>());
  for (const int value : {0, 0, 2}) {
    level.SetValue(value);
    unset.SetValue(value);
    list.Add(value);
  }
  list.Remove(2);
  MessageBroker::Default().Publish(5);
  MessageBroker::Default().Publish(6.0f);
  EXPECT_EQ(levels.text, "1 0 2 ");
  // The first 0 is reported because nothing had been published before it; the second is no change
  // and stays silent.
  EXPECT_EQ(firsts.text, "0 2 ");
  EXPECT_EQ(counts.text, "1 2 3 2 ");
  EXPECT_EQ(messages.text, "5 ");
}

// Awaiting a stream gives its last value once it completes, so the first line sends 2. The
// parameters are taken by value because the coroutine outlives the call that starts it, and
// references could dangle after a suspension. The error of the last await ends the routine and
// reaches the observer.
Routine AddUp(Observable<int> slow, Observer<int> out) {
  out.OnNext(co_await Of({1, 2}));
  out.OnNext(co_await slow);
  co_await Boom();
}

TEST(Observable, RoutinesAwaitAndFeedObservables) {
  const Subject<int> slow;
  const auto make = [slow](Observer<int> out) { return AddUp(slow, out); };
  // The routine sends 2 and waits for slow. The temporary Trace then goes away, which must cancel
  // the routine and release slow.
  EXPECT_EQ(Trace(FromRoutine<int>(make)).text, "2 ");
  EXPECT_FALSE(slow.HasObservers());

  const Trace later(FromRoutine<int>(make, FirstStep::NextPass));
  EXPECT_EQ(later.text, "");
  StepFrames();
  // The step before this one matters: it starts the routine and brings it to the point where it
  // waits for slow.
  slow.Finish(7);
  StepFrames();
  EXPECT_EQ(later.text, "2 7 !boom");
}

TEST(Observable, FollowsObjectsAndWorkers) {
  SceneObject& object = SceneObject::Create("Window");
  const Trace untilHidden(EveryUpdate().TakeUntil(Deactivated(object)));
  const Trace whileShown(EveryUpdateOf(object).Select([] { return 1; }));
  const Trace worked(OnWorker([] { return 6 * 7; }));
  const Trace failed(OnWorker([]() -> int { throw std::runtime_error("off thread"); }));
  StepFrames(2);
  object.SetActive(false);
  Destroy(&object);
  StepFrames(2);
  EXPECT_EQ(untilHidden.text, "0 1 |");
  EXPECT_EQ(whileShown.text, "1 1 |");
  EXPECT_EQ(worked.text + failed.text, "42 |!off thread");
}

}  // namespace
}  // namespace varnex

/*
 * Runs the core helpers on small inputs whose results can be worked out by hand: timers, the
 * thread pool, logging, text, numbers, curves, collections and messages. Much of it is plain calls
 * and comparisons, but the thread pool, the logger's level, the engine clock and the time zone are
 * process-wide, so the order of calls matters in those tests. The lazy sequences and the curve
 * paths hold their own position and are tested by walking them more than once or past their end.
 */
#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "core/async/lc_thread_pool.h"
#include "core/async/observable_extension.h"
#include "core/async/reactive_message.h"
#include "core/collections/hash_map.h"
#include "core/collections/list_extensions.h"
#include "core/collections/multi_dictionary.h"
#include "core/collections/sequence_extensions.h"
#include "core/diagnostics/lc_logger.h"
#include "core/lc_utility.h"
#include "core/math/ac_ease_float.h"
#include "core/math/lc_bezier.h"
#include "core/math/lc_interpolate.h"
#include "core/math/math_ex.h"
#include "core/math/min_max.h"
#include "core/text/lc_string_helper.h"
#include "core/text/sbt.h"
#include "core/time/ac_stopwatch.h"
#include "core/time/lc_timer.h"
#include "engine/base/data_node.h"
#include "engine/base/date_time.h"
#include "engine/base/random.h"
#include "engine/base/time.h"

namespace varnex {
namespace {

using testing::ElementsAre;

// A scale set while time runs is the child's total, parent included: 2 under a root at 0.5 needs a
// local scale of 4, and an update of 0.1 then adds 0.2.
TEST(LcTimer, ScalesMultiplyAndWaitWhileTimeIsStopped) {
  LcTimerSystem root;
  LcTimer child;
  child.SetParent(&root);
  root.SetTimeScale(0.5f);
  child.SetTimeScale(2);
  child.Update(0.1f);
  EXPECT_EQ(child.localTimeScale(), 4);
  EXPECT_FLOAT_EQ(child.time(), 0.2f);
  // Scales set during the stop show once it ends. The child's 1 then acts as a factor on the
  // root's new 1.5, which gives 1.5.
  root.SetStopTime(true);
  root.SetTimeScale(1.5f);
  child.SetTimeScale(1);
  EXPECT_EQ(Time::Scale(), LcTimerSystem::STOP_TIME_SCALE);
  root.SetStopTime(false);
  EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.05f);
  EXPECT_EQ(child.timeScale(), 1.5f);
}

// The second Begin answers false and stops the watch. An update after that returns 0 and adds
// nothing, so the 2 seconds already measured stay readable.
TEST(AcStopwatch, ASecondBeginStopsIt) {
  AcStopwatch watch;
  watch.Begin();
  watch.Update(2);
  EXPECT_FALSE(watch.Begin());
  EXPECT_EQ(watch.Update(1), 0);
  EXPECT_EQ(watch.GetElapsedTimeSec(), 2);
}

// Waits up to ten seconds, so that a lost item fails the test instead of hanging it.
bool AllComplete(const std::vector<Ptr<LcThreadWork>>& works) {
  // The steady clock does not jump when the system time is set, so the limit holds. The works are
  // looked at before the deadline, and an empty list counts as complete at once.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!std::ranges::all_of(works, &LcThreadWork::IsComplete)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

// Four producers push 8000 items through two workers and a queue of four, so the producers keep
// meeting a full queue. InitInstance answers false while a pool exists, so this test and the next
// both need to start without one.
TEST(LcThreadPool, RunsEveryItemOnceThroughAFullQueue) {
  constexpr int kProducers = 4;
  constexpr int kItems = 2000;
  ASSERT_TRUE(LcThreadPool::InitInstance(2, 4));
  EXPECT_FALSE(LcThreadPool::InitInstance());
  // One counter per item tells a lost item from one run twice, which a single total could let
  // cancel out. The vector is built at its full size because atomics cannot be moved.
  std::vector<std::atomic<int>> runs(kProducers * kItems);
  std::vector<std::vector<Ptr<LcThreadWork>>> works(kProducers);
  std::vector<std::thread> producers;
  for (int producer = 0; producer < kProducers; ++producer) {
    // The producer number is captured by value because the loop variable changes while the threads
    // run. Each thread appends only to its own list in works, whose outer size is fixed, so no
    // lock is needed. Item 5 of producer 2 counts in runs[4005].
    producers.emplace_back([&, producer] {
      for (int item = 0; item < kItems; ++item) {
        std::atomic<int>& count = runs[producer * kItems + item];
        works[producer].push_back(LcThreadPool::QueueUserWorkItem([&count] { ++count; }));
      }
    });
  }
  // Joining first makes the lists of works final before they are read. The counters are compared
  // only after the wait for the items, since a queued item may not have run yet.
  for (std::thread& producer : producers) producer.join();
  for (const auto& queued : works) EXPECT_TRUE(AllComplete(queued));
  EXPECT_EQ(std::ranges::count(runs, 1, [](const auto& count) { return count.load(); }),
            kProducers * kItems);
}

// With one worker and one queue slot, the first item occupies the worker, the second fills the
// slot and the third has to hold its producer.
TEST(LcThreadPool, HoldsTheProducerWhileTheQueueIsFull) {
  ASSERT_TRUE(LcThreadPool::InitInstance(1, 1));
  std::atomic<bool> started = false;
  std::atomic<bool> released = false;
  const Ptr<LcThreadWork> busy = LcThreadPool::QueueUserWorkItem([&] {
    // The test waits for this flag before queueing again. Otherwise the first item might still sit
    // in the single slot, and the next call could block this thread, which is the one that has to
    // set released.
    started = true;
    while (!released) std::this_thread::yield();
  });
  while (!started) std::this_thread::yield();
  const Ptr<LcThreadWork> waiting = LcThreadPool::QueueUserWorkItem([] {});
  Ptr<LcThreadWork> held;
  // Set after the queueing call returns. The wait below ends on either a held producer or this
  // flag, so a pool that fails to hold makes the expectation fail instead of looping for ever.
  std::atomic<bool> queued = false;
  std::thread producer([&] {
    held = LcThreadPool::QueueUserWorkItem([] {});
    queued = true;
  });
  while (LcThreadPool::HeldProducers() == 0 && !queued) std::this_thread::yield();
  EXPECT_FALSE(queued);
  EXPECT_FALSE(busy->IsComplete());
  // Must come before the join: the producer gets its slot only once the worker is free. The join
  // in turn makes held ready to read here.
  released = true;
  producer.join();
  EXPECT_TRUE(AllComplete({busy, waiting, held}));
}

TEST(LcLogger, MasksLevelsAndNumbersLines) {
  std::string mirrored;
  const Subscription mirror = LcLogger::Mirror().Subscribe([&](auto& line) { mirrored += line; });
  LcLogger::Warning("hidden");
  LcLogger::SetCurrentDebugLevel(EDebugLevel::DEBUG | EDebugLevel::WARNING);
  LcLogger::Warning("w");
  LcLogger::Debug("d");
  EXPECT_EQ(mirrored, "[warning]w[log](1)d");
  EXPECT_EQ(LcLogger::var_dump_ret(DataNode::Parse("{a: [{b: ~}]}")),
            "a = list\n|...a[0] = record\n|   |...b = null\n");
}

TEST(TextHelpers, NumbersPathsAndTokens) {
  using namespace LcStringHelper;
  // Several calls are joined in one case, so read each expected text in pieces. "34-050" is "34"
  // (the last two digits of 1234), "-05" and "0"; a digit count of -1 keeps the whole number.
  // "a/x/y/z" is "a/x", "/y" and "/z", as a second part with a leading slash replaces the first. A
  // dot in a folder name is no extension. The bytes 22 6F are read low byte first as U+6F22, and
  // the odd last byte is dropped.
  const std::pair<std::string, const char*> cases[] = {
      {Sbt::i() + "Lv " + -3 + '/' + 0.5f, "Lv -3/0.5"},
      {Sbt::ToString(1234, 2) + Sbt::ToString(-5, 2) + Sbt::ToString(0, 0), "34-050"},
      {Sbt::ToString(INT32_MIN, -1), "-2147483648"},
      {CombineUri("a/", "x") + CombineUri("", "y") + CombineUri("a", "/z"), "a/x/y/z"},
      {RemoveExtensionFromPath("d.old/f") + RemoveExtensionFromPath("/g.txt"), "d.old/f/g"},
      {PathToAbsoluteUriString("/a b/../c#d"), "file:///c%23d"},
      {LcUtility::ToUcc("HELLO_big world"), "HelloBigWorld"},
      {LcUtility::GetCombinedListDelimiter(std::vector{1, 2}, ",", true), "1,2,"},
      {LcUtility::ConvertBytesToStr("\x22\x6F!", LcUtility::ByteSize::Two), "漢"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  // Each of these holds an empty piece between, before or after separators, or is empty
  // altogether, and ToUcc throws for it instead of skipping it.
  for (const char* token : {"A__B", "_A", "A_", "A  B", "A _B", ""}) {
    EXPECT_THROW(LcUtility::ToUcc(token), std::out_of_range) << '"' << token << '"';
  }
  // A trailing slash on either side makes no difference. A grandchild is refused, and so is
  // "a/bc", which shares the letters of "a/b" but not the folder.
  EXPECT_TRUE(IsDirectChild("a/b/", "a/b/c/"));
  for (const char* path : {"a/b/c/d", "a/bc", "a/bc/d"}) EXPECT_FALSE(IsDirectChild("a/b", path));
  // The match at index 2 is passed over and the earlier one at 0 is returned.
  EXPECT_EQ(FindLastIndexOf("abab", "a", 2), 0);
  // The comment line and the line of bare separators give no list at all. In the last line comma
  // and space both separate, and the leading comma yields an empty first token.
  EXPECT_THAT(LcUtility::SplitFileToTokenList("# no\n, ,\n,a b"),
              ElementsAre(ElementsAre("", "a", "b")));
  // All eight digits are required, alpha last; six are refused rather than taken as opaque.
  EXPECT_EQ(LcUtility::StringToRgba("808080FF"), Color::FromBytes(128, 128, 128));
  EXPECT_THROW(LcUtility::StringToRgba("808080"), std::invalid_argument);
}

// Sets the process's time zone for one test and puts the previous one back.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // The value is copied into a string because the pointer from getenv may not survive the setenv
    // that follows.
    if (const char* previous = std::getenv("TZ")) m_previous = previous;
    setenv("TZ", zone, 1);
    // The C library reads TZ again here; without it local time could go on using the earlier zone.
    tzset();
  }
  // Runs even when a fatal assertion leaves the test early, so the zone does not leak into later
  // tests.
  ~ScopedTimeZone() {
    if (m_previous) {
      setenv("TZ", m_previous->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  // Empty when TZ was not set at all, which differs from being set to an empty text: the
  // destructor then removes the variable.
  std::optional<std::string> m_previous;
};

// The stamp is a count of ticks since 1601 on the local clock. Tokyo is nine hours ahead of UTC
// and has no daylight saving, so the stamp must lie between two UTC readings taken around the
// call, each moved on by nine hours.
TEST(TextHelpers, TimeStampCountsLocalWallClockTicks) {
  const ScopedTimeZone tokyo("Asia/Tokyo");
  const DateTime fileTimeEpoch(1601, 1, 1);
  const int64_t utcBefore = (DateTime::UtcNow() - fileTimeEpoch).Ticks();
  const std::string stamped = LcStringHelper::AddTimeStampToSuffix("u");
  const int64_t utcAfter = (DateTime::UtcNow() - fileTimeEpoch).Ticks();
  // Fatal on purpose: the number is read from the fifth character on, and stoll throws if no
  // digits are there.
  ASSERT_TRUE(stamped.starts_with("u?t="));
  const int64_t ticks = std::stoll(stamped.substr(4));
  const int64_t nineHours = 9 * TimeSpan::kTicksPerHour;
  EXPECT_GE(ticks, utcBefore + nineHours);
  EXPECT_LE(ticks, utcAfter + nineHours);
}

// Both ends of the index range belong to it, so 0 to 4 is a cycle of five: 5 wraps to 0, and -6
// goes through -1 to 4.
TEST(NumberHelpers, WrapRoundAndPick) {
  for (const auto& [value, wrapped] : {std::pair{-1, 4}, {5, 0}, {-5, 0}, {-6, 4}, {9, 4}}) {
    EXPECT_EQ(LcUtility::LimitLoopIndex(0, 4, value), wrapped);
  }
  EXPECT_EQ(LcUtility::LimitLoopFloat(2.5f, 0, 1), 0.5f);
  EXPECT_EQ(MathEx::ClampAngleDelta(540), -180);
  EXPECT_EQ(MathEx::ClampAngleDelta(-190), 170);
  EXPECT_EQ(MathEx::CeilToInt(-7.5f, 5), -5);
  // The share 0.5 of the total weight 4 gives a threshold of 2. The running sums are 1, 1 and 4,
  // so 'c' is the first to reach it.
  EXPECT_EQ(RandomEx::SelectRandomItem<char>({{1, 'a'}, {0, 'b'}, {3, 'c'}}, 0.5f), 'c');
  const auto launch = [](Vec3 to) {
    return PhysicsEx::GetBallisticVelocityByFixedAngle(kZero, to, 45, 9.8f);
  };
  // At 45 degrees the range is the squared speed over gravity: 10 * 9.8 = 98, a speed of about
  // 9.9, which is 7 along and 7 up.
  EXPECT_LT(Distance(launch({10, 0, 0}), {7, 7, 0}), 0.01f);
  EXPECT_EQ(launch({1, -9, 0}), kZero);
}

// A curve takes start, distance to cover, elapsed time and duration, not an end value. Linear(2,
// 4, 3, 2) is past its duration and so stays at 2 + 4 = 6; the cubic at half time gives 8 * (1 -
// 1/8) = 7.
TEST(LcInterpolate, CurvesAndPaths) {
  using namespace LcInterpolate;
  const auto curve = [](EaseType type) { return LcInterpolate::Ease(type); };
  EXPECT_EQ(curve(EaseType::Linear)(2, 4, 3, 2), 6);
  EXPECT_EQ(curve(EaseType::EaseOutCubic)(0, 8, 1, 2), 7);
  EXPECT_EQ(curve(EaseType::EaseInOutExpo)(0, 2048, 0, 1), 1);
  EXPECT_EQ(curve(EaseType::EaseInOutExpo)(0, 2048, 1, 1), 2047);
  const auto walk = [](const Sequence& next) {
    std::vector<float> xs;
    while (const auto point = next()) xs.push_back(point->x);
    return xs;
  };
  // Three slices are the points between the ends, so five points come out.
  EXPECT_THAT(walk(NewEase(curve(EaseType::Linear), kZero, kRight * 4.0f, 3)),
              ElementsAre(0, 1, 2, 3, 4));
  // The one slice falls midway, where the weights of the four neighbours are -1, 9, 9 and -1
  // sixteenths. At an open end the end node stands in for its missing neighbour: 9 * 16 / 16 = 9.
  EXPECT_THAT(walk(NewCatmullRom(FixedNodes({kZero, kRight * 16.0f, kZero}), 1, false)),
              ElementsAre(0, 9, 16, 9, 0));
  // Both handles are zero offsets, so the control points are 0, 0, 1 and 1, and the middle is (3 +
  // 1) / 8 = 0.5.
  EXPECT_EQ((LcBezier{.p3 = kOne}.GetPointAtTime(0.5f)), kOne * 0.5f);
}

// The exponential curves are off by 2 to the power of -10 of the distance: with 1024 they start at
// 1 or end at 1023, and time past the duration does not close that gap. A type beyond the last
// one, 22, gives an empty function.
TEST(LcInterpolate, ExponentialCurvesMissTheirEndsAndTheOthersHoldThem) {
  using LcInterpolate::EaseType;
  const auto curve = [](EaseType type) { return LcInterpolate::Ease(type); };
  EXPECT_EQ(curve(EaseType::EaseInQuad)(0, 1, 1, 2), 0.25f);
  EXPECT_EQ(curve(EaseType::EaseInExpo)(0, 1024, 0, 1), 1);
  EXPECT_EQ(curve(EaseType::EaseOutExpo)(0, 1024, 1, 1), 1023);
  EXPECT_EQ(curve(EaseType::EaseOutExpo)(0, 1024, 5, 1), 1023);
  EXPECT_EQ(curve(static_cast<EaseType>(22)), nullptr);
  // Every other curve starts on its start, is at its end on the duration and stays there.
  for (int type = 0; type < 22; ++type) {
    // These three are the exponential curves, which would fail the checks on the ends below.
    if (type >= 16 && type <= 18) continue;
    SCOPED_TRACE(type);
    const LcInterpolate::Function ease = curve(static_cast<EaseType>(type));
    EXPECT_NEAR(ease(3, 8, 0, 2), 3, 1e-5f);
    EXPECT_NEAR(ease(3, 8, 2, 2), 11, 1e-5f);
    EXPECT_NEAR(ease(3, 8, 7, 2), 11, 1e-5f);
  }
  // The in-out curves are halfway at half time; the quadratic one is at an eighth after a quarter.
  EXPECT_NEAR(curve(EaseType::EaseInOutQuad)(0, 8, 0.5f, 2), 1, 1e-5f);
  EXPECT_NEAR(curve(EaseType::EaseInOutQuad)(0, 8, 1.5f, 2), 7, 1e-5f);
  EXPECT_NEAR(curve(EaseType::EaseInOutCirc)(0, 8, 1, 2), 4, 1e-5f);
  // A third of the way is a sine of 30 degrees, which is one half of the distance 2.
  EXPECT_NEAR(curve(EaseType::EaseOutSine)(0, 2, 1, 3), 1, 1e-5f);
  // With the last argument false the alpha is left out of the easing: red is halfway at 0.5 while
  // alpha is already 1.
  const Color faded = LcInterpolate::Ease(curve(EaseType::Linear), Color{0, 0, 0, 0},
                                          Color{1, 1, 1, 1}, 1, 2, false);
  EXPECT_EQ(faded.r, 0.5f);
  EXPECT_EQ(faded.a, 1);
}

TEST(LcInterpolate, PathsByTimeAndThroughNodes) {
  using namespace LcInterpolate;
  const Function linear = LcInterpolate::Ease(EaseType::Linear);
  const auto walk = [](const Sequence& next) {
    std::vector<float> xs;
    while (const auto point = next()) xs.push_back(point->x);
    return xs;
  };
  // The timed path reads the engine clock, so the scale and the frame have to be set before its
  // first step. Frames of 0.25 over a duration of 1 move it by 1 of the 4 units.
  Time::SetScale(1);
  Time::BeginFrame(0.25);
  const Sequence timed = NewEase(linear, kZero, kRight * 4.0f, 1.0f);
  std::vector<float> xs;
  // A stopped clock holds the path where it is.
  for (const float scale : {1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}) {
    // The first call gives the start itself, whatever the frame's length. After the end, further
    // calls give nothing, so eight passes yield six points.
    if (const auto point = timed()) xs.push_back(point->x);
    Time::SetScale(scale);
    Time::BeginFrame(0.25);
  }
  // The scale is shared by the whole process and is set back to 1 for whatever runs next.
  Time::SetScale(1);
  EXPECT_THAT(xs, ElementsAre(0, 1, 2, 2, 3, 4));
  // No duration, or a single node, gives an empty path rather than one point.
  EXPECT_THAT(walk(NewEase(linear, kZero, kRight, 0.0f)), ElementsAre());
  EXPECT_THAT(walk(NewBezier(linear, FixedNodes({kRight}), 3)), ElementsAre());
  // Three nodes make the quadratic curve through the middle one's pull.
  EXPECT_THAT(walk(NewBezier(linear, FixedNodes({kZero, kRight * 8.0f, kRight * 4.0f}), 1)),
              ElementsAre(0, 5, 4));
  // The looped path does not end, so it is read a fixed number of times; the walk helper would not
  // return. The first midpoint is (-32 + 9 * 0 + 9 * 16 - 32) / 16 = 5, with the last node as the
  // neighbour before the first.
  const Sequence loop = NewCatmullRom(FixedNodes({kZero, kRight * 16.0f, kRight * 32.0f}), 1, true);
  std::vector<float> looped;
  for (int i = 0; i < 9; ++i) looped.push_back(loop()->x);
  // The neighbours wrap round: a segment leads from the last node back to the first, and on.
  EXPECT_THAT(looped, ElementsAre(0, 5, 16, 27, 32, 16, 0, 5, 16));
}

// Angle deltas run from -180 up to but not including 180, so 180 itself turns into -180. Rounding
// goes to multiples of the step, downwards or upwards on the number line and not towards zero; an
// exact multiple stays.
TEST(NumberHelpers, EdgesOfWrapRoundAndPick) {
  EXPECT_EQ(MathEx::ClampAngleDelta(180), -180);
  EXPECT_EQ(MathEx::ClampAngleDelta(-180), -180);
  EXPECT_EQ(MathEx::ClampAngleDelta(179.5f), 179.5f);
  EXPECT_EQ(MathEx::ClampAngleDelta(-900), -180);
  EXPECT_EQ(MathEx::FloorInt(7.5f, 5), 5);
  EXPECT_EQ(MathEx::FloorInt(-7.5f, 5), -10);
  EXPECT_EQ(MathEx::CeilToInt(7.5f, 5), 10);
  EXPECT_EQ(MathEx::CeilToInt(10, 5), 10);
  EXPECT_EQ(MathEx::LerpWithoutClamp(2, 4, 1.5f), 5);
  using Items = std::vector<RandomEx::WeightValuePair<char>>;
  // A threshold on a running sum picks that item; weights of 0 or less are never picked...
  EXPECT_EQ(RandomEx::SelectRandomItem<char>(Items{{1, 'a'}, {1, 'b'}}, 0.5f), 'a');
  // The threshold is 0 here and the sum after 'a' already equals it, but its weight of 0 rules it
  // out.
  EXPECT_EQ(RandomEx::SelectRandomItem<char>(Items{{0, 'a'}, {2, 'b'}}, 0), 'b');
  EXPECT_EQ(RandomEx::SelectRandomItem<char>(Items{{-1, 'a'}, {2, 'b'}, {1, 'c'}}, 0.5f), 'b');
  // ...unless nothing is: then the last item, whatever its weight.
  EXPECT_EQ(RandomEx::SelectRandomItem<char>(Items{{1, 'a'}, {0, 'b'}}, 1.5f), 'b');
  const MinMaxFloat range{.Min = 1, .Max = 3};
  EXPECT_EQ(range.Clamp(0.5f), 1);
  EXPECT_EQ(range.Clamp(3.5f), 3);
  EXPECT_EQ(range.Clamp(2), 2);
}

TEST(LcBezier, HandlesAreOffsetsFromTheirEnds) {
  LcBezier curve;
  curve.SetPoint(kRight * 2.0f, kUp * 4.0f, kUp * 4.0f, kRight * 6.0f);
  EXPECT_EQ(curve.GetPointAtTime(0), kRight * 2.0f);
  EXPECT_EQ(curve.GetPointAtTime(1), kRight * 6.0f);
  // Control points (2,0) (2,4) (6,4) (6,0): at the middle x is 4 and y is 3/4 of 4.
  EXPECT_EQ(curve.GetPointAtTime(0.5f), (Vec3{4, 3, 0}));
  // Setting the end directly must show in the next reading, so no value worked out from the old
  // end may be kept.
  curve.p3 = kRight * 8.0f;
  EXPECT_EQ(curve.GetPointAtTime(1), kRight * 8.0f);
}

// A Setup during a running leg leaves only its target behind: the start 99 and duration 99 are
// ignored, and the next leg goes from 10 to 20 in the first leg's 1 second.
TEST(AcEaseFloat, TakesUpANewTargetWhenTheLegEnds) {
  AcEaseFloat value;
  value.Setup(0, 10, 1);
  value.Setup(99, 20, 99);
  for (const float expected : {5, 10, 15, 20, 20}) EXPECT_EQ(value.Update(0.5f), expected);
}

// GetTo names the target of the leg under way, not the waiting one. Once no leg is left, Setup
// counts in full again: from 4 to 8 in 2 seconds is 6 after 1.
TEST(AcEaseFloat, NamesItsLegsTargetAndStartsAfreshOnceComplete) {
  AcEaseFloat value;
  EXPECT_EQ(value.Update(1), 0);
  value.Setup(0, 10, 1);
  value.Setup(0, 20, 1);
  value.Update(0.5f);
  EXPECT_EQ(value.GetTo(), 10);
  // The time past a leg's end is dropped: the next leg starts from its target at 0.
  EXPECT_EQ(value.Update(0.75f), 10);
  EXPECT_EQ(value.GetTo(), 20);
  EXPECT_EQ(value.Update(0.25f), 12.5f);
  EXPECT_EQ(value.Update(1), 20);
  EXPECT_EQ(value.Update(1), 20);
  value.Setup(4, 8, 2);
  EXPECT_EQ(value.Update(1), 6);
  EXPECT_EQ(value.GetTo(), 8);
}

TEST(Collections, HandleTheirEdges) {
  std::map<int, int> map;
  EXPECT_EQ(HashMap::Put(map, 1, 5), 0);
  EXPECT_EQ(HashMap::Rm(map, 1), 5);
  MultiDictionary<int, int> lists;
  lists.Add(1, 7);
  // Removing the last value leaves the key with an empty list. A key that was never added makes
  // Contains throw instead of answering false.
  EXPECT_TRUE(lists.Remove(1, 7) && lists.ContainsKey(1));
  EXPECT_THROW(lists.Contains(2, 7), std::out_of_range);

  std::vector<int> first{1, 2, 3, 4, 5}, second = first, none;
  EXPECT_EQ(ListExtensions::Pop(none), 0);
  std::vector<std::vector<int>> chunks;
  for (const auto chunk : SequenceExtensions::Buffer(first, 4))
    chunks.emplace_back(chunk.begin(), chunk.end());
  EXPECT_THAT(chunks, ElementsAre(ElementsAre(1, 2, 3, 4), ElementsAre(5)));
  EXPECT_TRUE(SequenceExtensions::Buffer(none, 4).empty());
  // A bad chunk size is refused when the walk begins, by its name.
  auto refused = SequenceExtensions::Buffer(first, 0);
  try {
    refused.begin();
    ADD_FAILURE() << "a chunk size of 0 was walked";
  } catch (const SequenceExtensions::ArgumentError& error) {
    EXPECT_EQ(error.ParamName(), "chunkSize");
    EXPECT_STREQ(error.what(), "Chunk size must be greater than 0. (Parameter 'chunkSize')");
  }
  // Each walk of the distinct sequence starts with no key seen, and reads the source as it is then.
  int keysTaken = 0;
  // The counter shows that building the sequence asks for no key. The keys of 1 to 5 are 0, 1, 1,
  // 2 and 2, so 1, 2 and 4 are the first of theirs.
  auto distinct = SequenceExtensions::DistinctBy(first, [&](int v) { return ++keysTaken, v / 2; });
  EXPECT_EQ(keysTaken, 0);
  EXPECT_THAT(std::vector(distinct.begin(), distinct.end()), ElementsAre(1, 2, 4));
  first.push_back(10);
  EXPECT_THAT(std::vector(distinct.begin(), distinct.end()), ElementsAre(1, 2, 4, 10));
  // Brings the list back to the length and content of second, so that after the shuffle equality
  // shows that both took the same swaps.
  first.pop_back();
  EXPECT_FALSE(SequenceExtensions::IsDefinedAt(first, -1));
  SequenceExtensions::ShuffleWithSameList(first, second);
  EXPECT_EQ(first, second);
  // Going backwards lets the callback erase the item it is given, because the indices still to
  // come lie before it.
  SequenceExtensions::ForEachReverse(first,
                                     [&](int, int index) { first.erase(first.begin() + index); });
  EXPECT_TRUE(first.empty());
}

// The figures of the collections' own cases: maps that answer a default, a list of values that
// keeps its key, a stack at the front, buffers that look no further than they hold, chunks, the
// first of each key, a reverse walk that stops, shuffles that keep parallel lists together.
TEST(Collections, KeepTheirFiguresOnTheirEdges) {
  std::map<int, int> map;
  EXPECT_EQ(HashMap::Get(map, 3), 0);
  EXPECT_EQ(HashMap::Put(map, 3, 7), 0);
  EXPECT_EQ(HashMap::Put(map, 3, 9), 7);
  EXPECT_EQ(HashMap::Get(map, 3), 9);
  EXPECT_EQ(HashMap::Rm(map, 4), 0);
  EXPECT_EQ(map.size(), 1u);

  MultiDictionary<int, int> lists;
  lists.Add(1, 1);
  lists.Add(1, 1);
  EXPECT_TRUE(lists.Remove(1, 1));
  EXPECT_THAT(lists.At(1), ElementsAre(1));
  EXPECT_TRUE(lists.Remove(1, 1));
  EXPECT_TRUE(lists.At(1).empty());
  EXPECT_TRUE(lists.ContainsKey(1));
  EXPECT_FALSE(lists.Remove(1, 1));

  std::vector<char> stack;
  ListExtensions::Push(stack, 'a');
  ListExtensions::Push(stack, 'b');
  EXPECT_EQ(ListExtensions::Pop(stack), 'b');
  EXPECT_EQ(ListExtensions::Peek(stack), 'a');

  // Ten to look through, matches at 5 and 6 only, room for four: none is reached.
  std::vector<int> ten(10, 0);
  ten[5] = ten[6] = 1;
  std::array<int, 4> buffer{8, 8, 8, 8};
  const auto isOne = [](int value) { return value == 1; };
  // The search covers as many source items as the buffer has slots, not as many matches: four
  // slots see indices 0 to 3, seven see 0 to 6. Callers must go by the returned count, as later
  // slots keep old values.
  EXPECT_EQ(ListExtensions::FindAllNonAlloc(ten, std::span<int>(buffer), isOne), 0);
  std::array<int, 7> roomy{8, 8, 8, 8, 8, 8, 8};
  EXPECT_EQ(ListExtensions::FindAllNonAlloc(ten, std::span<int>(roomy), isOne), 2);
  EXPECT_THAT(roomy, ElementsAre(1, 1, 8, 8, 8, 8, 8)) << "the slots after the matches keep theirs";

  std::vector<size_t> sizes;
  for (const auto chunk : SequenceExtensions::Buffer(ten, 4))
    sizes.push_back(std::ranges::size(chunk));
  EXPECT_THAT(sizes, ElementsAre(4, 4, 2));

  const std::vector<std::pair<char, int>> pairs{{'a', 1}, {'b', 1}, {'c', 2}};
  auto distinct =
      SequenceExtensions::DistinctBy(pairs, [](const auto& pair) { return pair.second; });
  EXPECT_THAT(std::vector(distinct.begin(), distinct.end()),
              ElementsAre(std::pair('a', 1), std::pair('c', 2)));

  std::vector<int> five{0, 1, 2, 3, 4}, visited;
  // Returning false ends the walk after the current item, so index 3 is still visited.
  SequenceExtensions::ForEachReverse(five, [&](int, int index) {
    visited.push_back(index);
    return index != 3;
  });
  EXPECT_THAT(visited, ElementsAre(4, 3));

  // Lists of unequal length are left untouched, both of them.
  std::vector<int> three{1, 2, 3}, four{1, 2, 3, 4};
  SequenceExtensions::ShuffleWithSameList(three, four);
  EXPECT_THAT(three, ElementsAre(1, 2, 3));
  EXPECT_THAT(four, ElementsAre(1, 2, 3, 4));
  std::vector<int> cards(20), doubled(20);
  std::vector<std::string> names(20);
  for (int i = 0; i < 20; ++i) {
    cards[i] = i;
    doubled[i] = 2 * i;
    names[i] = std::to_string(i);
  }
  SequenceExtensions::ShuffleWithSameList(cards, doubled, names, doubled);
  for (int i = 0; i < 20; ++i) {
    // Holds for whatever order comes out, as the text was made from the number at the same index.
    EXPECT_EQ(names[i], std::to_string(cards[i]));
  }

  EXPECT_FALSE(SequenceExtensions::IsDefinedAt(three, 3));
  EXPECT_TRUE(SequenceExtensions::IsDefinedAt(three, 2));
  // The same lists, not equal ones.
  const auto list = MakePtr<std::vector<int>>(std::vector{1});
  const auto twin = MakePtr<std::vector<int>>(std::vector{1});
  EXPECT_FALSE(SequenceExtensions::SequenceMatch(std::vector{list}, std::vector{twin}));
  // The order of the items does not matter, but they are compared by which object they point to.
  EXPECT_TRUE(SequenceExtensions::SequenceMatch(std::vector{list, twin}, std::vector{twin, list}));
}

// A shuffle swaps each place with any place, its own and earlier ones too, so of the six orders of
// three the three that 5 of the 27 draws give come up more often than the other three.
TEST(Collections, AShuffleFavoursSomeOrders) {
  // A fixed seed makes the counts repeat from run to run.
  Random::Seed(7);
  std::map<std::vector<int>, int> orders;
  for (int round = 0; round < 5400; ++round) {
    std::vector<int> three{0, 1, 2};
    SequenceExtensions::Shuffle(three);
    ++orders[three];
  }
  // These three orders come from 5 of the 27 draws each, about 1000 rounds; the other three come
  // from 4, about 800.
  const int favoured = orders[{1, 2, 0}] + orders[{1, 0, 2}] + orders[{0, 2, 1}];
  // 3000 expected (15 in 27); an even shuffle would give 2700, each some 37 either way.
  EXPECT_GT(favoured, 2850);
  EXPECT_LT(favoured, 3150);
}

struct Scored : ReactiveMessage<Scored, int> {
  int Points() const { return Param<0>(); }
};

// The first subscriber publishes 15 while 12 is still being delivered, so the second one sees 15
// before 12. Starting from 10 the differences are 5 and -3; had the inner message overwritten the
// outer one, the second would be 0. Take(1) keeps the inner publish from setting off another.
TEST(ReactiveMessage, ANestedPublishLeavesTheOuterOneIntact) {
  MessageBroker broker;
  Owner owner;
  std::vector<int64_t> steps;
  broker.Receive<Scored>().Take(1).Subscribe(&owner, [&] { broker.Publish(Scored::Get(15)); });
  const auto points = broker.Receive<Scored>().Select([](auto& m) { return int64_t{m.Points()}; });
  ObservableExtension::Delta(points, 10).Subscribe(&owner, [&](int64_t v) { steps.push_back(v); });
  broker.Publish(Scored::Get(12));
  EXPECT_THAT(steps, ElementsAre(5, -3));
}

}  // namespace
}  // namespace varnex

/*
 * Runs coroutines on a host component and steps frames by hand to see when they go on, stop or
 * fail. The small routines at the top report through pointers to the tests' locals, which
 * therefore have to outlive them. A routine runs at once up to its first wait, and the expected
 * counts build on that.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/component.h"
#include "support/base/logged_errors.h"
#include "support/engine/frames.h"

namespace varnex {
namespace {

class Host : public Component {};

Host& NewHost() { return SceneObject::Create("host").AddComponent<Host>(); }

Routine Count(int* count) {
  // The wait stands in the loop's step, so the first count falls at the start and one more follows
  // in each frame.
  for (;; co_await NextFrame()) ++*count;
}

Routine NoteFrames(std::vector<int>* frames) {
  frames->push_back(Time::FrameCount());
  co_await Seconds(1);
  frames->push_back(Time::FrameCount());
  // Scaled time stands still from here on, so the next wait has to run on real time.
  Time::SetScale(0);
  co_await RealSeconds(0.5f);
  frames->push_back(Time::FrameCount());
  co_await Until([] { return Time::FrameCount() == 50; });
  co_await EndOfFrame();
  frames->push_back(Time::FrameCount());
}

Routine Throw() {
  // Waiting first makes the exception come up in a later frame and not inside the call that starts
  // the routine.
  co_await NextFrame();
  throw std::runtime_error("oops");
}

Routine CatchThenThrow(bool* caught) {
  try {
    co_await Throw();
  } catch (const std::runtime_error&) {
    *caught = true;
  }
  // Nothing catches this one, so it ends the routine and goes to the log.
  co_await Throw();
}

Routine ActThenCount(std::function<void()> action, int* count) {
  co_await NextFrame();
  // The action runs while this routine is the one being resumed. Even if it ends the routine, the
  // code runs on into Count, which adds 1 before its first wait.
  action();
  co_await Count(count);
}

TEST(Routine, WaitsEndInTheRightFrames) {
  std::vector<int> frames;
  NewHost().StartRoutine(NoteFrames(&frames));
  StepFrames(60);
  // One second is 30 frames and half a real second 15 more, which gives 30 and 45. The end of
  // frame 50 still belongs to frame 50.
  EXPECT_EQ(frames, (std::vector{0, 30, 45, 50}));
}

TEST(Routine, ExceptionsReachTheCallerAndThenTheLog) {
  bool caught = false;
  const RoutineHandle handle = NewHost().StartRoutine(CatchThenThrow(&caught));
  StepFrames(3);
  EXPECT_TRUE(caught);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(TakeLoggedErrors("oops"), 1);
}

TEST(Routine, EndedFromInsideItRunsOnToItsNextWait) {
  const std::pair<std::function<void(Host&)>, int> cases[] = {
      {[](Host& host) { host.StopRoutine("named"); }, 1},
      {[](Host& host) { host.Object().SetActive(false); }, 1},
      {[](Host& host) { DestroyNow(&host.Object()); }, 1},
      {[](Host& host) { Destroy(&host); }, 1},
      {[](Host& host) { host.SetEnabled(false); }, 3}};
  for (const auto& [action, expected] : cases) {
    int count = 0;
    const Ref<Host> host = NewHost();
    host->StartRoutine(ActThenCount([&] { action(*host); }, &count), "named");
    StepFrames(3);
    EXPECT_EQ(count, expected);
    DestroyNow(host);
  }
}

// Nothing starts on an inactive object, a kept routine that is started again neither, and the
// warning names the object, so that a road that expects it to run is found.
TEST(Routine, NoneStartsOnAnInactiveObjectAndAWarningSaysWhere) {
  std::vector<std::string> warnings;
  // The subscription has to be kept in a variable, as it ends when it is destroyed. Declared after
  // the list, it goes before the list it writes to.
  const Subscription listening = ListenToLog([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  SceneObject& parent = SceneObject::Create("Hub");
  Host& host = SceneObject::Create("Strip", &parent).AddComponent<Host>();
  int count = 0;
  const RoutineHandle kept = host.StartRoutine(Count(&count));
  kept.Stop();
  parent.SetActive(false);
  const RoutineHandle refused = host.StartRoutine(Count(&count));
  host.StartRoutine(kept);
  StepFrames(3);
  // The 1 comes from the first start, before the routine was stopped.
  EXPECT_EQ(count, 1);
  EXPECT_FALSE(refused.IsRunning());
  EXPECT_FALSE(kept.IsRunning());
  EXPECT_EQ(warnings,
            (std::vector<std::string>(2, "no routine starts on the inactive object Hub/Strip")));
  // Every other test fails on such a warning, as the road that met it expected the routine to run.
  EXPECT_EQ(TakeLoggedErrors("no routine starts"), 2);
}

TEST(Routine, AKeptRoutineResumesWhereItStopped) {
  int count = 0;
  Host& host = NewHost();
  const RoutineHandle handle = host.StartRoutine(Count(&count));
  handle.Stop();
  StepFrames(5);
  host.StartRoutine(handle);
  StepFrames(2);
  // One count comes from the first start, one from the restart, which goes on past the wait at
  // once, and two from the frames. The five frames while stopped add nothing.
  EXPECT_EQ(count, 4);
}

}  // namespace
}  // namespace varnex

#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/base/subscription.h"

namespace varnex {

class RoutineRun;
class Wait;

// A function that spans frames. Start it with Component::StartRoutine or RunRoutine, or co_await
// it from another routine, which then also receives its exception. It takes its arguments by
// value and is never a capturing lambda, since references and captures would dangle.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Routine get_return_object();
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception();

    RoutineRun* run = nullptr;
    Handle caller;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend class RoutineRun;

  explicit Routine(Handle handle) : m_handle(handle) {}

  Handle m_handle;
};

// Something a routine can co_await. The runner asks IsOver() once per frame, in the wait's phase;
// a wait that is over from the start does not suspend. A subclass may hide await_resume() to
// give a value or to throw.
class Wait {
 public:
  enum class Phase { AfterUpdate, AfterPhysicsStep, EndOfFrame };

  virtual ~Wait() = default;
  virtual bool IsOver() = 0;
  virtual Phase PolledIn() const { return Phase::AfterUpdate; }

  bool await_ready() { return IsOver(); }
  void await_suspend(Routine::Handle waiting);
  void await_resume() const {}
};

class [[nodiscard]] Frames : public Wait {
 public:
  explicit Frames(int count);
  bool IsOver() override;

 private:
  int m_endFrame;
};

inline Frames NextFrame() { return Frames(1); }

// Waits in scaled time, and at least until the next frame.
class [[nodiscard]] Seconds : public Wait {
 public:
  explicit Seconds(float seconds);
  bool IsOver() override;

 private:
  int m_startFrame;
  float m_endTime;
};

// Waits whatever the time scale, and at least until the next frame.
class [[nodiscard]] RealSeconds : public Wait {
 public:
  explicit RealSeconds(float seconds);
  bool IsOver() override;

 private:
  int m_startFrame;
  double m_endTime;
};

// Waits for a condition, which may capture by reference. If `what` is given, a wait that lasts
// suspiciously long is logged with it.
class [[nodiscard]] Until : public Wait {
 public:
  explicit Until(std::function<bool()> condition, const char* what = nullptr);
  ~Until() override;
  bool IsOver() override;

 private:
  std::function<bool()> m_condition;
  const char* m_what;
  double m_startTime;
};

// Waits until the frame loop next reaches a phase.
class [[nodiscard]] NextPhase : public Wait {
 public:
  explicit NextPhase(Phase phase) : m_phase(phase) {}
  bool await_ready() const { return false; }
  bool IsOver() override { return true; }
  Phase PolledIn() const override { return m_phase; }

 private:
  Phase m_phase;
};

inline NextPhase EndOfFrame() { return NextPhase(Wait::Phase::EndOfFrame); }
inline NextPhase NextPhysicsStep() { return NextPhase(Wait::Phase::AfterPhysicsStep); }

// A started routine. Dropping the handle leaves it running; co_await it to wait for its end.
class RoutineHandle : public Wait {
 public:
  RoutineHandle();
  RoutineHandle(const RoutineHandle& other);
  RoutineHandle& operator=(const RoutineHandle& other);
  ~RoutineHandle() override;

  bool IsRunning() const;
  bool IsOver() override { return !IsRunning(); }

  // A routine that stops itself still runs on to its next wait. One that is stopped and kept can
  // be handed to StartRoutine again, and goes on after the wait it stood in.
  void Stop() const;

 private:
  friend class Component;

  std::shared_ptr<RoutineRun> m_run;
};

// Runs a routine that no component owns, until it ends or the subscription is disposed.
Subscription RunRoutine(Routine routine);

}  // namespace varnex

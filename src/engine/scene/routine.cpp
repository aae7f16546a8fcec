/*
 * Connects coroutines to the runs that drive them. Awaiting a routine passes control into it and
 * back to its caller when it ends, while awaiting a Wait records the suspended frame with the run,
 * which polls the wait until it is over.
 */
#include "engine/scene/routine.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/routine_run.h"

namespace varnex {
namespace {

// Keeps rounding from stretching a wait of a whole number of frames by one more.
constexpr float kTimeTolerance = 1e-4f;
constexpr double kSuspiciousWaitSeconds = 30;

}  // namespace

Routine Routine::promise_type::get_return_object() { return Routine(Handle::from_promise(*this)); }
void Routine::promise_type::unhandled_exception() { failure = std::current_exception(); }

// Without a caller this is the outermost routine, and the no-op handle returns control to
// RoutineRun::Resume().
std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) const noexcept {
  if (const Handle caller = finished.promise().caller) return caller;
  return std::noop_coroutine();
}

Routine::Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}

// The swap leaves the old frame to `other`, whose destructor frees it.
Routine& Routine::operator=(Routine&& other) noexcept {
  std::swap(m_handle, other.m_handle);
  return *this;
}

Routine::~Routine() {
  if (m_handle) m_handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
  m_handle.promise().caller = caller;
  // The run is handed down level by level, so that a Wait at any depth suspends on the same run.
  m_handle.promise().run = caller.promise().run;
  return m_handle;
}

void Routine::await_resume() const {
  if (m_handle.promise().failure) std::rethrow_exception(m_handle.promise().failure);
}

void Wait::await_suspend(Routine::Handle waiting) {
  // The wait is kept by address; it lives in the suspended frame and so stays valid until that
  // resumes.
  waiting.promise().run->SuspendOn(waiting, *this);
}

// Frames(1) made in frame 10 is over in frame 11; Frames(0) is over at once and does not suspend.
Frames::Frames(int count) : m_endFrame(Time::FrameCount() + count) {}
bool Frames::IsOver() { return Time::FrameCount() >= m_endFrame; }

Seconds::Seconds(float seconds)
    : m_startFrame(Time::FrameCount()), m_endTime(Time::Now() + seconds - kTimeTolerance) {}
// The frame check makes even Seconds(0) last until the next frame.
bool Seconds::IsOver() { return Time::FrameCount() > m_startFrame && Time::Now() >= m_endTime; }

RealSeconds::RealSeconds(float seconds)
    : m_startFrame(Time::FrameCount()), m_endTime(Time::Real() + seconds - kTimeTolerance) {}
bool RealSeconds::IsOver() {
  return Time::FrameCount() > m_startFrame && Time::Real() >= m_endTime;
}

Until::Until(std::function<bool()> condition, const char* what)
    : m_condition(std::move(condition)), m_what(what), m_startTime(Time::Real()) {}
Until::~Until() = default;

bool Until::IsOver() {
  if (m_condition()) return true;
  if (m_what && Time::Real() - m_startTime > kSuspiciousWaitSeconds) {
    // The exchange clears m_what, so each wait warns once at most.
    LogWarning("still waiting for {}", std::exchange(m_what, nullptr));
  }
  return false;
}

RoutineHandle::RoutineHandle() = default;
RoutineHandle::RoutineHandle(const RoutineHandle& other) = default;
RoutineHandle& RoutineHandle::operator=(const RoutineHandle& other) = default;
RoutineHandle::~RoutineHandle() = default;

bool RoutineHandle::IsRunning() const { return m_run && m_run->IsRunning(); }

void RoutineHandle::Stop() const {
  if (m_run) m_run->Stop();
}

Subscription RunRoutine(Routine routine) {
  const auto run = std::make_shared<RoutineRun>(std::move(routine), "");
  // The routine runs to its first wait before the caller gets the subscription.
  run->Start();
  return Subscription(run);
}

}  // namespace varnex

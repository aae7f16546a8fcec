/*
 * Keeps the list of started routines and polls it phase by phase. A run resumes its innermost
 * suspended frame, and frees its frames once it has ended or been disposed, but not while its own
 * code is executing.
 */
#include "engine/scene/routine_run.h"

#include <vector>

#include "engine/base/global.h"
#include "engine/base/log.h"

namespace varnex {
namespace {

struct Runner {
  std::vector<std::shared_ptr<RoutineRun>> runs;
};

}  // namespace

RoutineRun::RoutineRun(Routine routine, std::string name)
    : m_routine(std::move(routine)), m_name(std::move(name)), m_innermost(m_routine->m_handle) {
  m_innermost.promise().run = this;
}

void RoutineRun::StepAll(Wait::Phase phase) {
  auto& runs = Global<Runner>().runs;
  // The count is fixed beforehand, so runs started during the pass wait for a later one. Indexing
  // survives the list's growth.
  for (size_t i = 0, count = runs.size(); i < count; ++i) runs[i]->Poll(phase);

  // Ended runs die after the list is in order again: their locals may start or stop others.
  std::vector<std::shared_ptr<RoutineRun>> ended;
  std::erase_if(runs, [&](const auto& run) {
    run->m_listed = run->m_running;
    if (!run->m_running) ended.push_back(run);
    return !run->m_running;
  });
}

void RoutineRun::DisposeAll() {
  // The list is emptied first, so that a run started by a dying local does not disturb this loop.
  for (const auto& run : std::exchange(Global<Runner>().runs, {})) run->Dispose();
}

void RoutineRun::Start() {
  if (IsDisposed() || std::exchange(m_running, true)) return;
  // A run stopped and restarted before StepAll() drops it is still listed, and must not be added
  // twice.
  if (!std::exchange(m_listed, true)) Global<Runner>().runs.push_back(shared_from_this());
  if (!m_executing) Resume();
}

void RoutineRun::SuspendOn(Routine::Handle waiting, Wait& wait) {
  m_innermost = waiting;
  m_wait = &wait;
}

void RoutineRun::Poll(Wait::Phase phase) {
  if (!m_running || m_executing || m_wait->PolledIn() != phase) return;
  bool over = false;
  m_executing = true;
  const bool sound = Guarded("routine condition", [&] { over = m_wait->IsOver(); });
  m_executing = false;
  if (!sound) Dispose();
  if (IsDisposed()) m_routine.reset();
  if (over && m_running) Resume();
}

void RoutineRun::Resume() {
  m_executing = true;
  m_innermost.resume();
  m_executing = false;
  if (m_routine->m_handle.done()) {
    Guarded(m_name.empty() ? "routine" : m_name, [this] { m_routine->await_resume(); });
    Dispose();
  }
  if (IsDisposed()) m_routine.reset();
}

void RoutineRun::OnDispose() {
  m_running = false;
  // Destroying a coroutine while it executes is undefined, so Poll() or Resume() frees it
  // afterwards.
  if (!m_executing) m_routine.reset();
}

}  // namespace varnex

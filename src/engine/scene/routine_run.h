#pragma once

#include <optional>
#include <string>

#include "engine/scene/routine.h"

namespace varnex {

// One started routine with its nested calls. Disposing it frees its frames for good.
class RoutineRun final : public Disposable, public std::enable_shared_from_this<RoutineRun> {
 public:
  RoutineRun(Routine routine, std::string name);

  // Resumes every run whose wait belongs to this phase and is over, in the order they started.
  static void StepAll(Wait::Phase phase);
  static void DisposeAll();

  // Runs to the next wait at once.
  void Start();
  void Stop() { m_running = false; }
  bool IsRunning() const { return m_running; }
  const std::string& Name() const { return m_name; }

  void SuspendOn(Routine::Handle waiting, Wait& wait);

 private:
  void Poll(Wait::Phase phase);
  void Resume();
  void OnDispose() override;

  std::optional<Routine> m_routine;
  std::string m_name;
  Routine::Handle m_innermost;
  Wait* m_wait = nullptr;
  bool m_running = false;
  bool m_executing = false;
  bool m_listed = false;
};

}  // namespace varnex

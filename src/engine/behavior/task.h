#pragma once

#include <memory>
#include <vector>

#include "engine/behavior/variables.h"

namespace varnex {

template <class T>
class Schema;

enum class TaskStatus { Failure = 1, Success = 2, Running = 3 };

constexpr TaskStatus StatusOf(bool succeeded) {
  return succeeded ? TaskStatus::Success : TaskStatus::Failure;
}

// A node of a behaviour tree. A class that trees name declares its fields as a component does,
// and registers with VARNEX_TASK from engine/behavior/task_schema.h.
class Task {
 public:
  virtual ~Task();

  static void Describe(Schema<Task>&) {}

  // Starts the task unless it is running, updates it, and ends it unless it goes on running.
  TaskStatus Tick();
  // Ends it, and what runs below it, if it is running.
  void Abort();
  bool IsRunning() const { return m_running; }

 protected:
  // Once, when the tree is built. No variable has been set from code yet.
  virtual void OnAwake(TreeVariables& variables) {}
  virtual void OnStart() {}
  virtual TaskStatus OnUpdate() = 0;
  // After success, failure or an abort.
  virtual void OnEnd() {}

  virtual bool TakesChildren() const { return false; }
  const std::vector<std::unique_ptr<Task>>& Children() const { return m_children; }

 private:
  friend class TreeBuilder;

  std::vector<std::unique_ptr<Task>> m_children;
  bool m_running = false;
};

}  // namespace varnex

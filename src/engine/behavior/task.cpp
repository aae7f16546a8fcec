#include "engine/behavior/task.h"

#include <utility>

namespace varnex {

Task::~Task() = default;

TaskStatus Task::Tick() {
  if (!std::exchange(m_running, true)) OnStart();
  const TaskStatus status = OnUpdate();
  if (status != TaskStatus::Running) Abort();
  return status;
}

void Task::Abort() {
  if (!std::exchange(m_running, false)) return;
  for (const auto& child : m_children) child->Abort();
  OnEnd();
}

}  // namespace varnex

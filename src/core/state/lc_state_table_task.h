#pragma once

#include <functional>

#include "core/state/lc_state_table.h"

namespace varnex {

// What a state does. Every step is optional, and may itself fire events.
struct LcStateTableTaskFunction {
  // When the state is entered, also from itself.
  std::function<void()> init;
  // In the first Update after that, before `update`.
  std::function<void()> start;
  std::function<void(float)> update;
  // When the state is left. The table already reads the new state.
  std::function<void()> end;
};

// A state table that runs the task of its current state.
//
//   m_table.RegistStateTransition(EState::Idle, {{EEvent::Open, EState::Opening}});
//   m_table.RegistStateTask(EState::Opening, {.init = [this] { PlayOpening(); }});
//   m_table.SetInitialState(EState::Idle);
template <class S, class E>
class LcStateTableTask final : public LcStateTable<S, E> {
 public:
  using LcStateTable<S, E>::LcStateTable;
  LcStateTableTask(const LcStateTableTask&) = delete;
  LcStateTableTask& operator=(const LcStateTableTask&) = delete;

  // False if the state has a task already.
  bool RegistStateTask(S state, LcStateTableTaskFunction steps) {
    return m_stateTaskList.try_emplace(state, Task{std::move(steps)}).second;
  }

  void SetInitialState(S state) {
    this->SetCurrentState(state);
    _transitionTaskState(state);
  }

  void Update(float deltaTime) {
    Task* const task = m_currentTask;
    if (!task) return;
    if (task->m_isFirstUpdate) {
      if (task->steps.start) task->steps.start();
      task->m_isFirstUpdate = false;
    }
    if (task->steps.update) task->steps.update(deltaTime);
  }

 private:
  struct Task {
    LcStateTableTaskFunction steps;
    bool m_isFirstUpdate = true;
  };

  S _transitionState(S next) override {
    LcStateTable<S, E>::_transitionState(next);
    _transitionTaskState(next);
    return next;
  }

  void _transitionTaskState(S state) {
    if (this->IsReserved(state)) return;
    if (m_currentTask && m_currentTask->steps.end) m_currentTask->steps.end();
    this->SetCurrentState(state);
    const auto found = m_stateTaskList.find(state);
    m_currentTask = found == m_stateTaskList.end() ? nullptr : &found->second;
    if (!m_currentTask) return;
    m_currentTask->m_isFirstUpdate = true;
    if (m_currentTask->steps.init) m_currentTask->steps.init();
  }

  std::map<S, Task> m_stateTaskList;
  Task* m_currentTask = nullptr;
};

}  // namespace varnex

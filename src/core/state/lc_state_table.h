#pragma once

#include <initializer_list>
#include <map>
#include <utility>

#include "core/lc_disposable.h"

namespace varnex {

// A state machine over the states S and events E. Moving to either of the two reserved states
// changes nothing, and a state without transitions answers every event with the exception state.
template <class S, class E>
class LcStateTable : public LcDisposable {
 public:
  LcStateTable(S exceptionState, S ignoreState)
      : m_exceptionState(exceptionState),
        m_ignoreState(ignoreState),
        m_currentState(exceptionState),
        m_prevState(exceptionState) {}

  // Takes {event, next state} pairs. Stops with false at an event that the state already has.
  bool RegistStateTransition(S state, std::initializer_list<std::pair<E, S>> transitions) {
    std::map<E, S>& events = m_stateTransitionList[state];
    for (const std::pair<E, S>& transition : transitions) {
      if (!events.insert(transition).second) return false;
    }
    return true;
  }

  // Throws std::out_of_range for an event that a registered state does not list.
  S GetNextState(S state, E event) const {
    const auto events = m_stateTransitionList.find(state);
    return events == m_stateTransitionList.end() ? m_exceptionState : events->second.at(event);
  }

  S GetCurrentState() const { return m_currentState; }
  S GetPrevState() const { return m_prevState; }
  E GetLastEvent() const { return m_lastEvent; }
  void SetCurrentState(S state) { m_currentState = state; }
  void SetPrevState(S state) { m_prevState = state; }
  bool IsIgnoreState(S state) const { return state == m_ignoreState; }
  bool IsExceptionState(S state) const { return state == m_exceptionState; }

  S TransitionState(E event) { return TransitionState(m_currentState, event); }
  S TransitionState(S state, E event) {
    m_lastEvent = event;
    return _transitionState(GetNextState(state, event));
  }
  S JumpState(S state) { return _transitionState(state); }

 protected:
  bool IsReserved(S state) const { return IsIgnoreState(state) || IsExceptionState(state); }

  virtual S _transitionState(S next) {
    if (!IsReserved(next)) m_prevState = std::exchange(m_currentState, next);
    return next;
  }

  void _onDisposeManaged() override { m_stateTransitionList.clear(); }

 private:
  std::map<S, std::map<E, S>> m_stateTransitionList;
  S m_exceptionState;
  S m_ignoreState;
  S m_currentState;
  S m_prevState;
  E m_lastEvent{};
};

}  // namespace varnex

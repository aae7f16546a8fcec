#pragma once

#include <vector>

#include "engine/anim/state_info.h"

namespace varnex {

class Animator;
struct TimelineEvent;

// A stretch of a clip that was played, between two normalised times of its state.
struct TimelineWindow {
  // How often the stretch passes the event: twice only in a very long frame.
  int CountPasses(const TimelineEvent& event) const;

  StateInfo state;
  Ptr<Clip> clip;
  float from = 0;
  float to = 0;
};

// Follows one layer of an animator from frame to frame, through its transitions.
class TimelineCursor {
 public:
  explicit TimelineCursor(int layer) : m_layer(layer) {}

  // Before the animator advances.
  void Track(const Animator& animator);
  // After it has: adds what was played since, and the states that were newly entered. With
  // `forgetLeftClip`, a clip that was left plays its last stretch only once.
  void Advance(const Animator& animator, float dt, bool forgetLeftClip,
               std::vector<TimelineWindow>& played, std::vector<StateInfo>& entered);

 private:
  void FinishLeftClip(float dt, bool forget, std::vector<TimelineWindow>& played);
  void TakeOver(const StateInfo& current);
  void Announce(const StateInfo& state, std::vector<StateInfo>& entered);

  int m_layer;
  float m_preAnimTime = 0;
  int m_preStateHash = 0;
  float m_preNextAnimTime = 0;
  int m_preNextStateHash = 0;
  bool m_isPreInTransition = false;
  StateInfo m_preExecuteStateInfo;
  Ptr<Clip> m_preExecuteClip;
  int m_lastStateHash = 0;
};

}  // namespace varnex

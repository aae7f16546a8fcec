/*
 * Works out which stretches of which clips an animator layer has played in a frame, so that events
 * can be matched against them. Track notes the position before the animator moves; Advance
 * compares it with the new one, adds windows for the current state and the transition's target,
 * and moves the position on. Both share the stored hashes and times, so they must be called in
 * that order in every frame. CountPasses then tells how often a window passes an event.
 */
#include "battle/hero/timeline/timeline_cursor.h"

#include "battle/hero/timeline/battle_hero_animation.h"
#include "engine/anim/animator.h"

namespace varnex {
namespace {

// The time to go on from: 0 if the state has been restarted.
float ResumeTime(float stored, const StateInfo& state) {
  // With 0.3 stored and the state at 0.5 it goes on from 0.5; with 0.8 stored and the state at 0.1
  // it was restarted, which gives 0.
  return stored <= state.normalizedTime + kSmallestFloat ? state.normalizedTime : 0;
}

}  // namespace

int TimelineWindow::CountPasses(const TimelineEvent& event) const {
  const float frames = clip->length * clip->frameRate;
  const auto covers = [&](float start, float end) {
    return event.time > frames * start - kSmallestFloat && event.time <= frames * end;
  };
  if (!state.loop || event.IsEventFlag(TimelineEvent::Once)) return covers(from, to);
  // The whole part of a looping state's time counts its finished passes. From 2.9 to 3.1 over 60
  // frames, pass is 2: an event at frame 57 lies in the first stretch, 0.9 to 1.1, and one at
  // frame 3 in the second, -0.1 to 0.1.
  const float pass = std::floor(from);
  const bool wrapped = to >= pass + 1;
  return covers(from - pass, to - pass) + (wrapped && covers(from - pass - 1, to - pass - 1));
}

void TimelineCursor::Track(const Animator& animator) {
  const StateInfo current = animator.CurrentState(m_layer);
  if (current.nameHash == m_preStateHash) {
    // Left as it is otherwise, so that nothing played by hand in between is skipped.
    if (m_preAnimTime > current.normalizedTime) m_preAnimTime = 0;
  } else {
    TakeOver(current);
  }
  if (!animator.IsInTransition(m_layer)) {
    // With no target to follow, the current state stands in. A transition that starts during the
    // next Advance thus has an unknown target, which gets no window until Track has set it to 0;
    // its first stretch is then played one frame later, not lost.
    m_preNextStateHash = current.nameHash;
    m_isPreInTransition = false;
    return;
  }
  const StateInfo next = animator.NextState(m_layer);
  if (next.nameHash == m_preNextStateHash || next.nameHash == current.nameHash) {
    m_preNextAnimTime = ResumeTime(m_preNextAnimTime, next);
  } else {
    m_preNextAnimTime = 0;
    m_preNextStateHash = next.nameHash;
  }
  m_isPreInTransition = animator.IsTransitionFromAnyState();
}

// A state that was followed as the target of a transition goes on from where that got to.
void TimelineCursor::TakeOver(const StateInfo& current) {
  // A target followed up to 0.3 during the blend goes on from 0.3 as the current state, so its
  // earlier events don't fire again.
  m_preAnimTime = m_preNextStateHash == current.nameHash ? m_preNextAnimTime : 0;
  m_preStateHash = current.nameHash;
  m_preNextAnimTime = 0;
  m_preNextStateHash = 0;
}

void TimelineCursor::Advance(const Animator& animator, float dt, bool forgetLeftClip,
                             std::vector<TimelineWindow>& played, std::vector<StateInfo>& entered) {
  const auto heaviest = AcBattleHeroAnimation::GetMostWeightAnimationClip;
  const StateInfo current = animator.CurrentState(m_layer);
  if (current.nameHash != m_preStateHash) {
    // Must come before TakeOver, which overwrites the time the left clip had reached.
    FinishLeftClip(dt, forgetLeftClip, played);
    Announce(current, entered);
    TakeOver(current);
  }
  if (current.normalizedTime > m_preAnimTime) {
    m_preExecuteClip = animator.HeaviestCurrentClip(m_layer);
    m_preExecuteStateInfo = current;
    played.push_back({current, m_preExecuteClip, m_preAnimTime, current.normalizedTime});
    m_preAnimTime = current.normalizedTime;
  }
  if (!animator.IsInTransition(m_layer)) return;

  const StateInfo next = animator.NextState(m_layer);
  Announce(next, entered);
  if (next.nameHash != m_preNextStateHash || next.normalizedTime <= m_preNextAnimTime) return;
  // A state that blends into itself adds no second window, but its time still moves on.
  if (next.nameHash != m_preStateHash) {
    played.push_back(
        {next, heaviest(animator.NextClips(m_layer)), m_preNextAnimTime, next.normalizedTime});
  }
  m_preNextAnimTime = next.normalizedTime;
}

// An interruption, such as a hit, drops the rest of the clip.
void TimelineCursor::FinishLeftClip(float dt, bool forget, std::vector<TimelineWindow>& played) {
  if (m_isPreInTransition || !m_preExecuteClip) return;
  // The left state is no longer current, so its last stretch is estimated from dt: at 0.95 of a
  // one-second state, a dt of 0.1 gives 0.95 to 1.
  const float end = std::min(1.0f, m_preAnimTime + dt / m_preExecuteStateInfo.length);
  if (end > m_preAnimTime) {
    played.push_back({m_preExecuteStateInfo, m_preExecuteClip, m_preAnimTime, end});
  }
  if (forget) m_preExecuteClip = nullptr;
}

void TimelineCursor::Announce(const StateInfo& state, std::vector<StateInfo>& entered) {
  if (m_lastStateHash == state.nameHash) return;
  m_lastStateHash = state.nameHash;
  entered.push_back(state);
}

}  // namespace varnex

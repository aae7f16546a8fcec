/*
 * Steps one layer's state machine through time and mixes the clips of its states into a pose.
 * Advance looks for a transition, moves the playheads and gathers the events they pass; Sample
 * then turns the playheads and the fade's progress into m_pose. That pose is also an input: a
 * CrossFade that interrupts a running fade copies it, so the new fade starts from whatever Sample
 * produced last.
 */
#include "engine/anim/layer_playback.h"

#include <algorithm>
#include <cmath>

namespace varnex {
namespace {

// Frame times do not add up exactly; what is this close to an end has reached it.
constexpr float kRounding = 1e-5f;

}  // namespace

LayerPlayback::LayerPlayback(const AnimGraph& graph, const AnimGraph::Layer& layer,
                             std::span<float> values)
    : weight(layer.weight),
      m_graph(graph),
      m_layer(layer),
      m_values(values),
      m_current{&layer.states.at(layer.startState)} {}

// The search stops at the first threshold that is not below the value, so motions must be in
// ascending order. With thresholds 0, 2 and 6 and a value of 3, the clips at 2 and 6 mix with a
// share of 0.25. A single motion needs no parameter.
LayerPlayback::Blend LayerPlayback::BlendOf(const AnimGraph::State& state) const {
  const std::vector<AnimGraph::Motion>& motions = state.motions;
  if (motions.size() == 1) return {motions[0].clip, motions[0].clip, 0};
  const float value = m_values[state.blendParameter];
  size_t upper = 1;
  while (upper + 1 < motions.size() && motions[upper].threshold < value) ++upper;
  return {motions[upper - 1].clip, motions[upper].clip,
          InverseLerp(motions[upper - 1].threshold, motions[upper].threshold, value)};
}

float LayerPlayback::LengthOf(const Blend& blend) {
  return Lerp(blend.first->length, blend.second->length, blend.share);
}

float LayerPlayback::LengthOf(const AnimGraph::State& state) const {
  return LengthOf(BlendOf(state));
}

float LayerPlayback::PassesPerSecond(const AnimGraph::State& state, float length) const {
  const float factor =
      state.speedParameter == AnimGraph::kNone ? 1 : m_values[state.speedParameter];
  // A negative speed counts as standing still. A blend of 2 seconds at speed 1 gives 0.5 passes a
  // second.
  return std::max(0.0f, state.speed * factor) / length;
}

float LayerPlayback::PassesPerSecond(const AnimGraph::State& state) const {
  return PassesPerSecond(state, LengthOf(state));
}

// The blend is worked out once: the states of the heroes are asked for many times a frame.
StateInfo LayerPlayback::InfoOf(const Playhead& head) const {
  const AnimGraph::State& state = *head.state;
  const Blend blend = BlendOf(state);
  const float length = LengthOf(blend);
  const float rate = PassesPerSecond(state, length);
  // A stopped state reports the blend's plain length, as 1 / rate would divide by zero. A blend of
  // 2 seconds at speed 2 has a rate of 1 and reports 1 second.
  const bool atOwnPace = rate == 0 || (state.speed == 1 && state.speedParameter < 0);
  return {.nameHash = state.nameHash,
          .fullPathHash = state.fullPathHash,
          .tagHash = state.tagHash,
          .length = atOwnPace ? length : 1 / rate,
          .normalizedTime = head.time,
          .loop = blend.Heaviest()->loop};
}

std::vector<WeightedClip> LayerPlayback::ClipsOf(const Playhead& head) const {
  const Blend blend = BlendOf(*head.state);
  std::vector<WeightedClip> clips;
  if (blend.share < 1) clips.push_back({blend.first, 1 - blend.share});
  if (blend.share > 0) clips.push_back({blend.second, blend.share});
  return clips;
}

// As the heaviest of ClipsOf(m_current), the first of two that weigh the same.
Ptr<Clip> LayerPlayback::HeaviestCurrentClip() const {
  const Blend blend = BlendOf(*m_current.state);
  const bool first = blend.share < 1;
  const bool second = blend.share > 0;
  if (first && second) return 1 - blend.share < blend.share ? blend.second : blend.first;
  if (first) return blend.first;
  return second ? blend.second : nullptr;
}

std::vector<WeightedClip> LayerPlayback::NextClips() const {
  return m_next ? ClipsOf(*m_next) : std::vector<WeightedClip>{};
}

bool LayerPlayback::Holds(const AnimGraph::Condition& condition) const {
  using enum AnimGraph::Condition::Test;
  const float value = m_values[condition.parameter];
  switch (condition.test) {
    case Equal: return value == condition.operand;
    case NotEqual: return value != condition.operand;
    case Less: return value < condition.operand;
    case Greater: return value > condition.operand;
    case AtMost: return value <= condition.operand;
    case AtLeast: return value >= condition.operand;
  }
  return false;
}

// The normalised time at which the state may be left, if that comes within `seconds`.
std::optional<float> LayerPlayback::ExitWithin(const AnimGraph::Transition& transition,
                                               const Playhead& head, float seconds) const {
  if (!transition.exitTime) return head.time;
  float exit = *transition.exitTime;
  // In a looping state a conditional exit comes round in each pass: with an exit of 0.9 and the
  // head at 2.7, ceil(1.8) adds 2 and gives 2.9. Any other exit keeps its one time, and once that
  // is behind, the state may be left at once.
  if (!transition.conditions.empty() && exit <= 1 && BlendOf(*head.state).Heaviest()->loop) {
    exit += std::max(0.0f, std::ceil(head.time - exit));
  }
  if (head.time + seconds * PassesPerSecond(*head.state) < exit - kRounding) return std::nullopt;
  return std::max(exit, head.time);
}

void LayerPlayback::Advance(float seconds, std::vector<ClipEvent>& passed) {
  const Playhead head = m_next.value_or(m_current);
  for (const AnimGraph::Transition& transition : head.state->transitions) {
    // During a fade only transitions from any state may interrupt; stopping here relies on their
    // being listed first.
    if (m_next && !transition.fromAny) break;
    const auto holds = [this](const AnimGraph::Condition& condition) { return Holds(condition); };
    if (!std::ranges::all_of(transition.conditions, holds)) continue;
    const std::optional<float> exit = ExitWithin(transition, head, seconds);
    if (!exit) continue;
    if (*exit > head.time) {
      // The frame is split at the exit. With 0.1 seconds left, 0.5 passes a second and 0.02 passes
      // to go, reaching the exit takes 0.04 seconds and the new state runs for 0.06.
      seconds = std::max(0.0f, seconds - (*exit - head.time) / PassesPerSecond(*head.state));
      MoveTo(m_next ? *m_next : m_current, *exit, passed);
    }
    Begin(transition);
    break;
  }
  Run(seconds, passed);
}

void LayerPlayback::Begin(const AnimGraph::Transition& transition) {
  for (const AnimGraph::Condition& condition : transition.conditions) {
    if (m_graph.parameters[condition.parameter].type == AnimGraph::Parameter::Type::Trigger) {
      m_values[condition.parameter] = 0;
    }
  }
  // CrossFade resets the time, so the start time must be set after it. Without a fade m_next is
  // empty and the time goes to m_current.
  CrossFade(transition.target, transition.seconds);
  (m_next ? *m_next : m_current).time = transition.startTime;
  m_fromAny = transition.fromAny;
}

void LayerPlayback::Play(int state, float normalizedTime) {
  m_current = {&m_layer.states.at(state), normalizedTime};
  m_next.reset();
  m_interrupted.reset();
}

void LayerPlayback::CrossFade(int state, float seconds) {
  if (seconds <= 0) {
    Play(state, 0);
    return;
  }
  if (m_next) m_interrupted = m_pose;
  m_next = Playhead{&m_layer.states.at(state)};
  m_fadeSeconds = seconds;
  m_fadeElapsed = 0;
  m_fromAny = false;
}

void LayerPlayback::Run(float seconds, std::vector<ClipEvent>& passed) {
  const auto run = [&](Playhead& head, float time) {
    MoveTo(head, head.time + time * PassesPerSecond(*head.state), passed);
  };
  if (!m_next) {
    run(m_current, seconds);
    return;
  }
  // The old state runs only until the fade ends, the new one for the whole step: 0.05 seconds
  // before the end, a step of 0.1 moves them by 0.05 and 0.1.
  run(m_current, std::min(seconds, m_fadeSeconds - m_fadeElapsed));
  run(*m_next, seconds);
  m_fadeElapsed += seconds;
  if (m_fadeElapsed >= m_fadeSeconds - kRounding) {
    m_current = *m_next;
    m_next.reset();
    m_interrupted.reset();
  }
}

void LayerPlayback::MoveTo(Playhead& head, float time, std::vector<ClipEvent>& passed) const {
  if (time == head.time) return;
  // Only the heaviest clip gives events, so a blend does not report those of both its clips.
  // `starting` stays set until the head first really moves.
  BlendOf(*head.state).Heaviest()->CollectEvents(head.time, time, head.starting, passed);
  head.time = time;
  head.starting = false;
}

void LayerPlayback::Mix(const Playhead& head, float share, Rig& rig) {
  const Blend blend = BlendOf(*head.state);
  rig.Mix(blend.first, head.time, share * (1 - blend.share), m_pose);
  rig.Mix(blend.second, head.time, share * blend.share, m_pose);
}

const Pose& LayerPlayback::Sample(Rig& rig) {
  m_pose.cells.clear();
  // CrossFade hands fades of no length to Play, so m_fadeSeconds is above zero whenever there is a
  // next state.
  const float faded = m_next ? m_fadeElapsed / m_fadeSeconds : 0;
  if (m_interrupted) {
    m_pose.Add(*m_interrupted, 1 - faded);
  } else {
    Mix(m_current, 1 - faded, rig);
  }
  if (m_next) Mix(*m_next, faded, rig);
  return m_pose;
}

}  // namespace varnex

#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/anim/anim_graph.h"
#include "engine/anim/rig.h"
#include "engine/anim/state_info.h"

namespace varnex {

// Runs the state machine of one layer of a graph.
class LayerPlayback {
 public:
  // The layer and the parameter values belong to the Animator.
  LayerPlayback(const AnimGraph& graph, const AnimGraph::Layer& layer, std::span<float> values);

  // Takes at most one transition, and appends the clip events that it passes.
  void Advance(float seconds, std::vector<ClipEvent>& passed);
  const Pose& Sample(Rig& rig);

  void Play(int state, float normalizedTime);
  void CrossFade(int state, float seconds);

  bool InTransition() const { return m_next.has_value(); }
  bool FromAnyState() const { return m_next && m_fromAny; }
  StateInfo Current() const { return InfoOf(m_current); }
  StateInfo Next() const { return m_next ? InfoOf(*m_next) : StateInfo{}; }
  // The hashes of the next state during a transition, else of the current one.
  int32_t NewestNameHash() const { return (m_next ? *m_next : m_current).state->nameHash; }
  int32_t NewestTagHash() const { return (m_next ? *m_next : m_current).state->tagHash; }
  std::vector<WeightedClip> CurrentClips() const { return ClipsOf(m_current); }
  Ptr<Clip> HeaviestCurrentClip() const;
  std::vector<WeightedClip> NextClips() const;

  float weight;

 private:
  struct Playhead {
    const AnimGraph::State* state = nullptr;
    float time = 0;
    bool starting = true;
  };

  // The two clips that a state mixes just now; `share` is the second one's.
  struct Blend {
    const Ptr<Clip>& Heaviest() const { return share > 0.5f ? second : first; }

    const Ptr<Clip>& first;
    const Ptr<Clip>& second;
    float share;
  };

  Blend BlendOf(const AnimGraph::State& state) const;
  static float LengthOf(const Blend& blend);
  float LengthOf(const AnimGraph::State& state) const;
  float PassesPerSecond(const AnimGraph::State& state, float length) const;
  float PassesPerSecond(const AnimGraph::State& state) const;
  StateInfo InfoOf(const Playhead& head) const;
  std::vector<WeightedClip> ClipsOf(const Playhead& head) const;

  bool Holds(const AnimGraph::Condition& condition) const;
  std::optional<float> ExitWithin(const AnimGraph::Transition& transition, const Playhead& head,
                                  float seconds) const;
  void Begin(const AnimGraph::Transition& transition);
  void Run(float seconds, std::vector<ClipEvent>& passed);
  void MoveTo(Playhead& head, float time, std::vector<ClipEvent>& passed) const;
  void Mix(const Playhead& head, float share, Rig& rig);

  const AnimGraph& m_graph;
  const AnimGraph::Layer& m_layer;
  std::span<float> m_values;
  Playhead m_current;
  std::optional<Playhead> m_next;
  float m_fadeSeconds = 0;
  float m_fadeElapsed = 0;
  bool m_fromAny = false;
  Pose m_pose;
  // Where a blend stood when another replaced it; the new one fades from there.
  std::optional<Pose> m_interrupted;
};

}  // namespace varnex

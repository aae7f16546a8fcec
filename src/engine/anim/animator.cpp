/*
 * Keeps the running side of an animator apart from its settings: parameter values and one playback
 * for each graph layer live in a Playback, which Running builds from the graph on the first call
 * that needs it, a mere reading included. Restart drops it, and the next such call builds it anew
 * with the initial values. Lookups turn a name into an index, and a missing one gives zero, null
 * or an empty result. Advance moves the layers, lays their poses on the rig, applies the rig and
 * fires the passed events last.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/anim/anim_fields.h"
#include "engine/anim/animation_clock.h"
#include "engine/anim/layer_playback.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/schema.h"

namespace varnex {

// Everything that a restart forgets.
struct Animator::Playback {
  // Without a graph an empty one stands in, so callers need not test for null: there are simply no
  // parameters or layers to find. The values are filled before the layers are made, as each layer
  // is handed them.
  explicit Playback(Ptr<AnimGraph> source) : graph(source ? source : MakePtr<AnimGraph>()) {
    for (const AnimGraph::Parameter& parameter : graph->parameters) {
      values.push_back(parameter.initial);
    }
    for (const AnimGraph::Layer& layer : graph->layers) layers.emplace_back(*graph, layer, values);
  }

  float* Value(AnimName parameter) {
    const int index = graph->FindParameter(parameter);
    return index == AnimGraph::kNone ? nullptr : &values[index];
  }

  LayerPlayback* Layer(int index) {
    return index >= 0 && index < std::ssize(layers) ? &layers[index] : nullptr;
  }

  // `layers` and `graph->layers` run in step, so the range check on one covers the other.
  int State(AnimName state, int layer) {
    return Layer(layer) ? graph->layers[layer].FindState(state) : AnimGraph::kNone;
  }

  template <class Result>
  Result Ask(int layer, Result (LayerPlayback::*question)() const) {
    return Layer(layer) ? (layers[layer].*question)() : Result{};
  }

  Ptr<AnimGraph> graph;
  std::vector<float> values;
  std::vector<LayerPlayback> layers;
};

Animator::Animator() = default;
Animator::~Animator() = default;

namespace {

// Out of the way of the readings that every frame makes of a playback made long before.
template <class Kept, class Graph>
[[gnu::noinline]] void StartPlayback(Kept& kept, const Graph& graph) {
  kept = std::make_unique<typename Kept::element_type>(graph);
}

}  // namespace

Animator::Playback& Animator::Running() const {
  if (!m_playback) [[unlikely]]
    StartPlayback(m_playback, m_graph);
  return *m_playback;
}

void Animator::OnEnable() { AnimationClock::Get().animators.emplace_back(this); }

void Animator::OnDisable() {
  std::erase_if(AnimationClock::Get().animators,
                [this](auto& other) { return !other || other == this; });
  // Switching off only the component leaves its object active, and the playback is kept for when
  // it is enabled again.
  if (!Object().IsActive()) Restart();
}

void Animator::SetGraph(Ptr<AnimGraph> graph) {
  m_graph = std::move(graph);
  Restart();
}

void Animator::Restart() { m_playback.reset(); }

std::vector<Ptr<Clip>> Animator::Clips() const { return Running().graph->clips; }

float Animator::GetFloat(AnimName parameter) const {
  const float* stored = Running().Value(parameter);
  return stored ? *stored : 0;
}

void Animator::SetFloat(AnimName parameter, float value) {
  if (float* stored = Running().Value(parameter)) *stored = value;
}

void Animator::SetFloat(AnimName parameter, float value, float dampSeconds, float deltaTime) {
  // With 0.3 s of damping and a step of 0.1 s the share is 0.1 / 0.4, a quarter: a value of 0 on
  // its way to 8 becomes 2. Without damping the share is 1 and the value arrives at once.
  const float share = dampSeconds > 0 ? deltaTime / (dampSeconds + deltaTime) : 1;
  SetFloat(parameter, Lerp(GetFloat(parameter), value, share));
}

int Animator::LayerCount() const { return static_cast<int>(Running().layers.size()); }

int Animator::LayerIndex(std::string_view name) const {
  const std::vector<AnimGraph::Layer>& layers = Running().graph->layers;
  const auto found = std::ranges::find(layers, name, &AnimGraph::Layer::name);
  return found == layers.end() ? AnimGraph::kNone : static_cast<int>(found - layers.begin());
}

float Animator::LayerWeight(int layer) const {
  const LayerPlayback* playback = Running().Layer(layer);
  return playback ? playback->weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (LayerPlayback* playback = Running().Layer(layer)) playback->weight = Clamp01(weight);
}

bool Animator::HasState(AnimName state, int layer) const {
  return Running().State(state, layer) != AnimGraph::kNone;
}

StateInfo Animator::CurrentState(int layer) const {
  return Running().Ask(layer, &LayerPlayback::Current);
}

StateInfo Animator::NextState(int layer) const {
  return Running().Ask(layer, &LayerPlayback::Next);
}

StateInfo Animator::NewestState(int layer) const {
  return IsInTransition(layer) ? NextState(layer) : CurrentState(layer);
}

int32_t Animator::NewestStateName(int layer) const {
  return Running().Ask(layer, &LayerPlayback::NewestNameHash);
}

int32_t Animator::NewestStateTag(int layer) const {
  return Running().Ask(layer, &LayerPlayback::NewestTagHash);
}

bool Animator::IsInTransition(int layer) const {
  return Running().Ask(layer, &LayerPlayback::InTransition);
}

bool Animator::IsTransitionFromAnyState(int layer) const {
  return Running().Ask(layer, &LayerPlayback::FromAnyState);
}

std::vector<WeightedClip> Animator::CurrentClips(int layer) const {
  return Running().Ask(layer, &LayerPlayback::CurrentClips);
}

Ptr<Clip> Animator::HeaviestCurrentClip(int layer) const {
  return Running().Ask(layer, &LayerPlayback::HeaviestCurrentClip);
}

std::vector<WeightedClip> Animator::NextClips(int layer) const {
  return Running().Ask(layer, &LayerPlayback::NextClips);
}

void Animator::Play(AnimName state, int layer, float normalizedTime) {
  const int index = Running().State(state, layer);
  // A state is found only if the layer exists, so Layer cannot return null here.
  if (index != AnimGraph::kNone) Running().Layer(layer)->Play(index, normalizedTime);
}

void Animator::CrossFade(AnimName state, float seconds, int layer) {
  const int index = Running().State(state, layer);
  if (index != AnimGraph::kNone) Running().Layer(layer)->CrossFade(index, seconds);
}

void Animator::Advance(float seconds) {
  if (!m_rig) m_rig = std::make_unique<Rig>(Object());
  Playback& playback = Running();
  std::vector<ClipEvent> passed;
  for (size_t i = 0; i < playback.layers.size(); ++i) {
    LayerPlayback& layer = playback.layers[i];
    const size_t heard = passed.size();
    // A negative speed counts as 0. A layer without weight is advanced as well, which keeps its
    // states up to date, but the events it adds are cut off again below.
    layer.Advance(std::max(0.0f, seconds * m_speed), passed);
    if (layer.weight > 0) {
      m_rig->Lay(layer.Sample(*m_rig), layer.weight, playback.graph->layers[i].additive);
    } else {
      passed.resize(heard);
    }
  }
  m_rig->Apply(Rig::Unkeyed::Rest);
  // Fired once the loop is done with the playback: an operation may call Restart, which frees it.
  m_rig->Fire(passed);
}

SceneObject* Animator::Bone(HumanBone bone) const {
  return Object().FindDescendant(EnumName(bone));
}

void Animator::Describe(Schema<Animator>& schema) {
  schema.Field("graph", &Animator::m_graph);
  schema.Field("speed", &Animator::m_speed);
  schema.Field("unscaled_time", &Animator::m_unscaledTime);
  // A clip's event line such as "0.5 SetTrigger Land" gives its argument as text, which
  // SetTriggerNamed turns into a hash.
  schema.Operation("SetTrigger", &Animator::SetTriggerNamed);
}

VARNEX_COMPONENT(Animator);

}  // namespace varnex

/*
 * Builds an AnimGraph from data in two passes. Flatten first lays a graph over those that it
 * extends, which gives one map with no inheritance left, and AnimGraphReader then turns that map
 * into parameters, layers, states and transitions. Names become indices while reading, so
 * parameters must come before layers, and a layer's states before its start and its transitions.
 * An unknown state or parameter fails at the node that names it.
 */
#include "engine/anim/anim_graph.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "engine/anim/clip_reader.h"

namespace varnex {
namespace {

using Test = AnimGraph::Condition::Test;
using Type = AnimGraph::Parameter::Type;
using Words = std::span<const std::string>;

constexpr float kDefaultFadeSeconds = 0.1f;
constexpr int kMaxExtendDepth = 8;

// Tried in this order, so the two-character signs must come first: with "<" ahead of them,
// "speed<=2" would split into "speed" and "=2".
constexpr std::pair<std::string_view, Test> kComparisons[] = {
    {"==", Test::Equal},   {"!=", Test::NotEqual}, {"<=", Test::AtMost},
    {">=", Test::AtLeast}, {"<", Test::Less},      {">", Test::Greater}};

constexpr std::pair<std::string_view, Type> kParameterLists[] = {{"floats", Type::Float},
                                                                 {"ints", Type::Int},
                                                                 {"bools", Type::Bool},
                                                                 {"triggers", Type::Trigger}};

// The order matters for parameters, where the first entry of a name counts: a top graph's
// "speed=2" beats the base's "speed=1".
void PutBefore(const DataNode& first, DataNode& list) {
  DataNode joined = DataNode::List();
  for (const DataNode& item : first.OneOrMany()) joined.Append(item);
  for (const DataNode& item : list.OneOrMany()) joined.Append(item);
  list = joined;
}

// Lays a graph, or a layer, over the one that it extends.
void Overlay(const DataNode& top, DataNode& base) {
  for (const DataNode& entry : top.Items()) {
    const std::string& key = entry.Key();
    if (key == "layers") {
      for (const DataNode& layer : entry.Items()) {
        Overlay(layer, base.Ensure(key).Ensure(layer.Key()));
      }
    } else if (key == "clips" || key == "poses" || key == "states") {
      // An entry of the same name is replaced whole, not merged: a state that overrides only its
      // speed loses the base's clip.
      for (const DataNode& item : entry.Items()) base.Ensure(key).Set(item.Key(), item);
    } else if (key == "transitions" || key == "floats" || key == "ints" || key == "bools" ||
               key == "triggers") {
      DataNode list = base.Take(key);
      PutBefore(entry, list);
      base.Set(key, list);
    } else if (key != "extends") {
      base.Set(key, entry);
    }
  }
}

// Bases go in first, in the order listed, and the source last, so a later base overrides an
// earlier one and the source overrides them all.
void Flatten(const DataNode& source, int depth, DataNode& flat) {
  for (const DataNode& path : source["extends"].OneOrMany()) {
    // This check is what ends a cycle. It also limits a straight chain to eight links: a graph at
    // depth 8 may be a base but extend nothing.
    if (depth == kMaxExtendDepth) path.Fail("a graph extends itself");
    const Ptr<const DataNode> base = AssetLibrary::FindData(path.AsText());
    if (!base) path.Fail(fmt::format("unknown graph '{}'", path.AsText()));
    Flatten(*base, depth + 1, flat);
  }
  Overlay(source, flat);
}

// Turns "clip @Tag -> Next" into the map that it stands for.
DataNode LongForm(const DataNode& state) {
  if (state.IsMap()) return state;
  DataNode map = DataNode::Map();
  map.SetPlace(state);
  // Only the first arrow splits: "run @Move -> Idle in 0.2" gives the clip "run", the tag "Move"
  // and a next that keeps its clauses, from which AddLayer makes a transition.
  const size_t arrow = state.AsText().find("->");
  if (arrow != std::string::npos) map.Set("next", DataNode(state.AsText().substr(arrow + 2)));
  for (const std::string& word : WordsOf(state.AsText().substr(0, arrow))) {
    const bool isTag = word.starts_with('@');
    map.Set(isTag ? "tag" : "clip", DataNode(word.substr(isTag ? 1 : 0)));
  }
  return map;
}

int StateNamed(const AnimGraph::Layer& layer, const std::string& name, const DataNode& place) {
  const int index = layer.FindState(name);
  if (index == AnimGraph::kNone) place.Fail(fmt::format("unknown state '{}'", name));
  return index;
}

// The states that words such as "any !@Dead !Down" or "Idle @Move" stand for.
std::vector<bool> SelectStates(const AnimGraph::Layer& layer, Words words, const DataNode& place) {
  // Words apply from left to right, and the last to touch a state decides: "any !Down" leaves Down
  // out, while "!Down any" takes it in again.
  std::vector<bool> selected(layer.states.size());
  for (const std::string& word : words) {
    const bool wanted = !word.starts_with('!');
    const std::string name = word.substr(wanted ? 0 : 1);
    if (name == "any") {
      selected.assign(selected.size(), true);
    } else if (!name.starts_with('@')) {
      selected.at(StateNamed(layer, name, place)) = wanted;
    } else {
      const int32_t tag = AnimHash(name.substr(1));
      for (size_t i = 0; i < selected.size(); ++i) {
        if (layer.states[i].tagHash == tag) selected[i] = wanted;
      }
    }
  }
  return selected;
}

}  // namespace

// Reads a flattened graph; the format is described in docs/content/animation.md.
class AnimGraphReader {
 public:
  AnimGraphReader(const DataNode& source, AnimGraph& graph)
      : m_source(source), m_graph(graph), m_clips(source["clips"], source["poses"]) {}

  void Read() {
    RefuseUnknownKeys(m_source, {"floats", "ints", "bools", "triggers", "clips", "poses", "fade",
                                 "start", "states", "transitions", "layers"});
    // Must be read before the layers, as their transitions take it as the default. A layer has no
    // fade of its own.
    if (const DataNode* fade = m_source.Find("fade")) m_fade = fade->AsFloat();
    for (const auto& [key, type] : kParameterLists) {
      for (const DataNode& entry : m_source[key].OneOrMany()) AddParameter(entry, type);
    }
    // Clips that no state plays yet are checked too.
    for (const DataNode& clip : m_source["clips"].Items()) m_clips.Named(clip.Key(), clip);
    // The graph's own states form the first layer, whose name is part of their full paths, such as
    // "Base Layer.Idle".
    AddLayer("Base Layer", m_source);
    for (const DataNode& layer : m_source["layers"].Items()) {
      RefuseUnknownKeys(layer, {"weight", "additive", "start", "states", "transitions"});
      AddLayer(layer.Key(), layer);
    }
  }

 private:
  void AddParameter(const DataNode& entry, Type type) {
    const std::string& text = entry.AsText();
    const size_t equals = text.find('=');
    const std::string name = text.substr(0, equals);
    const auto index = static_cast<int>(m_graph.parameters.size());
    // A repeated name, such as one that an extended graph declares too, is dropped here before
    // anything is pushed, so the stored index stays the parameter's position in the list.
    if (!m_graph.m_parameterByHash.emplace(AnimHash(name), index).second) return;
    const float initial =
        equals == std::string::npos ? 0 : NumberIn(text.substr(equals + 1), entry);
    m_graph.parameters.push_back({name, type, initial});
  }

  int ParameterNamed(const std::string& name, const DataNode& place) const {
    const int index = m_graph.FindParameter(name);
    if (index == AnimGraph::kNone) place.Fail(fmt::format("unknown parameter '{}'", name));
    return index;
  }

  void AddLayer(const std::string& name, const DataNode& source) {
    AnimGraph::Layer& layer = m_graph.layers.emplace_back();
    layer.name = name;
    if (const DataNode* weight = source.Find("weight")) layer.weight = weight->AsFloat();
    if (const DataNode* additive = source.Find("additive")) layer.additive = additive->AsBool();
    for (const DataNode& state : source["states"].Items()) {
      layer.states.push_back(ReadState(name, state.Key(), LongForm(state)));
    }
    if (layer.states.empty()) layer.states.push_back(ReadState(name, "Empty", DataNode::Map()));
    if (const DataNode* start = source.Find("start")) {
      layer.startState = StateNamed(layer, start->AsText(), *start);
    }
    for (const DataNode& line : source["transitions"].OneOrMany()) {
      AddTransition(layer, line.AsText(), line);
    }
    for (const DataNode& state : source["states"].Items()) {
      // A transition written with its state becomes a full line: next "Run if moving" in Idle adds
      // "Idle -> Run if moving", after those of the layer's own list.
      for (const DataNode& next : LongForm(state)["next"].OneOrMany()) {
        AddTransition(layer, fmt::format("{} -> {}", state.Key(), next.AsText()), state);
      }
    }
    for (AnimGraph::State& state : layer.states) {
      // Transitions from any state move ahead of the others, and each group keeps its order: to
      // Run, to Hurt from any, to Jump becomes Hurt, Run, Jump.
      std::ranges::stable_partition(state.transitions, &AnimGraph::Transition::fromAny);
    }
  }

  // Works on a copy of the source, as it takes out the keys that all states share. What is left
  // must fit one of three forms: a blend, a clip by name, or a clip written in place.
  AnimGraph::State ReadState(const std::string& layer, const std::string& name, DataNode source) {
    AnimGraph::State state;
    state.name = name;
    state.nameHash = AnimHash(name);
    state.fullPathHash = AnimHash(layer + "." + name);
    state.tagHash = AnimHash(source.Take("tag").AsText());
    source.Take("next");
    if (source.Find("speed")) state.speed = source.Take("speed").AsFloat();
    if (const DataNode by = source.Take("speed_by"); !by.IsNull()) {
      state.speedParameter = ParameterNamed(by.AsText(), by);
    }
    if (const DataNode* blend = source.Find("blend")) {
      RefuseUnknownKeys(source, {"blend", "clips"});
      state.blendParameter = ParameterNamed(blend->AsText(), *blend);
      // The keys are thresholds, so "1: run, 0: walk" gives two motions, which the sort below puts
      // in ascending order.
      for (const DataNode& clip : source["clips"].Items()) {
        state.motions.push_back({NumberIn(clip.Key(), clip), m_clips.Named(clip.AsText(), clip)});
      }
      if (state.motions.empty()) blend->Fail("a blend needs clips");
      std::ranges::stable_sort(state.motions, {}, &AnimGraph::Motion::threshold);
    } else if (const DataNode* clip = source.Find("clip")) {
      RefuseUnknownKeys(source, {"clip"});
      state.motions.push_back({0, m_clips.Named(clip->AsText(), *clip)});
    } else {
      state.motions.push_back({0, m_clips.Read(name, source)});
    }
    for (const AnimGraph::Motion& motion : state.motions) {
      if (std::ranges::count(m_graph.clips, motion.clip) == 0) m_graph.clips.push_back(motion.clip);
    }
    return state;
  }

  void AddTransition(AnimGraph::Layer& layer, const std::string& text, const DataNode& place) {
    const std::vector<std::string> words = WordsOf(text);
    const auto arrow = std::ranges::find(words, "->");
    // A missing arrow fails here too, as find then gives the end and the difference is 0. Past
    // this check there is a word on both sides of the arrow.
    if (arrow == words.begin() || words.end() - arrow < 2) place.Fail("expected 'From -> To ...'");
    AnimGraph::Transition transition = ReadClauses({arrow + 2, words.end()}, place);
    transition.target = StateNamed(layer, arrow[1], place);
    transition.fromAny = words[0] == "any";

    std::vector<bool> sources = SelectStates(layer, {words.begin(), arrow}, place);
    // A condition that stays true would otherwise restart its own target every frame.
    const bool named = std::find(words.begin(), arrow, arrow[1]) != arrow;
    // So "any -> Hurt if hurt" leaves out Hurt itself when hurt is a bool, but keeps it when hurt
    // is a trigger, or when the line reads "any Hurt -> Hurt if hurt".
    if (!transition.triggered && !named) sources.at(transition.target) = false;
    for (size_t i = 0; i < sources.size(); ++i) {
      if (sources[i]) layer.states[i].transitions.push_back(transition);
    }
  }

  AnimGraph::Transition ReadClauses(Words words, const DataNode& place) const {
    AnimGraph::Transition transition;
    transition.seconds = m_fade;
    for (size_t i = 0; i < words.size(); ++i) {
      const auto number = [&] { return NumberIn(++i < words.size() ? words[i] : "", place); };
      if (words[i] == "at") {
        transition.exitTime = number();
      } else if (words[i] == "in") {
        transition.seconds = number();
      } else if (words[i] == "from") {
        transition.startTime = number();
      } else if (words[i] != "if") {
        // The word "if" is merely skipped, and what is no clause is taken for a condition. A
        // comparison must therefore be one word: "speed>1", not "speed > 1".
        const AnimGraph::Condition condition = ReadCondition(words[i], place);
        transition.conditions.push_back(condition);
        // Waiting for a trigger to be set counts, as in "hit"; "!hit" does not.
        transition.triggered |= m_graph.parameters.at(condition.parameter).type == Type::Trigger &&
                                condition.test == Test::NotEqual;
      }
    }
    // With nothing else to wait for, as in "Idle -> Run", the transition gets an exit time of 1.
    // One with a condition but no "at" gets none.
    if (transition.conditions.empty() && !transition.exitTime) transition.exitTime = 1;
    return transition;
  }

  AnimGraph::Condition ReadCondition(const std::string& word, const DataNode& place) const {
    for (const auto& [sign, test] : kComparisons) {
      if (const size_t at = word.find(sign); at != std::string::npos) {
        return {ParameterNamed(word.substr(0, at), place), test,
                NumberIn(word.substr(at + sign.size()), place)};
      }
    }
    // "!dead" holds while the value is 0, and a bare "dead" while it is anything else, whatever
    // the parameter's type.
    if (word.starts_with('!')) return {ParameterNamed(word.substr(1), place), Test::Equal, 0};
    return {ParameterNamed(word, place), Test::NotEqual, 0};
  }

  const DataNode& m_source;
  AnimGraph& m_graph;
  ClipReader m_clips;
  float m_fade = kDefaultFadeSeconds;
};

Ptr<AnimGraph> AnimGraph::Read(const DataNode& source) {
  DataNode flat = DataNode::Map();
  Flatten(source, 0, flat);
  const auto graph = MakePtr<AnimGraph>();
  AnimGraphReader(flat, *graph).Read();
  return graph;
}

int AnimGraph::FindParameter(AnimName parameter) const {
  const auto found = m_parameterByHash.find(parameter.hash);
  return found == m_parameterByHash.end() ? kNone : found->second;
}

int AnimGraph::Layer::FindState(AnimName state) const {
  const auto found = std::ranges::find_if(states, [&](const State& candidate) {
    // A state is found by its bare name, "Idle", or with its layer, "Base Layer.Idle". If several
    // match, the first wins.
    return candidate.nameHash == state.hash || candidate.fullPathHash == state.hash;
  });
  return found == states.end() ? kNone : static_cast<int>(found - states.begin());
}

}  // namespace varnex

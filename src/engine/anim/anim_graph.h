#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/anim_name.h"
#include "engine/anim/clip.h"

namespace varnex {

// The states, transitions, parameters and clips of an Animator: `NAME.anim.yaml`.
class AnimGraph : public Asset {
 public:
  static constexpr int kNone = -1;

  struct Parameter {
    VARNEX_MEMBER_ENUM(Type, Float, Int, Bool, Trigger);

    std::string name;
    Type type = Type::Float;
    float initial = 0;
  };

  struct Condition {
    enum class Test { Equal, NotEqual, Less, Greater, AtMost, AtLeast };

    int parameter = kNone;
    Test test = Test::NotEqual;
    float operand = 0;
  };

  struct Transition {
    int target = kNone;
    std::vector<Condition> conditions;
    std::optional<float> exitTime;  // Normalised time of the state that is left.
    float seconds = 0;
    float startTime = 0;   // Normalised time of the target.
    bool fromAny = false;  // Also interrupts a running blend.
    bool triggered = false;
  };

  struct Motion {
    float threshold = 0;
    Ptr<Clip> clip;
  };

  struct State {
    std::string name;
    int32_t nameHash = 0;
    int32_t fullPathHash = 0;
    int32_t tagHash = 0;
    // One clip, or several that `blendParameter` mixes, by rising threshold. Never empty.
    std::vector<Motion> motions;
    int blendParameter = kNone;
    float speed = 1;
    int speedParameter = kNone;
    // In order of precedence; the any-state edges that apply here come first.
    std::vector<Transition> transitions;
  };

  struct Layer {
    // By name or by "Layer.Name"; kNone when there is none.
    int FindState(AnimName state) const;

    std::string name;
    float weight = 1;
    bool additive = false;
    int startState = 0;
    std::vector<State> states;
  };

  static Ptr<AnimGraph> Read(const DataNode& source);

  int FindParameter(AnimName parameter) const;

  std::vector<Parameter> parameters;
  std::vector<Layer> layers;
  // Every clip that a state plays, once.
  std::vector<Ptr<Clip>> clips;

 private:
  friend class AnimGraphReader;

  std::unordered_map<int32_t, int> m_parameterByHash;
};

}  // namespace varnex

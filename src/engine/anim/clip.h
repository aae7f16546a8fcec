#pragma once

#include <string>
#include <vector>

#include "engine/base/data_node.h"
#include "engine/base/enum.h"
#include "engine/base/ptr.h"
#include "engine/scene/asset.h"

namespace varnex {

// Calls an operation, by name, on the components of the animated object.
struct ClipEvent {
  float time = 0;  // Seconds into the clip.
  std::string operation;
  std::string argument;
};

// One number over time.
struct ClipTrack {
  VARNEX_MEMBER_ENUM(Ease, smooth, linear, step);

  struct Key {
    float at = 0;  // A fraction of the clip.
    float value = 0;
  };

  float Sample(float at) const;

  std::string target;    // An object's name; empty for the animated object itself.
  std::string property;  // "pos", "rot", "scale", "active" or "Component.field".
  int axis = 0;
  Ease ease = Ease::smooth;
  std::vector<Key> keys;
};

// A motion. It is written inside a graph or a ClipPlayer, or alone as `NAME.clip.yaml`.
class Clip : public Asset {
 public:
  // The events passed on the way between two normalised times, in order. One that lies exactly at
  // `from` counts only when playing starts there.
  void CollectEvents(float from, float to, bool starting, std::vector<ClipEvent>& passed) const;

  // The place within the clip, 0..1, of a normalised time.
  float Fraction(float normalizedTime) const;

  float length = 1;
  float frameRate = 30;
  bool loop = false;
  std::vector<ClipTrack> tracks;
  std::vector<ClipEvent> events;
};

}  // namespace varnex

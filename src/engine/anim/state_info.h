#pragma once

#include "engine/anim/anim_name.h"
#include "engine/base/ptr.h"

namespace varnex {

class Clip;

// A snapshot of a playing state. All zero where there is none.
struct StateInfo {
  bool IsName(AnimName name) const { return name.hash == nameHash || name.hash == fullPathHash; }
  bool IsTag(AnimName tag) const { return tag.hash == tagHash; }

  int32_t nameHash = 0;
  int32_t fullPathHash = 0;  // Of "Base Layer.Name".
  int32_t tagHash = 0;
  // Seconds for one pass at the state's own speed. The animator's speed does not enter.
  float length = 0;
  // Grows past 1: the whole part counts the passes.
  float normalizedTime = 0;
  bool loop = false;
};

struct WeightedClip {
  Ptr<Clip> clip;
  float weight = 0;
};

}  // namespace varnex

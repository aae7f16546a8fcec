#pragma once

#include "engine/base/math.h"

namespace varnex {

class DataNode;
struct ReadContext;

// Ranges to draw from. Prefabs write them as [min, max].
struct MinMaxFloat {
  float Min = 0.0f;
  float Max = 0.0f;

  float EvaluateRandom() const;
  float Clamp(float value) const { return varnex::Clamp(value, Min, Max); }
};

struct MinMaxVector3 {
  Vec3 Min;
  Vec3 Max;

  Vec3 EvaluateRandom() const;
};

void ReadValue(MinMaxFloat& range, const DataNode& node, const ReadContext&);
void ReadValue(MinMaxVector3& range, const DataNode& node, const ReadContext&);

}  // namespace varnex

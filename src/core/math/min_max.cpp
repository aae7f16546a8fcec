/*
 * Draws random values from the ranges and fills the ranges from data nodes. The vector range draws
 * each axis separately, so results fill a box.
 */
#include "core/math/min_max.h"

#include "core/math/math_ex.h"
#include "engine/base/random.h"
#include "engine/scene/field_values.h"

namespace varnex {

float MinMaxFloat::EvaluateRandom() const { return Random::Range(Min, Max); }
Vec3 MinMaxVector3::EvaluateRandom() const { return RandomEx::Range(Min, Max); }

void ReadValue(MinMaxFloat& range, const DataNode& node, const ReadContext&) {
  // The pair is stored as written, without sorting: [3, 1] leaves Min above Max.
  const auto bounds = Read<Vec2>(node);
  range = {bounds.x, bounds.y};
}

void ReadValue(MinMaxVector3& range, const DataNode& node, const ReadContext&) {
  const auto bounds = Read<std::array<Vec3, 2>>(node);
  range = {bounds[0], bounds[1]};
}

}  // namespace varnex

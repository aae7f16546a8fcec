/*
 * Turns data nodes into curves and gradients, gathering all keys first and then building the
 * result from them.
 */
#include "engine/scene/curve_fields.h"

#include "engine/base/data_node.h"

namespace varnex {

void ReadValue(Curve& curve, const DataNode& node, const ReadContext&) {
  if (!node.IsList()) {
    curve = Curve::Constant(node.AsFloat());
    return;
  }
  std::vector<Vec2> points;
  std::vector<CurveKey> keys;
  bool hasSlopes = false;
  for (const DataNode& item : node.Items()) {
    if (item.Size() < 2 || item.Size() > 4)
      item.Fail("expected [time, value] and up to two slopes");
    CurveKey& key = keys.emplace_back(CurveKey{item.At(0).AsFloat(), item.At(1).AsFloat()});
    points.emplace_back(key.time, key.value);
    if (item.Size() == 2) continue;
    // One item with a slope switches the whole curve to keys; items of two numbers then keep the
    // slopes that CurveKey starts with.
    hasSlopes = true;
    key.inSlope = item.At(2).AsFloat();
    // The last number leads out, so [0, 1, 2] has slope 2 on both sides, and [0, 1, 2, 5] has 2 in
    // and 5 out.
    key.outSlope = item.Items().back().AsFloat();
  }
  curve = hasSlopes ? Curve(std::move(keys)) : Curve::Through(points);
}

void ReadValue(Gradient& gradient, const DataNode& node, const ReadContext&) {
  std::vector<GradientKey> keys;
  if (node.IsMap()) {
    for (const auto& [time, color] : Read<std::map<float, Color>>(node))
      keys.push_back({time, color});
  } else {
    const auto colors = Read<std::vector<Color>>(node);
    for (const Color& color : colors) {
      // The size is taken before the push, so it is this colour's index: three colours land at 0,
      // 0.5 and 1.
      keys.push_back({InverseLerp(0, colors.size() - 1.0f, keys.size()), color});
    }
  }
  gradient = Gradient(std::move(keys));
}

}  // namespace varnex

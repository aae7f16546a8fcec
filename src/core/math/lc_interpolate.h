#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum.h"
#include "engine/scene/ref.h"

namespace varnex {
class SceneObject;
}  // namespace varnex

// Easing curves, and paths that are walked one position at a time.
namespace varnex::LcInterpolate {

VARNEX_ENUM(EaseType, Linear, EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseInCubic, EaseOutCubic,
            EaseInOutCubic, EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseInQuint, EaseOutQuint,
            EaseInOutQuint, EaseInSine, EaseOutSine, EaseInOutSine, EaseInExpo, EaseOutExpo,
            EaseInOutExpo, EaseInCirc, EaseOutCirc, EaseInOutCirc);

// Holds its end value after the duration. The exponential ones miss their ends by about 1/1000.
using Function = float (*)(float start, float distance, float elapsedTime, float duration);

// Null for a value that is no curve.
Function Ease(EaseType type);
Vec3 Ease(Function ease, Vec3 start, Vec3 distance, float elapsedTime, float duration);
// The result is opaque unless `isAlpha`.
Color Ease(Function ease, Color start, Color distance, float elapsedTime, float duration,
           bool isAlpha);

// Each call gives the next position, or nothing at the end. A copy walks on by itself, so keep an
// unused one to start again.
using Sequence = std::function<std::optional<Vec3>()>;
// Asked anew for every position, so that a path can follow moving objects.
using Nodes = std::function<std::vector<Vec3>()>;
Nodes FixedNodes(std::vector<Vec3> points);
// Where the objects are at each step, in the world. One that is gone throws.
Nodes TransformNodes(std::vector<Ref<SceneObject>> objects);

// With a duration each call advances by the frame's game time; with slices there are slices + 2.
Sequence NewEase(Function ease, Vec3 start, Vec3 end, float duration);
Sequence NewEase(Function ease, Vec3 start, Vec3 end, int slices);
Sequence NewBezier(Function ease, Nodes nodes, float duration);
Sequence NewBezier(Function ease, Nodes nodes, int slices);
// Passes through every node, with `slices` positions between two. A loop never ends.
Sequence NewCatmullRom(Nodes nodes, int slices, bool loop);

}  // namespace varnex::LcInterpolate

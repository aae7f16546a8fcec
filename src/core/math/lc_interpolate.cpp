/*
 * Builds easing curves from a few rising shapes, and walks paths with them. A Sequence is a
 * closure that holds its own progress: each call asks the nodes for their points, then computes
 * one position. For Bézier paths a Driver supplies the elapsed time, either from the frame clock
 * or by counting steps, and DriveBezier() joins it to the nodes and the curve. NewEase() is a
 * Bézier path with two nodes, while NewCatmullRom() counts its steps itself.
 */
#include "core/math/lc_interpolate.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/scene/scene_object.h"

namespace varnex::LcInterpolate {
namespace {

using Shape = float (*)(float);
// Gives the elapsed time of each step.
using Driver = std::function<std::optional<float>()>;

template <int Exponent>
float Power(float t) {
  return std::pow(t, static_cast<float>(Exponent));
}

float Sine(float t) { return 1.0f - std::cos(t * kPi / 2.0f); }
float Expo(float t) { return std::exp2(10.0f * (t - 1.0f)); }
float Circ(float t) { return 1.0f - std::sqrt(1.0f - t * t); }

template <Shape Rise>
float In(float start, float distance, float elapsedTime, float duration) {
  return start + distance * Rise(std::min(elapsedTime, duration) / duration);
}

// The shape turned round, so that it is fast first: Power<2> at a quarter of the time gives 1 -
// 0.75 * 0.75 = 0.4375.
template <Shape Rise>
float Out(float start, float distance, float elapsedTime, float duration) {
  return start + distance * (1.0f - Rise(1.0f - std::min(elapsedTime, duration) / duration));
}

// Two legs, each with half the distance and half the time. Power<2> from 0 over 1 with duration 2
// gives 0.5 * 0.25 = 0.125 at time 0.5.
template <Shape Rise>
float InOut(float start, float distance, float elapsedTime, float duration) {
  const float half = duration / 2.0f;
  if (elapsedTime < half) return In<Rise>(start, distance / 2.0f, elapsedTime, half);
  return Out<Rise>(start + distance / 2.0f, distance / 2.0f, elapsedTime - half, half);
}

// clang-format off
constexpr Function kCurves[] = {
    In<Power<1>>,
    In<Power<2>>, Out<Power<2>>, InOut<Power<2>>,
    In<Power<3>>, Out<Power<3>>, InOut<Power<3>>,
    In<Power<4>>, Out<Power<4>>, InOut<Power<4>>,
    In<Power<5>>, Out<Power<5>>, InOut<Power<5>>,
    In<Sine>, Out<Sine>, InOut<Sine>,
    In<Expo>, Out<Expo>, InOut<Expo>,
    In<Circ>, Out<Circ>, InOut<Circ>,
};
// clang-format on

Driver NewTimer(float duration) {
  return [duration, elapsed = std::optional<float>()]() mutable -> std::optional<float> {
    // The test uses the previous step's time, so the step that passes the duration is still given
    // and the curve holds it at the end. With duration 1 and frames of 0.4 the times are 0, 0.4,
    // 0.8 and 1.2, then nothing. A zero duration gives no position at all.
    if (elapsed.value_or(0.0f) >= duration) return std::nullopt;
    return elapsed = elapsed ? *elapsed + Time::Delta() : 0.0f;
  };
}

Driver NewCounter(int last) {
  return [last, next = 0]() mutable -> std::optional<float> {
    // The last number is included: 3 slices make last 4, hence five positions from 0/4 to 4/4.
    if (next > last) return std::nullopt;
    return static_cast<float>(next++);
  };
}

// De Casteljau's construction, with the curve in place of a straight blend.
Vec3 Bezier(Function ease, std::vector<Vec3> points, float elapsed, float duration) {
  // Each level blends neighbours in place and leaves one point fewer. A straight curve at half
  // time takes x values 0, 10, 0 to 5, 5 and then to 5. The list must not be empty, or size() - 1
  // would wrap; DriveBezier() sees to that.
  for (size_t level = points.size() - 1; level > 0; --level) {
    for (size_t i = 0; i < level; ++i) {
      points[i] = Ease(ease, points[i], points[i + 1] - points[i], elapsed, duration);
    }
  }
  return points[0];
}

Sequence DriveBezier(Function ease, Nodes nodes, float total, Driver driver) {
  return [=, nodes = std::move(nodes), driver = std::move(driver)]() -> std::optional<Vec3> {
    std::vector<Vec3> points = nodes();
    const std::optional<float> elapsed = driver();
    if (points.size() < 2 || !elapsed) return std::nullopt;
    return Bezier(ease, std::move(points), *elapsed, total);
  };
}

Vec3 CatmullRom(Vec3 previous, Vec3 start, Vec3 end, Vec3 next, float p) {
  const float square = p * p;
  const float cube = square * p;
  // The weights are 0, 1, 0, 0 at p = 0 and 0, 0, 1, 0 at p = 1, so the path meets its nodes and
  // the segments join. At p = 0.5 they are -0.0625, 0.5625, 0.5625 and -0.0625.
  return previous * (-0.5f * cube + square - 0.5f * p) +
         start * (1.5f * cube - 2.5f * square + 1.0f) +
         end * (-1.5f * cube + 2.0f * square + 0.5f * p) + next * (0.5f * cube - 0.5f * square);
}

}  // namespace

Function Ease(EaseType type) {
  const auto index = static_cast<size_t>(type);
  // The table must keep the order of EaseType. A negative value becomes a huge index and gives
  // null too.
  return index < std::size(kCurves) ? kCurves[index] : nullptr;
}

Vec3 Ease(Function ease, Vec3 start, Vec3 distance, float elapsedTime, float duration) {
  return start + distance * ease(0.0f, 1.0f, elapsedTime, duration);
}

Color Ease(Function ease, Color start, Color distance, float elapsedTime, float duration,
           bool isAlpha) {
  const Color eased = start + distance * ease(0.0f, 1.0f, elapsedTime, duration);
  return isAlpha ? eased : eased.WithAlpha(1.0f);
}

Nodes FixedNodes(std::vector<Vec3> points) {
  return [points = std::move(points)] { return points; };
}

Nodes TransformNodes(std::vector<Ref<SceneObject>> objects) {
  return [objects = std::move(objects)] {
    std::vector<Vec3> points;
    points.reserve(objects.size());
    for (const Ref<SceneObject>& object : objects) points.push_back(object->Position());
    return points;
  };
}

Sequence NewEase(Function ease, Vec3 start, Vec3 end, float duration) {
  return NewBezier(ease, FixedNodes({start, end}), duration);
}

Sequence NewEase(Function ease, Vec3 start, Vec3 end, int slices) {
  return NewBezier(ease, FixedNodes({start, end}), slices);
}

Sequence NewBezier(Function ease, Nodes nodes, float duration) {
  return DriveBezier(ease, std::move(nodes), duration, NewTimer(duration));
}

Sequence NewBezier(Function ease, Nodes nodes, int slices) {
  return DriveBezier(ease, std::move(nodes), static_cast<float>(slices + 1),
                     NewCounter(slices + 1));
}

Sequence NewCatmullRom(Nodes nodes, int slices, bool loop) {
  // Steps from one node to the next; negative slices count as 0.
  const int steps = std::max(slices, 0) + 1;
  return [=, nodes = std::move(nodes), walked = 0]() mutable -> std::optional<Vec3> {
    const std::vector<Vec3> points = nodes();
    const int count = static_cast<int>(points.size());
    // An open path includes its last node: 3 nodes with 1 slice make 2 steps a segment, so walked
    // runs from 0 to 4.
    if (count < 2 || (!loop && walked > (count - 1) * steps)) return std::nullopt;
    const auto node = [&](int index) {
      // The curve needs a neighbour on either side of the segment. A loop wraps round, with count
      // added because the first segment asks for -1; an open path repeats its end nodes.
      return points[loop ? (index + count) % count : Clamp(index, 0, count - 1)];
    };
    const int segment = walked / steps;
    const float along = static_cast<float>(walked++ % steps) / static_cast<float>(steps);
    return CatmullRom(node(segment - 1), node(segment), node(segment + 1), node(segment + 2),
                      along);
  };
}

}  // namespace varnex::LcInterpolate

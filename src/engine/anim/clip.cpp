/*
 * Evaluates a track's curve at a fraction of the clip and finds the events that lie between two
 * normalised times. A track needs at least one key, and keys and events must stand in rising order
 * of time.
 */
#include "engine/anim/clip.h"

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"

namespace varnex {
namespace {

// Flat at both ends and at every turning point, so that the curve never overshoots a key.
float SlopeAt(const std::vector<ClipTrack::Key>& keys, size_t index) {
  if (index == 0 || index + 1 == keys.size()) return 0;
  const auto slopeAfter = [&](size_t i) {
    return (keys[i + 1].value - keys[i].value) / (keys[i + 1].at - keys[i].at);
  };
  const float before = slopeAfter(index - 1);
  const float after = slopeAfter(index);
  // The harmonic mean leans to the flatter side: slopes of 1 and 3 give 1.5. Slopes of opposite
  // sign, or a flat one, give 0, which also avoids dividing by zero.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float ClipTrack::Sample(float at) const {
  if (at <= keys.front().at) return keys.front().value;
  if (at >= keys.back().at) return keys.back().value;
  size_t index = 0;
  while (keys[index + 1].at <= at) ++index;
  const Key& from = keys[index];
  const Key& to = keys[index + 1];
  if (ease == Ease::step) return from.value;

  const float span = to.at - from.at;
  const float t = (at - from.at) / span;
  const float rise = to.value - from.value;
  if (ease == Ease::linear) return from.value + rise * t;
  const float bend = SlopeAt(keys, index) * (1 - t) - SlopeAt(keys, index + 1) * t;
  // A cubic Hermite curve: a smooth step from key to key, bent by the slopes at both, which `span`
  // scales to this stretch.
  return from.value + rise * t * t * (3 - 2 * t) + span * t * (1 - t) * bend;
}

float Clip::Fraction(float normalizedTime) const {
  // In a loop 2.25 gives 0.25 and -0.25 gives 0.75.
  return loop ? normalizedTime - std::floor(normalizedTime) : Clamp01(normalizedTime);
}

void Clip::CollectEvents(float from, float to, bool starting,
                         std::vector<ClipEvent>& passed) const {
  if (events.empty() || from == to) return;
  const float low = std::min(from, to);
  const float high = std::max(from, to);
  const size_t first = passed.size();
  // An event at the very end of one pass has the time of the next pass's start.
  const int firstPass = loop ? FloorToInt(low) - (starting ? 0 : 1) : 0;
  // When playing starts at 0 and runs forwards, the pass before must be left out, or an event at
  // the clip's very end would fire at once.
  const int lastPass = loop ? FloorToInt(high) : 0;
  for (int pass = firstPass; pass <= lastPass; ++pass) {
    for (const ClipEvent& event : events) {
      const float at = static_cast<float>(pass) + event.time / length;
      if (at >= low && at <= high && (starting || at != from)) passed.push_back(event);
    }
  }
  if (to < from) std::reverse(passed.begin() + static_cast<ptrdiff_t>(first), passed.end());
}

}  // namespace varnex

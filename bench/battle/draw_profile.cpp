/*
 * Sorts draw calls into kinds by a text label and adds up time, covered pixels, calls and
 * triangles for each. Every call reported to the listener is labelled from its state, measured by
 * clipping and projecting its triangles on the processor, and added to its kind. The table then
 * reads these sums without changing them, dividing them by the number of frames.
 */
#include "draw_profile.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

namespace varnex::bench {
namespace {

// In the order of ShaderProgram and BlendMode.
constexpr const char* kPrograms[] = {"toon", "outline", "stage",      "unlit", "distortion",
                                     "flat", "ui",      "transition", "sky",   "depth view"};
constexpr const char* kBlends[] = {"opaque", "cutout", "alpha", "additive"};
// Least w that clipping keeps, so that the later division by w never meets zero.
constexpr float kNearestW = 1e-4f;

// The label is the key that calls are grouped by: two calls that differ only in texture land in
// separate rows.
std::string KindOf(const DrawnCall& call) {
  if (call.indices.empty()) {
    std::string defines(call.pass);
    // Newlines would break the table's row in two.
    std::ranges::replace(defines, '\n', ' ');
    return fmt::format("pass over the viewport {}", defines);
  }
  const DrawState& state = call.state;
  return fmt::format("{} {}{}{}{}{}{}{}, texture {}", kPrograms[static_cast<int>(state.program)],
                     kBlends[static_cast<int>(state.blend)],
                     state.testsDepth ? "" : ", over the world", state.writesDepth ? ", depth" : "",
                     state.reflects ? ", reflecting" : "", state.environment ? ", panorama" : "",
                     state.isProjected ? ", projected" : "", state.hasRim ? ", rim" : "",
                     state.texture);
}

// Keeps the part of the polygon on the inner side of the plane.
std::vector<Vec4> Cut(const std::vector<Vec4>& polygon, Vec4 plane) {
  std::vector<Vec4> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec4 from = polygon[i];
    const Vec4 to = polygon[(i + 1) % polygon.size()];
    const float fromSide = glm::dot(from, plane);
    const float toSide = glm::dot(to, plane);
    if (fromSide >= 0) kept.push_back(from);
    // The edge crosses the plane, so the crossing point is added. With sides 1 and -3 it lies 1 /
    // (1 + 3) = 0.25 of the way along. The signs differ, so the divisor is never zero.
    if ((fromSide >= 0) != (toSide >= 0)) {
      kept.push_back(from + (to - from) * (fromSide / (fromSide - toSide)));
    }
  }
  return kept;
}

}  // namespace

// Triangles are clipped to the screen in clip space; a pass over the viewport covers all of it.
// Faces that the call culls cover nothing; clockwise faces are the front ones.
double DrawProfile::PixelsOf(const DrawnCall& call) const {
  // Pixels in one unit of area in normalised coordinates, where the screen is 2 by 2 and so 4
  // units: at 1280 by 720, 230400 a unit and 921600 in all.
  const double halfPixels = 0.25 * m_pictureSize.x * m_pictureSize.y;
  if (call.indices.empty()) return 4 * halfPixels;
  // Inside means a dot product of at least zero: w first, then x and y each between -w and w.
  // Depth is not clipped, so parts beyond the near or far plane still count.
  const Vec4 planes[] = {{0, 0, 0, 1}, {1, 0, 0, 1}, {-1, 0, 0, 1}, {0, 1, 0, 1}, {0, -1, 0, 1}};
  double pixels = 0;
  for (size_t i = 0; i + 3 <= call.indices.size(); i += 3) {
    std::vector<Vec4> polygon;
    for (size_t corner = i; corner < i + 3; ++corner) {
      polygon.push_back(call.viewProjection *
                        Vec4(call.vertices[call.indices[corner]].position, 1));
    }
    for (Vec4 plane : planes) {
      polygon = Cut(polygon, plane - Vec4(0, 0, 0, plane == planes[0] ? kNearestW : 0));
    }
    double twiceArea = 0;
    for (size_t k = 0; k < polygon.size(); ++k) {
      const Vec4 a = polygon[k];
      const Vec4 b = polygon[(k + 1) % polygon.size()];
      // Shoelace sum over the projected corners. A polygon clipped away entirely adds nothing.
      twiceArea += double(a.x / a.w) * (b.y / b.w) - double(b.x / b.w) * (a.y / a.w);
    }
    // With y up, a clockwise polygon sums below zero: (0,0), (0,1), (1,0) gives -1, a front face
    // of area 0.5.
    const bool isFront = twiceArea < 0;
    if ((call.state.culling == Culling::Back && !isFront) ||
        (call.state.culling == Culling::Front && isFront)) {
      continue;
    }
    // Overlapping triangles each count in full, so a call can cover more pixels than the picture
    // has.
    pixels += std::abs(twiceArea) / 2 * halfPixels;
  }
  return pixels;
}

void DrawProfile::Drawn(const DrawnCall& call) {
  Kind& kind = m_kinds[KindOf(call)];
  kind.milliseconds += call.milliseconds;
  kind.pixels += PixelsOf(call);
  kind.calls += 1;
  kind.triangles += call.indices.size() / 3;
}

std::string DrawProfile::Table(int frames) const {
  std::vector<std::pair<std::string, Kind>> kinds(m_kinds.begin(), m_kinds.end());
  std::ranges::sort(kinds, std::greater{},
                    [](const auto& kind) { return kind.second.milliseconds; });
  double total = 0;
  for (const auto& [name, kind] : kinds) total += kind.milliseconds;
  std::string table = fmt::format("{:>7} {:>6} {:>6} {:>8} {:>9} {:>6}  per frame; draw call\n",
                                  "ms", "share", "calls", "tris", "pixels", "ns/px");
  // At least 1, so a run without frames does not divide by zero.
  const double count = std::max(frames, 1);
  for (const auto& [name, kind] : kinds) {
    table += fmt::format("{:7.2f} {:5.1f}% {:6.1f} {:8.0f} {:9.0f} {:6.1f}  {}\n",
                         kind.milliseconds / count, 100 * kind.milliseconds / total,
                         kind.calls / count, kind.triangles / count, kind.pixels / count,
                         kind.pixels > 0 ? kind.milliseconds * 1e6 / kind.pixels : 0.0, name);
  }
  return table;
}

}  // namespace varnex::bench

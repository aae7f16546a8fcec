// Draws a scene as heavy as a battle, as the window would, and reads it back.
#include <chrono>

#include "assets/local_content.h"
#include "engine/base/global.h"
#include "engine/base/json.h"
#include "engine/prefab/prefab.h"
#include "engine/render/gl/pipeline.h"
#include "engine/scene/frame.h"

using namespace varnex;

namespace {

constexpr int kFrames = 90;

double DrawMilliseconds() {
  const auto start = std::chrono::steady_clock::now();
  // The time covers the drawing and the reading back together.
  Graphics::Screenshot();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

int main() {
  LocalContent::MountEverything();
  InstantiatePrefab("gallery/crowd");
  // The pipeline has to be open before the first timed draw below.
  Pipeline::Open(GlContext::Kind::Offscreen, "", {1, 1}).SetSmoothsEdges(false);
  std::vector<double> times;
  for (int frame = 0; frame < kFrames; ++frame) {
    // The scene advances outside the timed part, so only drawing is measured.
    RunFrame();
    times.push_back(DrawMilliseconds());
  }
  // Once sorted, the front is the fastest frame and index 90 / 2 = 45 is the upper of the two
  // middle ones.
  std::ranges::sort(times);
  Json figures = Json::Object();
  figures.Set("draw_ms_best", times.front());
  figures.Set("draw_ms_median", times[kFrames / 2]);
  // These counts describe the last draw alone, while the times above come from all 90 frames.
  figures.Set("draw_calls", Graphics::LastStats().drawCalls);
  figures.Set("triangles", Graphics::LastStats().triangles);
  fmt::print("{}\n", figures.Dump());
  ResetGlobals();
}

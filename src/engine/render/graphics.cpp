/*
 * Offers drawing, screenshots and quality settings as free functions over the current pipeline and
 * one global Quality. Drawing opens a pipeline if there is none, while the queries answer with
 * empty values instead.
 */
#include "engine/render/graphics.h"

#include <algorithm>

#include "engine/base/global.h"
#include "engine/render/gl/pipeline.h"

namespace varnex::Graphics {
namespace {

constexpr int kFinestLevel = 2;

constexpr int kSkinWeightsOfLevels[] = {1, 2, 4};

struct Quality {
  int level = kFinestLevel;
  int skinWeights = kSkinWeightsOfLevels[kFinestLevel];
};

// Without a pipeline, this opens an offscreen one of 1 by 1, so drawing works with no window.
Pipeline& OpenPipeline() {
  Pipeline* pipeline = Pipeline::Current();
  return pipeline ? *pipeline : Pipeline::Open(GlContext::Kind::Offscreen, "", {1, 1});
}

}  // namespace

Bitmap Screenshot() {
  Pipeline& pipeline = OpenPipeline();
  // Must come before the read, which fetches the frame drawn here.
  pipeline.DrawFrame();
  return pipeline.ReadFrame();
}

void Draw() {
  Pipeline& pipeline = OpenPipeline();
  pipeline.DrawFrame();
  pipeline.Finish();
}

DrawStats LastStats() { return Pipeline::Current() ? Pipeline::Current()->Stats() : DrawStats{}; }

std::string DeviceName() {
  return Pipeline::Current() ? Pipeline::Current()->Context().DeviceName() : "";
}

void SetQualityLevel(int level) {
  Quality& quality = Global<Quality>();
  quality.level = std::clamp(level, 0, kFinestLevel);
  // Replaces a count set through SetSkinWeights, so that call has to come after this one. Level 7
  // is clamped to 2 and gives 4 weights.
  quality.skinWeights = kSkinWeightsOfLevels[quality.level];
}

int QualityLevel() { return Global<Quality>().level; }

float DetailScale() {
  constexpr float kScales[] = {0.5f, 0.75f, 1};
  return kScales[QualityLevel()];
}

// Overrides the level's count without changing the level; 0 or less becomes 1.
void SetSkinWeights(int weights) { Global<Quality>().skinWeights = std::max(weights, 1); }

int SkinWeights() { return Global<Quality>().skinWeights; }

}  // namespace varnex::Graphics

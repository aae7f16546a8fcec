#include "engine/render/graphics.h"

#include "engine/render/gl/pipeline.h"

namespace varnex::Graphics {

Bitmap Screenshot() {
  Pipeline* pipeline = Pipeline::Current();
  if (!pipeline) {
    pipeline = &Pipeline::Open(GlContext::Kind::Offscreen, "", {1, 1});
  }
  pipeline->DrawFrame();
  return pipeline->ReadFrame();
}

DrawStats LastStats() { return Pipeline::Current() ? Pipeline::Current()->Stats() : DrawStats{}; }

std::string DeviceName() {
  return Pipeline::Current() ? Pipeline::Current()->Context().DeviceName() : "";
}

}  // namespace varnex::Graphics

/*
 * Adds a command that writes a screenshot as a PNG file, and a stats source that reports what was
 * drawn.
 */
#include "drive/driver.h"
#include "engine/base/byte_views.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/render/graphics.h"

namespace varnex::drive {
namespace {

std::string Shot(const Arguments& arguments) {
  WriteFile(arguments.Rest(0), AsChars(EncodePng(Graphics::Screenshot())));
  return {};
}

// They describe the latest shot.
void AddDrawStats(Json& stats) {
  // When no draw calls were counted, both keys are left out rather than set to 0.
  if (const DrawStats drawn = Graphics::LastStats(); drawn.drawCalls > 0) {
    stats.Set("draw_calls", drawn.drawCalls);
    stats.Set("triangles", drawn.triangles);
  }
}

const bool kRegistered = RegisterCommand("shot", "FILE.png", Shot) && RegisterStats(AddDrawStats);

}  // namespace
}  // namespace varnex::drive

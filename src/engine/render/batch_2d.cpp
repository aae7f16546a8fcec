#include "engine/render/batch_2d.h"

#include "engine/base/global.h"

namespace varnex {
namespace {

struct ActiveDrawers {
  std::vector<CanvasDrawer*> drawers;
};

}  // namespace

void Batch2D::AddQuads(const Paint2D& paint, std::span<const Vertex2D> vertices) {
  std::vector<uint32_t> indices;
  indices.reserve(vertices.size() / 4 * 6);
  for (uint32_t first = 0; first + 4 <= vertices.size(); first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  AddTriangles(paint, vertices, indices);
}

void Batch2D::AddRect(const Paint2D& paint, const Rect& rect, Color color) {
  const Vec2 low = rect.Min();
  const Vec2 high = rect.Max();
  const Vertex2D corners[] = {{{low.x, low.y, 0}, {0, 0}, color},
                              {{low.x, high.y, 0}, {0, 1}, color},
                              {{high.x, high.y, 0}, {1, 1}, color},
                              {{high.x, low.y, 0}, {1, 0}, color}};
  AddQuads(paint, corners);
}

CanvasDrawer::~CanvasDrawer() { StopDrawing(); }

std::span<CanvasDrawer* const> CanvasDrawer::All() { return Global<ActiveDrawers>().drawers; }

void CanvasDrawer::StartDrawing() {
  if (!std::exchange(m_isDrawing, true)) {
    Global<ActiveDrawers>().drawers.push_back(this);
  }
}

void CanvasDrawer::StopDrawing() {
  if (std::exchange(m_isDrawing, false)) {
    std::erase(Global<ActiveDrawers>().drawers, this);
  }
}

}  // namespace varnex

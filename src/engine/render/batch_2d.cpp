#include "engine/render/batch_2d.h"

#include <array>
#include <cstring>

#include "engine/base/global.h"

namespace varnex {
namespace {

struct ActiveDrawers {
  std::vector<CanvasDrawer*> drawers;
};

static_assert(sizeof(Vertex2D) == 9 * sizeof(float), "vertices are compared by their bytes");

uint32_t HashOf(const Vertex2D& vertex) {
  std::array<uint32_t, 9> words{};
  std::memcpy(words.data(), &vertex, sizeof(vertex));
  uint32_t hash = 2166136261u;
  for (const uint32_t word : words) {
    hash = (hash ^ word) * 16777619u;
  }
  return hash ^ (hash >> 15);
}

}  // namespace

uint32_t PlaceRepeatedVertices(std::span<const Vertex2D> vertices, std::vector<uint32_t>& places) {
  constexpr uint32_t kNone = ~0u;
  // The last vertex seen with each hash: repeats in a mesh lie close together.
  std::array<uint32_t, 128> lastSeen;
  lastSeen.fill(kNone);
  places.resize(vertices.size());
  uint32_t kept = 0;
  for (uint32_t i = 0; i < vertices.size(); ++i) {
    uint32_t& seen = lastSeen[HashOf(vertices[i]) % lastSeen.size()];
    if (seen != kNone && std::memcmp(&vertices[seen], &vertices[i], sizeof(Vertex2D)) == 0) {
      places[i] = places[seen];
    } else {
      seen = i;
      places[i] = kept++;
    }
  }
  return kept;
}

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

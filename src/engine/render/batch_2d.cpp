/*
 * Numbers repeated vertices, breaks quads and rectangles into indexed triangles, and tracks which
 * drawers are active. AddRect builds one quad for AddQuads, which ends in the virtual
 * AddTriangles. StartDrawing and StopDrawing edit one global list that All exposes as a span, so a
 * span must not be kept while drawers start or stop.
 */
#include "engine/render/batch_2d.h"

#include <array>
#include <cstring>

#include "engine/base/global.h"

namespace varnex {
namespace {

struct ActiveDrawers {
  std::vector<CanvasDrawer*> drawers;
};

// A vertex as the words of its bytes, which are compared and hashed without a call.
using VertexWords = std::array<uint32_t, 9>;
static_assert(sizeof(Vertex2D) == sizeof(VertexWords), "vertices are compared by their bytes");

VertexWords WordsOf(const Vertex2D& vertex) {
  VertexWords words;
  std::memcpy(words.data(), &vertex, sizeof(vertex));
  return words;
}

// Unlike a comparison of floats, this tells 0.0 from -0.0 and takes two NaNs with the same bits as
// equal.
bool AreSame(const VertexWords& a, const VertexWords& b) {
  uint32_t differs = 0;
  for (size_t i = 0; i < a.size(); ++i) differs |= a[i] ^ b[i];
  return differs == 0;
}

// The top bits of a sum of independent products, which mix every word.
uint32_t HashOf(const VertexWords& words) {
  constexpr uint64_t kFactors[] = {0x9E3779B97F4A7C15, 0xC2B2AE3D27D4EB4F, 0x165667B19E3779F9,
                                   0x27D4EB2F165667C5, 0x85EBCA77C2B2AE63};
  uint64_t sum = 0;
  for (size_t i = 0; i < words.size(); i += 2) {
    // Nine words make five pairs, one for each factor; the last pair has zero as its upper half.
    const uint64_t pair = words[i] | (i + 1 < words.size() ? uint64_t{words[i + 1]} << 32 : 0);
    sum += pair * kFactors[i / 2];
  }
  return static_cast<uint32_t>(sum >> 32);
}

}  // namespace

// With A, B, C, A, C, D in separate hash slots, `places` becomes 0, 1, 2, 0, 2, 3 and the result
// is 4.
uint32_t PlaceRepeatedVertices(std::span<const Vertex2D> vertices, std::vector<uint32_t>& places) {
  constexpr uint32_t kNone = ~0u;
  // The last vertex seen with each hash: repeats in a mesh lie close together.
  std::array<uint32_t, 128> lastSeen;
  lastSeen.fill(kNone);
  places.resize(vertices.size());
  uint32_t kept = 0;
  for (uint32_t i = 0; i < vertices.size(); ++i) {
    const VertexWords words = WordsOf(vertices[i]);
    // The shift leaves seven bits, 0 to 127, which must match the size of the table.
    uint32_t& seen = lastSeen[HashOf(words) >> 25];
    if (seen != kNone && AreSame(WordsOf(vertices[seen]), words)) {
      places[i] = places[seen];
    } else {
      // A different vertex takes over the slot. If the earlier one comes again, it is kept as new,
      // and its place is still valid.
      seen = i;
      places[i] = kept++;
    }
  }
  return kept;
}

void Batch2D::AddQuads(const Paint2D& paint, std::span<const Vertex2D> vertices) {
  std::vector<uint32_t> indices;
  indices.reserve(vertices.size() / 4 * 6);
  // The second quad gives 4, 5, 6 and 4, 6, 7. Vertices left over after the last full four get no
  // triangle.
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

// Takes the drawer off the list, so that All holds no pointer to a destroyed one.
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

/*
 * Collects what one camera is to draw and puts it in drawing order. A caller sets the source, then
 * adds things; Add stamps the current source on the new item, and everything but a canvas is first
 * tested against the view. Sorted then builds a key for each item and returns pointers into the
 * queue's own list, so they hold only until something more is added. Quad vertices share one list,
 * to which items refer by offset.
 */
#include "engine/render/draw_queue.h"

#include "engine/render/graphics.h"
#include "engine/render/texture.h"

namespace varnex {
namespace {

constexpr int kLastOpaqueQueue = 2500;

// Within one queue: light that only adds can go last and in any order, which lets it merge.
enum class Pass { Projection, Blended, Additive };

// Compared field by field from the top, so a field counts only between items that are equal in all
// fields above it.
struct SortKey {
  bool isTransparent;
  int sortingOrder;
  int queue;
  Pass pass;
  size_t group;
  float distance;

  auto operator<=>(const SortKey&) const = default;
};

// A canvas has no material and is sorted as if it were in the transparent queue.
int QueueOf(const DrawItem& item) {
  return item.material ? item.material->RenderQueue() : Material::kTransparentQueue;
}

}  // namespace

float SkinBlend::WeightAt(float height) const {
  if (band <= 0) {
    return height > 0 ? 1.0f : 0.0f;
  }
  // Maps -band..band to 0..1 and smooths it. With a band of 0.1, height 0.05 gives 0.75 along and
  // a share of 0.84; with one weight that becomes 1. Height 0 gives exactly 0.5, which one weight
  // rounds down to 0, as a band of 0 does.
  const float along = Clamp01((height + band) / (2 * band));
  const float share = along * along * (3 - 2 * along);
  return weights > 1 ? share : (share > 0.5f ? 1.0f : 0.0f);
}

std::array<MeshVertex, 4> QuadAround(Vec3 center, Vec3 right, Vec3 up, Color color) {
  // With right along +x and up along +y this points along -z, towards a camera that looks along
  // +z.
  const Vec3 normal = Normalize(Cross(up, right));
  return {{{center - right - up, normal, {0, 0}, color},
           {center - right + up, normal, {0, 1}, color},
           {center + right + up, normal, {1, 1}, color},
           {center + right - up, normal, {1, 0}, color}}};
}

void DrawQueue::SetSource(int layer, int sortingOrder, bool reflects, bool isScenery) {
  m_layer = layer;
  m_sortingOrder = sortingOrder;
  m_reflects = reflects;
  m_isScenery = isScenery;
}

DrawItem& DrawQueue::Add(const Material* material, const Bounds& bounds) {
  return m_items.emplace_back(DrawItem{.material = material,
                                       .bounds = bounds,
                                       .layer = m_layer,
                                       .sortingOrder = m_sortingOrder,
                                       .reflects = m_reflects,
                                       .isScenery = m_isScenery});
}

// Where the mesh is nearest, and along its most stretched axis.
float DrawQueue::PixelsPerUnit(const Mat4& transform, const Bounds& bounds) const {
  const float scale =
      std::max({glm::length(transform[0]), glm::length(transform[1]), glm::length(transform[2])});
  // In a perspective view w grows with the distance. The lower limit keeps the division sound when
  // the camera is inside the bounds. Scale 2, 1080 pixels, a unit height of 1.2 and depth 10 give
  // 2160 / 12 = 180 pixels.
  const float depth = (m_view.viewProjection * Vec4(bounds.ClosestPoint(m_view.position), 1)).w;
  return scale * m_pixelHeight / (m_view.unitHeight * std::max(depth, 0.01f));
}

void DrawQueue::AddMesh(const Material& material, const Mesh& mesh, const Mat4& transform,
                        Color color, const std::optional<Rect>& decal) {
  const Bounds bounds = mesh.LocalBounds().Transformed(transform);
  if (!m_view.Sees(bounds)) {
    return;
  }
  DrawItem& item = Add(&material, bounds);
  item.mesh = &mesh.AtDetail(PixelsPerUnit(transform, bounds) * Graphics::DetailScale());
  item.transform = transform;
  item.color = color;
  item.decal = decal;
}

void DrawQueue::AddSkinnedMesh(const Material& material, const Mesh& mesh, const Mat4& transform,
                               const SkinBlend& skin, Color color,
                               const std::optional<Rect>& decal) {
  Bounds bounds = mesh.LocalBounds().Transformed(transform);
  // A mixed vertex lies between its two placed positions, so a box round both placements holds the
  // bent mesh.
  bounds.Encapsulate(mesh.LocalBounds().Transformed(skin.upper));
  if (!m_view.Sees(bounds)) {
    return;
  }
  DrawItem& item = Add(&material, bounds);
  item.mesh = &mesh.AtDetail(PixelsPerUnit(transform, bounds) * Graphics::DetailScale());
  item.transform = transform;
  item.skin = skin;
  item.color = color;
  item.decal = decal;
}

void DrawQueue::AddQuads(const Material& material, std::span<const MeshVertex> vertices) {
  if (vertices.empty()) {
    return;
  }
  Bounds bounds{.center = vertices.front().position};
  for (const MeshVertex& vertex : vertices) {
    bounds.Encapsulate(vertex.position);
  }
  if (!m_view.Sees(bounds)) {
    return;
  }
  DrawItem& item = Add(&material, bounds);
  // An offset stays right when the shared list grows and moves; a pointer would not.
  item.firstQuadVertex = m_quadVertices.size();
  item.quadVertexCount = vertices.size();
  m_quadVertices.insert(m_quadVertices.end(), vertices.begin(), vertices.end());
}

void DrawQueue::AddProjection(const Material& material, const Mat4& boxToWorld,
                              uint32_t receivers) {
  const Bounds bounds = Bounds{.size = kOne}.Transformed(boxToWorld);
  // A flat box has no inverse, and an item without receivers would not count as a projection.
  if (receivers != 0 && m_view.Sees(bounds) && glm::determinant(boxToWorld) != 0) {
    DrawItem& item = Add(&material, bounds);
    item.transform = glm::inverse(boxToWorld);
    item.receivers = receivers;
  }
}

void DrawQueue::AddCanvas(CanvasDrawer& canvas, Vec3 position) {
  Add(nullptr, {.center = position}).canvas = &canvas;
}

std::span<const MeshVertex> DrawQueue::QuadsOf(const DrawItem& item) const {
  return std::span(m_quadVertices).subspan(item.firstQuadVertex, item.quadVertexCount);
}

bool DrawQueue::IsOpaque(const DrawItem& item) {
  // A projection paints over opaque meshes, so it must come after them however low its queue is.
  return QueueOf(item) <= kLastOpaqueQueue && item.receivers == 0;
}

std::vector<const DrawItem*> DrawQueue::Sorted() const {
  std::unordered_map<const void*, size_t> groups;
  const auto groupOf = [&](const void* shared) {
    // Numbers each pointer in the order it is first met, so the drawing order does not hang on
    // memory addresses.
    return groups.try_emplace(shared, groups.size()).first->second;
  };
  std::vector<std::pair<SortKey, const DrawItem*>> keyed;
  for (const DrawItem& item : m_items) {
    const float distance = Dot(item.bounds.center - m_view.position, m_view.forward);
    // Negated, so that the farthest sorts first. NaN compares with nothing and would break the
    // sort, hence the 0.
    SortKey key{true,
                item.sortingOrder,
                QueueOf(item),
                Pass::Blended,
                0,
                std::isnan(distance) ? 0 : -distance};
    if (IsOpaque(item)) {
      // The scenery and the figures of one material draw at different times.
      const size_t group = 2 * groupOf(item.material) + (item.isScenery ? 1 : 0);
      // Negating again puts the nearest first. The sorting order is dropped, so it cannot split
      // the items of one material.
      key = {false, 0, key.queue, Pass::Blended, group, -key.distance};
    } else if (item.receivers != 0) {
      key.pass = Pass::Projection;
    } else if (item.material && item.material->Blend() == BlendMode::Additive) {
      key.pass = Pass::Additive;
      // The group ranks above the distance, so additive items of one texture end up side by side
      // within their queue.
      key.group = groupOf(item.material->GetTexture().get());
    }
    keyed.emplace_back(key, &item);
  }
  // Stable, so items with equal keys keep the order in which they were added.
  std::ranges::stable_sort(keyed, [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const DrawItem*> sorted;
  sorted.reserve(keyed.size());
  for (const auto& [key, item] : keyed) {
    sorted.push_back(item);
  }
  return sorted;
}

}  // namespace varnex

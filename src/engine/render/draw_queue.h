#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"

namespace varnex {

class CanvasDrawer;

// A mesh that bends at its origin: below it, it follows its own transform; above it, the bone
// above. Within `band` of the origin each vertex mixes the two, or, with one weight, takes the
// nearer.
struct SkinBlend {
  Mat4 upper{1};
  float band = 0;
  int weights = 1;

  // The share of the bone above in a vertex at this height.
  float WeightAt(float height) const;
};

// One thing for a camera to draw: a placed mesh, loose quads, a projection or a canvas.
struct DrawItem {
  const Material* material = nullptr;
  const Mesh* mesh = nullptr;
  Mat4 transform{1};
  Color color = kWhite;
  // The part of the texture that is printed on the mesh's front.
  std::optional<Rect> decal;
  std::optional<SkinBlend> skin;
  Bounds bounds;
  int layer = 0;
  int sortingOrder = 0;
  bool reflects = true;
  // Drawn with the opaque scenery whatever its shading; see Renderer::IsScenery.
  bool isScenery = false;

  size_t firstQuadVertex = 0;
  size_t quadVertexCount = 0;
  // The layers on which a projector lands; its transform leads from the world into a unit box.
  uint32_t receivers = 0;
  CanvasDrawer* canvas = nullptr;
};

// The corners of the quad `center ± right ± up`, showing the whole texture.
std::array<MeshVertex, 4> QuadAround(Vec3 center, Vec3 right, Vec3 up, Color color);

// What renderers hand to one camera. It leaves out what the camera cannot see.
class DrawQueue {
 public:
  DrawQueue(const View& view, float pixelHeight) : m_view(view), m_pixelHeight(pixelHeight) {}

  const View& GetView() const { return m_view; }
  // Applies to whatever is added next.
  void SetSource(int layer, int sortingOrder, bool reflects = true, bool isScenery = false);

  void AddMesh(const Material& material, const Mesh& mesh, const Mat4& transform,
               Color color = kWhite, const std::optional<Rect>& decal = std::nullopt);
  void AddSkinnedMesh(const Material& material, const Mesh& mesh, const Mat4& transform,
                      const SkinBlend& skin, Color color = kWhite,
                      const std::optional<Rect>& decal = std::nullopt);
  // Four world-space vertices a quad, clockwise.
  void AddQuads(const Material& material, std::span<const MeshVertex> vertices);
  // Paints the opaque meshes inside a box of size 1 round the origin of `boxToWorld`, along its +z.
  void AddProjection(const Material& material, const Mat4& boxToWorld, uint32_t receivers);
  void AddCanvas(CanvasDrawer& canvas, Vec3 position);

  // Opaque items by material, near to far; then the rest by sorting order and queue, far to near.
  std::vector<const DrawItem*> Sorted() const;
  std::span<const MeshVertex> QuadsOf(const DrawItem& item) const;
  static bool IsOpaque(const DrawItem& item);

 private:
  DrawItem& Add(const Material* material, const Bounds& bounds);
  float PixelsPerUnit(const Mat4& transform, const Bounds& bounds) const;

  View m_view;
  float m_pixelHeight;
  int m_layer = 0;
  int m_sortingOrder = 0;
  bool m_reflects = true;
  bool m_isScenery = false;
  std::vector<DrawItem> m_items;
  std::vector<MeshVertex> m_quadVertices;
};

}  // namespace varnex

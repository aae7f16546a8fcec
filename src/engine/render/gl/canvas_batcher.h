#pragma once

#include "engine/render/batch_2d.h"
#include "engine/render/gl/draw_list.h"

namespace varnex {

class TextureStore;

// Turns canvases into draw calls. Triangles move back into an earlier call of the same state as
// long as they overlap nothing in between, so that texts and pictures that alternate still merge.
class CanvasBatcher final : public Batch2D {
 public:
  CanvasBatcher(TextureStore& textures, DrawList& list) : m_textures(textures), m_list(list) {}

  void AddCanvas(CanvasDrawer& canvas);
  void AddTriangles(const Paint2D& paint, std::span<const Vertex2D> vertices,
                    std::span<const uint32_t> indices) override;

 private:
  struct Batch {
    DrawState state;
    std::vector<Rect> covered;
    std::vector<uint32_t> indices;
    // Runs of `indices` that an opaque rectangle drawn later hides; they are left out.
    std::vector<std::pair<size_t, size_t>> hidden;
  };
  // Where a graphic's triangles went.
  struct Placed {
    size_t batch;
    size_t firstIndex;
    size_t indexCount;
    Rect area;
  };

  Batch& BatchFor(const DrawState& state, const Rect& area);
  bool IsOpaqueRectangle(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices,
                         const Rect& area) const;
  void HideUnder(const Rect& cover);

  TextureStore& m_textures;
  DrawList& m_list;
  CanvasPlacement m_placement;
  std::vector<Batch> m_batches;
  // Where each vertex of the triangles being added goes among those kept.
  std::vector<uint32_t> m_places;
  // The overlay canvas's graphics so far that nothing hides yet.
  std::vector<Placed> m_placed;
};

}  // namespace varnex

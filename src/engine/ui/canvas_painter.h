#pragma once

#include "engine/render/batch_2d.h"
#include "engine/ui/graphics/ui_mesh.h"

namespace varnex {

class SceneObject;
class UiCanvas;
class UiGraphic;

// Walks a canvas back to front and hands its graphics to the renderer.
class CanvasPainter {
 public:
  CanvasPainter(UiCanvas& canvas, Batch2D& batch);

  void Paint();

 private:
  // What an object takes over from its ancestors.
  struct Inherited {
    Mat4 toCanvas{1};
    Color tint = kWhite;
    std::optional<Rect> clip;
  };

  void PaintTree(SceneObject& object, Inherited state);
  void PaintGraphic(UiGraphic& graphic, const Inherited& state);

  UiCanvas& m_canvas;
  Batch2D& m_batch;
  float m_pixel;
  // Each graphic's triangles in turn, in storage that the next one takes over.
  UiMesh m_mesh{m_pixel};
  std::vector<uint32_t> m_indices;
};

}  // namespace varnex

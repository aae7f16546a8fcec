#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/math.h"

namespace varnex {

class Camera;
class Material;
class SceneObject;
class Texture;

struct Vertex2D {
  Vec3 position{0};  // In the space of the canvas.
  Vec2 uv{0};        // 0..1 over the texture, v up, wherever the renderer keeps it.
  Color color{1, 1, 1, 1};
};

// Leaves out each vertex that repeats an earlier one byte for byte, such as a fan's centre or a
// corner that two triangles share: `places[i]` becomes the number of the kept vertex that
// `vertices[i]` is or repeats, counting the kept ones in order. Returns how many are kept.
uint32_t PlaceRepeatedVertices(std::span<const Vertex2D> vertices, std::vector<uint32_t>& places);

struct Paint2D {
  const Texture* texture = nullptr;    // None: plain colour.
  const Material* material = nullptr;  // None: alpha blending.
  std::optional<Rect> clip;            // In the space of the canvas.
};

// Takes a canvas's triangles, back to front. It clips them, and merges into one draw call whatever
// it can without changing the picture. Textures must live until the frame has been drawn.
class Batch2D {
 public:
  virtual void AddTriangles(const Paint2D& paint, std::span<const Vertex2D> vertices,
                            std::span<const uint32_t> indices) = 0;
  // Four vertices a quad, in order round its edge.
  void AddQuads(const Paint2D& paint, std::span<const Vertex2D> vertices);
  void AddRect(const Paint2D& paint, const Rect& rect, Color color);

 protected:
  ~Batch2D() = default;
};

enum class CanvasSpace {
  Overlay,  // Over what cameras draw, but for those drawing over overlays; `transform` leads to
            // pixels of the screen.
  Camera,   // In the world, drawn by `camera` alone.
  World,    // In the world, drawn by every camera that sees `layer`.
};

struct CanvasPlacement {
  CanvasSpace space = CanvasSpace::Overlay;
  const Camera* camera = nullptr;
  int layer = 0;
  int sortingOrder = 0;  // Higher is later; ties go by distance, then by the order of starting.
  Mat4 transform{1};     // From the space of the canvas to the world or the screen.
  // What carries it in the scene, if anything does.
  const SceneObject* object = nullptr;
};

// Something that draws 2D triangles. It is asked only when a picture is made, which a run without
// a window may never do.
class CanvasDrawer {
 public:
  CanvasDrawer() = default;
  CanvasDrawer(const CanvasDrawer&) = delete;
  CanvasDrawer& operator=(const CanvasDrawer&) = delete;
  virtual ~CanvasDrawer();

  virtual CanvasPlacement Placement() = 0;
  virtual void Draw(Batch2D& batch) = 0;

  // The drawers between StartDrawing and StopDrawing.
  static std::span<CanvasDrawer* const> All();

 protected:
  void StartDrawing();
  void StopDrawing();

 private:
  bool m_isDrawing = false;
};

}  // namespace varnex

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/gl/context.h"
#include "engine/render/gl/painter.h"
#include "engine/render/gl/post_processor.h"
#include "engine/render/gl/texture_store.h"

namespace varnex {

class Camera;
class Light;
class ModelPart;
class Projector;
class Renderer;
enum class CameraStage;

// Makes pictures: every camera in turn, then the overlay canvases, then the cameras that draw over
// them.
class Pipeline {
 public:
  // What the scenes hold to be drawn, found once for all cameras of a frame.
  struct Drawables {
    std::vector<Renderer*> renderers;
    std::vector<ModelPart*> parts;
    std::vector<Projector*> projectors;
    std::vector<Light*> lights;
  };

  // Null until Open.
  static Pipeline* Current();
  static Pipeline& Open(GlContext::Kind kind, const std::string& title, glm::ivec2 size);
  static void Close();

  Pipeline(GlContext::Kind kind, const std::string& title, glm::ivec2 size);

  const GlContext& Context() const { return m_context; }
  DrawStats Stats() { return m_painter.Stats(); }
  // Null stops listening.
  void SetDrawCallListener(DrawCallListener* listener) { m_painter.SetListener(listener); }
  // Multisampling doubles the cost of software drawing, so such a window starts without it.
  void SetSmoothsEdges(bool smooths);

  void DrawFrame();
  // With `batchesOverlays`, the overlay canvases are batched once the camera's world is drawn.
  void DrawCamera(Camera& camera, const Shader* replacement, bool batchesOverlays = false);
  // Shows the frame in this part of the window, with black round it.
  void Present(glm::ivec2 origin, glm::ivec2 size);
  Bitmap ReadFrame();
  // Waits until everything drawn so far is in the frame.
  void Finish();

 private:
  void DrawWorld(Camera& camera, const Shader* replacement, Surface& target);
  void DrawSky();
  void BatchOverlays();
  void DrawOverlays();
  void GrabScreen(Camera& camera, CameraStage stage, Surface& target);
  Surface& FinishedFrame();

  GlContext m_context;
  bool m_smoothsEdges;
  TextureStore m_textures;
  Painter m_painter;
  PostProcessor m_post{m_painter, m_textures};
  DrawList m_list;
  DrawList m_overlays;
  bool m_overlaysBatched = false;
  // The sorting order of a closed cover over the whole screen, in the frame being drawn.
  std::optional<int> m_coverOrder;
  std::unique_ptr<Surface> m_frame;
  std::unique_ptr<Surface> m_resolved;
  std::optional<Drawables> m_frameDrawables;
};

}  // namespace varnex

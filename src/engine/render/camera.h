#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum.h"
#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace varnex {

struct Shader;

VARNEX_ENUM(ClearMode, Sky, SolidColor, DepthOnly, Nothing);

// The point of a camera's work at which a screen grab is taken.
VARNEX_ENUM(CameraStage, AfterOpaque, AfterEverything);

// Copies the picture so far, shrunk, into a texture that every shader can read.
struct ScreenGrab {
  std::string name;
  CameraStage stage = CameraStage::AfterEverything;
  std::string globalTexture;
  int shrink = 1;
};

// Looks along its object's +z. Enabled cameras draw in order of depth, the lowest first; image
// effects on the same object then work on the picture.
class Camera : public Component {
 public:
  static void Describe(Schema<Camera>& schema);

  // The first enabled camera on an object tagged "MainCamera".
  static Camera* Main();
  // The enabled cameras, in drawing order.
  static std::vector<Ref<Camera>> All();

  // Vertical, in degrees.
  float FieldOfView() const { return m_fieldOfView; }
  void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
  bool IsOrthographic() const { return m_orthographic; }
  void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
  // Half of the height seen.
  float OrthographicSize() const { return m_size; }
  void SetOrthographicSize(float size) { m_size = size; }
  float NearClip() const { return m_near; }
  void SetNearClip(float distance) { m_near = distance; }
  float FarClip() const { return m_far; }
  void SetFarClip(float distance) { m_far = distance; }
  float Aspect() const;
  // None: the aspect of the viewport.
  void SetAspect(std::optional<float> aspect) { m_aspect = aspect; }
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  // None: follow the lens again.
  void SetProjectionMatrix(std::optional<Mat4> matrix) { m_projection = matrix; }

  float Depth() const { return m_depth; }
  void SetDepth(float depth) { m_depth = depth; }
  LayerMask CullingMask() const { return m_cullingMask; }
  void SetCullingMask(LayerMask mask) { m_cullingMask = mask; }
  bool Sees(int layer) const { return m_cullingMask.Has(layer); }
  ClearMode Clear() const { return m_clear; }
  void SetClear(ClearMode mode) { m_clear = mode; }
  Color BackgroundColor() const { return m_background; }
  void SetBackgroundColor(Color color) { m_background = color; }
  // The part of the screen or target that is drawn to, 0..1.
  const Rect& Viewport() const { return m_viewport; }
  void SetViewport(const Rect& viewport) { m_viewport = viewport; }
  // Absent: the screen.
  const Ptr<Texture>& TargetTexture() const { return m_target; }
  void SetTargetTexture(Ptr<Texture> target) { m_target = std::move(target); }
  // Such a camera draws after the overlay canvases, so that what it sees lies over the UI.
  bool DrawsOverOverlays() const { return m_drawsOverOverlays; }
  void SetDrawsOverOverlays(bool over) { m_drawsOverOverlays = over; }
  // Only kept: the picture has eight bits a channel either way.
  bool AllowsHdr() const { return m_allowsHdr; }
  void SetAllowsHdr(bool allows) { m_allowsHdr = allows; }
  // Takes the other's lens, settings and place.
  void CopyFrom(const Camera& other);

  Rect PixelRect() const;
  int PixelWidth() const;
  int PixelHeight() const;
  // In screen and viewport points, z is the distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 WorldToViewportPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  Vec3 ScreenToViewportPoint(Vec3 point) const;
  Vec3 ViewportToScreenPoint(Vec3 point) const;
  // Rays start on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;
  Ray ViewportPointToRay(Vec2 point) const;

  // Raised round the camera's drawing, so never in a run without pictures.
  Event<>& PreRender() { return m_preRender; }
  Event<>& PostRender() { return m_postRender; }
  // Draws everything with this shader in place of its own; null ends that.
  const Shader* ReplacementShader() const { return m_replacementShader; }
  void SetReplacementShader(const Shader* shader) { m_replacementShader = shader; }
  // Draws into the target texture now, even when disabled. Does nothing until pictures are made.
  void Render(const Shader* replacement = nullptr);
  std::vector<ScreenGrab>& ScreenGrabs() { return m_screenGrabs; }

 private:
  float m_fieldOfView = 60;
  bool m_orthographic = false;
  float m_size = 5;
  float m_near = 0.3f;
  float m_far = 1000;
  std::optional<float> m_aspect;
  std::optional<Mat4> m_projection;
  float m_depth = 0;
  LayerMask m_cullingMask = LayerMask::All();
  ClearMode m_clear = ClearMode::Sky;
  Color m_background{0.06f, 0.08f, 0.11f, 1};
  Rect m_viewport{0, 0, 1, 1};
  Ptr<Texture> m_target;
  bool m_drawsOverOverlays = false;
  bool m_allowsHdr = false;
  const Shader* m_replacementShader = nullptr;
  std::vector<ScreenGrab> m_screenGrabs;
  Event<> m_preRender;
  Event<> m_postRender;

  // Read many times a frame: each is kept with what it was made from.
  struct KeptView {
    unsigned poseVersion;
    Mat4 matrix;
  };
  struct KeptProjection {
    std::array<float, 6> from;
    Mat4 matrix;
  };
  mutable std::optional<KeptView> m_view;
  mutable std::optional<KeptProjection> m_keptProjection;
};

}  // namespace varnex

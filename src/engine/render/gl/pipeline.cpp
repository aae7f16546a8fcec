/*
 * Draws a frame and shows it. DrawFrame draws the cameras below the overlays, into m_frame or
 * their own textures, then the overlay canvases, then the cameras above them; Present and
 * ReadFrame take the result, so they need a DrawFrame before them. For one camera, DrawWorld
 * collects items into a queue and sends the opaque ones, the sky and the blended ones to the
 * Painter in that order. Overlays are batched early, while the last camera's world is being
 * rasterised, and drawn later from a list of their own.
 */
#include "engine/render/gl/pipeline.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/io/screen.h"
#include "engine/render/camera.h"
#include "engine/render/effects/screen_transition.h"
#include "engine/render/gl/canvas_batcher.h"
#include "engine/render/gl/scene_batcher.h"
#include "engine/render/left_out_of_view.h"
#include "engine/render/lighting.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/projector.h"
#include "engine/render/texture.h"

namespace varnex {
namespace {

constexpr int kSamples = 4;
constexpr Vec3 kDefaultToLight(-0.35f, 0.8f, -0.48f);

struct OpenPipeline {
  std::unique_ptr<Pipeline> pipeline;
};

template <class T>
std::vector<T*> Enabled(const std::vector<T*>& found) {
  std::vector<T*> components = found;
  std::erase_if(components, [](const T* component) { return !component->IsEnabled(); });
  return components;
}

void SetAtmosphere(FrameUniforms& frame, const Atmosphere& air) {
  std::array ambient{air.skyColor, air.equatorColor, air.groundColor};
  // Skybox mode without a sky material keeps the three colours set in the atmosphere.
  if (air.ambientMode == AmbientMode::Flat) {
    ambient.fill(air.skyColor);
  } else if (air.ambientMode == AmbientMode::Skybox && air.sky) {
    ambient = {air.sky->GetColor("_TopColor"), air.sky->GetColor("_HorizonColor"),
               air.sky->GetColor("_GroundColor")};
  }
  std::ranges::transform(ambient, frame.ambient,
                         [&](Color color) { return color.ToVec4() * air.ambientIntensity; });
  frame.fogColor = air.fogColor.ToVec4();
  frame.reflection.x = air.reflectionIntensity;
  if (!air.fog) {
    return;
  }
  // Each mode fills components that the others leave at zero. In linear mode, slope times distance
  // plus offset runs from 0 at fogStart to 1 at fogEnd: for 10 and 60 they are 0.02 and -0.2,
  // which gives 0.5 at 35. The lower bound keeps the division finite when both ends coincide.
  const float slope = 1 / std::max(air.fogEnd - air.fogStart, 0.001f);
  frame.fog = air.fogMode == FogMode::Linear ? Vec4(slope, -air.fogStart * slope, 0, 0)
              : air.fogMode == FogMode::Exponential
                  ? Vec4(0, 0, air.fogDensity, 0)
                  : Vec4(0, 0, 0, air.fogDensity * air.fogDensity);
}

Vec4 Radiance(const Light& light) { return light.GetColor().ToVec4() * light.Intensity(); }

// Returns the number of lamps.
int SetLights(FrameUniforms& frame, const View& view, const std::vector<Light*>& found) {
  // The first enabled directional light is the sun; further ones are ignored, since the lamps
  // below are point lights only.
  const auto lights = Enabled(found);
  const auto sun = std::ranges::find(lights, LightType::Directional, &Light::Type);
  frame.toLight =
      Vec4(sun == lights.end() ? kDefaultToLight : -(*sun)->Object().Forward(), Time::Now());
  frame.lightColor = sun == lights.end() ? Vec4(1) : Radiance(**sun);

  // Sorted by distance to the camera, so that with more than kMostLamps in view the nearest are
  // kept. Two lamps may be equally far away, hence a multimap.
  std::multimap<float, const Light*> lamps;
  for (const Light* light : lights) {
    const Vec3 position = light->Object().Position();
    if (light->Type() == LightType::Point && view.Sees({position, Vec3(2 * light->Range())})) {
      lamps.emplace(Distance(position, view.position), light);
    }
  }
  int count = 0;
  for (auto lamp = lamps.begin(); lamp != lamps.end() && count < FrameUniforms::kMostLamps;
       ++lamp) {
    frame.lampPlaces[count] = Vec4(lamp->second->Object().Position(), lamp->second->Range());
    frame.lampColors[count++] = Radiance(*lamp->second);
  }
  return count;
}

void Collect(const Camera& camera, const Pipeline::Drawables& found, DrawQueue& queue) {
  const LeftOutOfView* leftOut = LeftOutOfView::Of(camera);
  // Names the source of what is submitted next, so it has to run before each Submit; then tells
  // whether this camera shows the object.
  const auto accepts = [&](const SceneObject& object, int sortingOrder, bool reflects = true,
                           bool isScenery = false) {
    queue.SetSource(object.Layer(), sortingOrder, reflects, isScenery);
    return camera.Sees(object.Layer()) && !(leftOut && leftOut->Leaves(object));
  };
  for (Renderer* renderer : Enabled(found.renderers)) {
    const bool reflects = renderer->GetReflectionProbeUsage() != ReflectionProbeUsage::Off;
    if (accepts(renderer->Object(), renderer->SortingOrder(), reflects, renderer->IsScenery())) {
      Guarded("drawing a renderer", [&] { renderer->Submit(queue); });
    }
  }
  for (const ModelPart* part : Enabled(found.parts)) {
    if (accepts(part->Object(), 0)) {
      part->SubmitIfLoose(queue);
    }
  }
  for (const Projector* projector : Enabled(found.projectors)) {
    if (accepts(projector->Object(), 0)) {
      projector->Submit(queue);
    }
  }
  for (CanvasDrawer* canvas : CanvasDrawer::All()) {
    const CanvasPlacement place = canvas->Placement();
    queue.SetSource(place.layer, place.sortingOrder);
    // A world canvas passes the same test as other objects. A camera canvas shows only in its own
    // camera, whatever its layer, and overlay canvases are left to BatchOverlays.
    const bool isSeen =
        camera.Sees(place.layer) && !(leftOut && place.object && leftOut->Leaves(*place.object));
    if (place.space == CanvasSpace::World
            ? isSeen
            : place.space == CanvasSpace::Camera && place.camera == &camera) {
      queue.AddCanvas(*canvas, place.transform[3]);
    }
  }
}

Pipeline::Drawables FindDrawables() {
  return {FindComponents<Renderer>(), FindComponents<ModelPart>(), FindComponents<Projector>(),
          FindComponents<Light>()};
}

void ClearViewport(const Camera& camera, glm::ivec2 origin, glm::ivec2 size) {
  if (camera.Clear() == ClearMode::Nothing) {
    return;
  }
  const Color color = camera.BackgroundColor();
  // A texture keeps the background's alpha, with the colour multiplied by it: (1, 0.5, 0) at 0.5
  // clears to (0.5, 0.25, 0, 0.5). The frame itself is cleared opaque.
  const float alpha = camera.TargetTexture() ? color.a : 1;
  // glClear ignores the viewport but obeys the scissor and the depth mask: the scissor limits it
  // to this camera's part, and the mask may have been left off by the last draw.
  glEnable(GL_SCISSOR_TEST);
  glScissor(origin.x, origin.y, size.x, size.y);
  glDepthMask(GL_TRUE);
  glClearColor(color.r * alpha, color.g * alpha, color.b * alpha, alpha);
  glClear(GL_DEPTH_BUFFER_BIT | (camera.Clear() == ClearMode::DepthOnly ? 0 : GL_COLOR_BUFFER_BIT));
  glDisable(GL_SCISSOR_TEST);
}

void ClearToBlack() {
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

Pipeline* Pipeline::Current() { return Global<OpenPipeline>().pipeline.get(); }

Pipeline& Pipeline::Open(GlContext::Kind kind, const std::string& title, glm::ivec2 size) {
  // The old pipeline must go before the new one is built: closing its context ends SDL, which
  // would take the new window down too. If the constructor throws, Current gives null.
  Close();
  Global<OpenPipeline>().pipeline = std::make_unique<Pipeline>(kind, title, size);
  return *Current();
}

void Pipeline::Close() { Global<OpenPipeline>().pipeline.reset(); }

// Offscreen pictures are smoothed on any renderer, a window only on one that is not software. This
// reads m_context, which must therefore be initialised first.
Pipeline::Pipeline(GlContext::Kind kind, const std::string& title, glm::ivec2 size)
    : m_context(kind, title, size),
      m_smoothsEdges(kind == GlContext::Kind::Offscreen || !m_context.IsSoftware()) {
  m_textures.BeginFrame();
}

void Pipeline::SetSmoothsEdges(bool smooths) {
  m_smoothsEdges = smooths;
  // The next DrawFrame makes the surface anew with the right sample count; until then there is no
  // frame to present or read.
  m_frame.reset();
}

void Pipeline::DrawFrame() {
  m_painter.Stats() = {};
  m_textures.BeginFrame();
  Surface::Ensure(m_frame, Screen::PictureSize(),
                  {.hasDepth = true, .samples = m_smoothsEdges ? kSamples : 0})
      .Bind();
  ClearToBlack();
  m_frameDrawables = FindDrawables();
  // A camera drawn outside a frame finds them anew.
  struct Forget {
    std::optional<Drawables>& drawables;
    ~Forget() { drawables.reset(); }
  } forget{m_frameDrawables};
  const std::vector<Ref<Camera>> cameras = Camera::All();
  // Under a closed cover only the cameras that fill textures for later pictures need to draw.
  m_coverOrder = ScreenTransition::ClosedCoverOrder();
  const auto isUnder = [this](const Ref<Camera>& camera) {
    return camera && !camera->DrawsOverOverlays() && (!m_coverOrder || camera->TargetTexture());
  };
  const auto lastUnder = std::find_if(cameras.rbegin(), cameras.rend(), isUnder);
  // base() of a reverse iterator points one past its element, hence std::prev: with cameras A, B
  // and C, of which only C draws over the overlays, this gives B.
  const auto batching = lastUnder == cameras.rend() ? cameras.end() : std::prev(lastUnder.base());
  m_overlaysBatched = false;
  for (auto camera = cameras.begin(); camera != cameras.end(); ++camera) {
    // Asked again here, as the signals of earlier cameras may have removed or changed this one.
    if (isUnder(*camera)) {
      DrawCamera(**camera, (*camera)->ReplacementShader(), camera == batching);
    }
  }
  // Either no camera lies below the overlays, or the one that was to batch them has dropped out in
  // the meantime.
  if (!m_overlaysBatched) {
    BatchOverlays();
  }
  DrawOverlays();
  for (const Ref<Camera>& camera : cameras) {
    if (camera && camera->DrawsOverOverlays()) {
      DrawCamera(*camera, camera->ReplacementShader());
    }
  }
}

void Pipeline::DrawCamera(Camera& camera, const Shader* replacement, bool batchesOverlays) {
  // Sent before the target is chosen, so that a listener can still change it.
  camera.PreRender().Emit();
  const Ptr<Texture> texture = camera.TargetTexture();
  // Before the first frame m_frame is null; a camera without a texture then draws nothing, but
  // both signals are still sent.
  if (Surface* target = texture ? &m_textures.Own(*texture) : m_frame.get()) {
    DrawWorld(camera, replacement, *target);
    // The image effects wait for the rasteriser to finish the world; the overlays are batched
    // while it does.
    if (batchesOverlays) {
      BatchOverlays();
    }
    m_post.Apply(camera, *target, target == m_frame.get());
    GrabScreen(camera, CameraStage::AfterEverything, *target);
  } else if (batchesOverlays) {
    BatchOverlays();
  }
  camera.PostRender().Emit();
}

void Pipeline::DrawWorld(Camera& camera, const Shader* replacement, Surface& target) {
  const View view(camera.ViewMatrix(), camera.ProjectionMatrix());
  DrawQueue queue(view, Vec2(target.Size()).y);
  const Drawables found = m_frameDrawables ? *m_frameDrawables : FindDrawables();
  Collect(camera, found, queue);
  const std::vector<const DrawItem*> sorted = queue.Sorted();
  // Relies on Sorted putting the opaque items first. The spans made from this point into `sorted`,
  // so it must not change before the last draw.
  const auto firstBlended = std::ranges::partition_point(
      sorted, [](const DrawItem* item) { return DrawQueue::IsOpaque(*item); });
  const std::span opaque(sorted.begin(), firstBlended);

  FrameUniforms frame{.viewProjection = view.viewProjection,
                      .eye = Vec4(view.position, view.unitHeight)};
  SetAtmosphere(frame, Atmosphere::Current());
  const int lampCount = SetLights(frame, view, found.lights);
  m_painter.SetFrame(frame, lampCount);

  const glm::ivec2 origin(glm::round(camera.Viewport().Min() * Vec2(target.Size())));
  const glm::ivec2 size =
      glm::max(glm::ivec2(glm::round(camera.Viewport().Size() * Vec2(target.Size()))), 0);
  // Runs twice and reuses m_list. The grab between the two passes may replace the grabbed texture
  // and leave another framebuffer bound, so both are set again each time.
  const auto draw = [&](std::span<const DrawItem* const> items) {
    m_list.Clear();
    SceneBatcher(m_textures, m_list, queue, replacement, !camera.TargetTexture())
        .Add(items, opaque);
    const Ptr<Texture> grabbed = Material::Globals().GetTexture("_HalfGrabTexture");
    Painter::BindImages(1, {grabbed ? m_textures.Own(*grabbed).ColorTexture() : 0});
    target.Bind();
    glViewport(origin.x, origin.y, size.x, size.y);
    m_painter.Draw(m_list);
  };
  target.Bind();
  ClearViewport(camera, origin, size);
  draw(opaque);
  // Comes after the opaque items, so that the sky fills only the gaps they left, and before the
  // blended ones, which need it beneath them.
  if (camera.Clear() == ClearMode::Sky && !replacement) {
    DrawSky();
  }
  GrabScreen(camera, CameraStage::AfterOpaque, target);
  draw({firstBlended, sorted.end()});
  // A software renderer rasterises what it has been given only once told to: telling it here lets
  // its threads fill in the world while this thread prepares what is drawn over it.
  glFlush();
}

void Pipeline::DrawSky() {
  const Atmosphere& air = Atmosphere::Current();
  const Ptr<Material>& sky = air.sky;
  if (!sky) {
    return;
  }
  const auto tinted = [&](PropertyId id) { return sky->GetVector(id) * sky->GetVector("_Tint"); };
  // The turn travels in the w of the top colour, in radians: 90 degrees become about 1.571.
  const Vec4 topAndTurn(Vec3(tinted("_TopColor")), sky->GetFloat("_Rotation") * kDegToRad);
  m_painter.DrawScreen(
      SourceOf(ShaderProgram::Sky), DefineIf(true, "SKY") + DefineIf(air.fog, "FOG"),
      {topAndTurn, tinted("_HorizonColor"), tinted("_GroundColor"), tinted("_GlowColor")}, true);
}

void Pipeline::GrabScreen(Camera& camera, CameraStage stage, Surface& target) {
  for (const ScreenGrab& grab : camera.ScreenGrabs()) {
    if (grab.stage != stage) {
      continue;
    }
    // Whole-number division: 1280x720 with a shrink of 4 gives 320x180. A shrink below 1 counts as
    // 1, and each side stays at least one pixel long.
    const glm::ivec2 size = glm::max(target.Size() / std::max(grab.shrink, 1), 1);
    Ptr<Texture> copy = Material::Globals().GetTexture(grab.globalTexture);
    // The same texture serves frame after frame until the size changes; then a new one takes over
    // the global name.
    if (!copy || copy->Size() != Vec2(size)) {
      copy = Texture::RenderTarget(size.x, size.y);
      Material::Globals().SetTexture(grab.globalTexture, copy);
    }
    m_textures.Own(*copy).CopyFrom(m_post.Snapshot(target, false));
  }
}

void Pipeline::BatchOverlays() {
  std::multimap<int, CanvasDrawer*> overlays;
  for (CanvasDrawer* canvas : CanvasDrawer::All()) {
    const CanvasPlacement place = canvas->Placement();
    // Canvases below a closed cover are skipped; those at the cover's own order still pass.
    if (place.space == CanvasSpace::Overlay &&
        (!m_coverOrder || place.sortingOrder >= *m_coverOrder)) {
      overlays.emplace(place.sortingOrder, canvas);
    }
  }
  m_overlaysBatched = true;
  m_overlays.Clear();
  CanvasBatcher batcher(m_textures, m_overlays);
  for (const auto& [order, canvas] : overlays) {
    batcher.AddCanvas(*canvas);
  }
}

void Pipeline::DrawOverlays() {
  // Maps pixel 0 to -1 and the far edge to 1: at a width of 1920, 1920 * 2 / 1920 - 1 = 1. Depth
  // becomes 0 everywhere.
  const Mat4 fromPixels = ComposeMatrix({-1, -1, 0}, kNoRotation, Vec3(2.0f / Screen::Size(), 0));
  m_painter.SetFrame({.viewProjection = fromPixels}, 0);
  m_frame->Bind();
  m_painter.Draw(m_overlays);
}

Surface& Pipeline::FinishedFrame() {
  // The samples have to be resolved into single pixels before the picture can be read or
  // stretched. Each call copies again.
  if (m_frame->IsMultisampled()) {
    Surface::Ensure(m_resolved, m_frame->Size(), {}).CopyFrom(*m_frame);
    return *m_resolved;
  }
  return *m_frame;
}

void Pipeline::Present(glm::ivec2 origin, glm::ivec2 size) {
  Surface& frame = FinishedFrame();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.Framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Clears only the window, as the frame is bound for reading; what the picture does not cover
  // stays black.
  ClearToBlack();
  glBlitFramebuffer(0, 0, frame.Size().x, frame.Size().y, origin.x, origin.y, origin.x + size.x,
                    origin.y + size.y, GL_COLOR_BUFFER_BIT,
                    frame.Size() == size ? GL_NEAREST : GL_LINEAR);
  SDL_GL_SwapWindow(m_context.Window());
}

void Pipeline::Finish() { glFinish(); }

Bitmap Pipeline::ReadFrame() {
  Surface& frame = FinishedFrame();
  Bitmap bitmap(frame.Size().x, frame.Size().y);
  frame.Bind();
  // OpenGL's rows start at the bottom, so the bitmap's first row is the lowest one.
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  for (size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += Bitmap::kChannels) {
    bitmap.pixels[alpha] = 255;
  }
  return bitmap;
}

}  // namespace varnex

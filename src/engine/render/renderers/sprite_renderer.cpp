/*
 * Builds camera-dependent quads anew on each Submit, for pictures in the world and for lens
 * flares. Both take the view from the queue, so the same object can give different quads for
 * different views.
 */
#include "engine/render/renderers/sprite_renderer.h"

#include "engine/render/draw_queue.h"
#include "engine/scene/schema.h"

namespace varnex {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
  schema.Extends<Renderer>();
  schema.Field("sprite", &SpriteRenderer::m_sprite);
  schema.Field("color", &SpriteRenderer::m_color);
  schema.Field("pixelsPerUnit", &SpriteRenderer::m_pixelsPerUnit);
  schema.Field("facesCamera", &SpriteRenderer::m_facesCamera);
}
VARNEX_COMPONENT(SpriteRenderer);

void SpriteRenderer::Submit(DrawQueue& queue) {
  if (!m_sprite) {
    return;
  }
  // The texture is set on a copy, since setting it on the shared material would change its other
  // users too. The member keeps the copy alive after this call.
  m_withSprite = SharedMaterial() ? SharedMaterial()->Copy() : Material::Create("Unlit/Alpha");
  m_withSprite->SetTexture(kMainTexture, m_sprite);
  // Half extents in world units: 200 by 100 pixels at 100 pixels per unit and scale 1 give 1 by
  // 0.5.
  const Vec2 half = m_sprite->Size() * Vec2(Object().WorldScale()) / (2 * m_pixelsPerUnit);
  const Vec3 right = (m_facesCamera ? queue.GetView().right : Object().Right()) * half.x;
  const Vec3 up = (m_facesCamera ? queue.GetView().up : Object().Up()) * half.y;
  // Moves the centre so that the pivot lands on the object's position. A pivot of (0.5, 0.5) gives
  // no shift; (0.5, 0) gives (0, 1), which lifts the picture by half its height to stand on that
  // point.
  const Vec2 shift = 1.0f - 2.0f * m_sprite->Pivot();
  queue.AddQuads(*m_withSprite, QuadAround(Object().Position() + right * shift.x + up * shift.y,
                                           right, up, m_color));
}

void LensFlare::Describe(Schema<LensFlare>& schema) {
  schema.Extends<Renderer>();
  schema.Field("color", &LensFlare::m_color);
  schema.Field("size", &LensFlare::m_size);
}
VARNEX_COMPONENT(LensFlare);

void LensFlare::Submit(DrawQueue& queue) {
  struct Glare {
    float towardsCenter;
    float size;
    float strength;
  };
  static constexpr Glare kGlares[] = {{0, 1, 1}, {0.6f, 0.25f, 0.3f}, {1.4f, 0.45f, 0.15f}};
  const View& view = queue.GetView();
  const Vec3 source = Object().Position();
  // The copies go with their source: once it is out of view, none of them is drawn.
  if (!view.Sees({.center = source})) {
    return;
  }
  const float depth = Dot(source - view.position, view.forward);
  for (const Glare& glare : kGlares) {
    // The target is the middle of the view at the source's depth. At 0.6 a copy stops short of it;
    // at 1.4 it passes to the far side, which is why the interpolation must not clamp.
    const Vec3 center =
        LerpUnclamped(source, view.position + view.forward * depth, glare.towardsCenter);
    // Growing with depth cancels the shrinking of perspective, so the glare keeps its size on
    // screen.
    const float half = m_size * glare.size * view.unitHeight * depth / 2;
    queue.AddQuads(MaterialAt(0), QuadAround(center, view.right * half, view.up * half,
                                             m_color.WithAlpha(m_color.a * glare.strength)));
  }
}

}  // namespace varnex

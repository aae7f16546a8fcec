/*
 * Builds an image's triangles in stages: a box or picture, then shade and border, and last the cut
 * to the fill amount. A sprite with a border is drawn as nine slices; another sprite is laid over
 * the same box that a plain colour uses, so rounding and softness work for both. Build returns the
 * sprite as the mesh's texture, or null for plain colour.
 */
#include "engine/ui/graphics/image.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/ui_mesh.h"

namespace varnex {
namespace {

Rect ScaleAboutCenter(const Rect& rect, Vec2 scale) {
  const Vec2 half = rect.Size() * scale / 2.0f;
  return Rect::FromMinMax(rect.Center() - half, rect.Center() + half);
}

// The four lines of each direction that cut a rectangle into nine.
std::array<Vec2, 4> SliceLines(const Rect& rect, Vec2 low, Vec2 high) {
  return {rect.Min(), rect.Min() + low, rect.Max() - high, rect.Max()};
}

}  // namespace

void UiImage::SetBorder(float width, Color color) {
  m_borderWidth = width;
  m_borderColor = color;
}

const Texture* UiImage::Build(UiMesh& mesh, const Rect& rect) {
  if (rect.IsEmpty() || m_fillAmount <= 0) return nullptr;
  if (m_sprite) {
    AddPicture(mesh, rect);
  } else if (m_fit == ImageFit::Stretch) {
    // Without a sprite the other fits draw no box, though a border may still follow.
    AddBox(mesh, rect);
  }
  if (m_shade != kWhite) mesh.ShadeDownwards(rect, m_shade);
  if (!m_sprite && m_borderWidth > 0) {
    // The border fades with the box, unless the box is only there to carry it.
    const float alpha = m_borderColor.a * (Alpha() > 0 ? Alpha() : 1);
    // A border alpha of 0.8 over a box of 0.5 gives 0.4; over an invisible box it stays 0.8.
    mesh.AddRoundedFrame(rect, m_radius, m_borderWidth, m_borderColor.WithAlpha(alpha));
  }
  // Comes last, so that the border is cut along with the rest.
  if (m_fillAmount < 1) CutToFill(mesh, rect);
  return m_sprite.get();
}

void UiImage::AddBox(UiMesh& mesh, const Rect& rect) const {
  if (Alpha() <= 0) return;
  if (m_radius > 0 || m_softness > 0) {
    mesh.AddRoundedBox(rect, m_radius, GetColor(), m_softness);
  } else {
    mesh.AddQuad(rect, kWholeTexture, GetColor());
  }
}

void UiImage::AddPicture(UiMesh& mesh, Rect rect) const {
  // Slices use the whole texture and the full rectangle; the fit, the uv, the radius and the
  // softness play no part.
  if (m_sprite->Border() != Vec4(0)) return AddSlices(mesh, rect);
  Rect uv = UvRect();
  const Vec2 zoom = rect.Size() / (m_sprite->Size() * glm::abs(UvRect().Size()));
  // For a 100 by 100 sprite in a 200 by 100 rectangle, zoom is (2, 1) and ratio (0.5, 1). Contain
  // narrows the rectangle to 100 by 100; Cover, with the ratio swapped, keeps the full width of
  // the texture and the middle half of its height.
  const Vec2 ratio = std::min(zoom.x, zoom.y) / zoom;
  if (m_fit == ImageFit::Contain) rect = ScaleAboutCenter(rect, ratio);
  if (m_fit == ImageFit::Cover) uv = ScaleAboutCenter(uv, Vec2(ratio.y, ratio.x));
  AddBox(mesh, rect);
  mesh.MapTexture(rect, uv);
}

void UiImage::AddSlices(UiMesh& mesh, const Rect& rect) const {
  const Vec2 low(m_sprite->Border().x, m_sprite->Border().y);
  const Vec2 high(m_sprite->Border().z, m_sprite->Border().w);
  // Shrinks the corners where both borders do not fit: 20 and 20 in a width of 30 become 15 each.
  // The lower limit of 1 avoids dividing by zero.
  const Vec2 squeeze = glm::min(rect.Size() / glm::max(low + high, Vec2(1)), Vec2(1));
  const auto at = SliceLines(rect, low * squeeze, high * squeeze);
  const auto uv = SliceLines(kWholeTexture, low / m_sprite->Size(), high / m_sprite->Size());
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      mesh.AddQuad(Rect::FromMinMax({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}),
                   Rect::FromMinMax({uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}), GetColor());
    }
  }
}

void UiImage::CutToFill(UiMesh& mesh, const Rect& rect) const {
  constexpr float kTop = kPi / 2;
  const Vec2 filled = rect.Size() * m_fillAmount;
  // Angles grow anticlockwise from the right, so the top is a quarter turn. A clockwise fill of
  // 0.25 keeps the sector from 0 to the top, the upper right quarter.
  const float sweep = 2 * kPi * m_fillAmount;
  switch (m_fillFrom) {
    // The vector points to the side that is kept: 0.25 of a width of 200 leaves the 50 units next
    // to the left edge.
    case FillFrom::Left: return mesh.KeepSide(rect.Min() + filled, {-1, 0});
    case FillFrom::Right: return mesh.KeepSide(rect.Max() - filled, {1, 0});
    case FillFrom::Bottom: return mesh.KeepSide(rect.Min() + filled, {0, -1});
    case FillFrom::Top: return mesh.KeepSide(rect.Max() - filled, {0, 1});
    case FillFrom::Clockwise: return mesh.KeepSector(rect.Center(), kTop - sweep, kTop);
    case FillFrom::Anticlockwise: return mesh.KeepSector(rect.Center(), kTop, kTop + sweep);
  }
}

void UiImage::Describe(Schema<UiImage>& schema) {
  schema.Extends<UiGraphic>();
  schema.Field("sprite", &UiImage::m_sprite);
  schema.Field("uv", &UiImage::m_uv);
  schema.Field("fit", &UiImage::m_fit);
  schema.Field("fill", &UiImage::m_fillAmount);
  schema.Field("fill_from", &UiImage::m_fillFrom);
  schema.Field("radius", &UiImage::m_radius);
  schema.Field("softness", &UiImage::m_softness);
  schema.Field("border_width", &UiImage::m_borderWidth);
  schema.Field("border_color", &UiImage::m_borderColor);
  schema.Field("shade", &UiImage::m_shade);
  schema.VARNEX_OPERATION(SetFillAmount);
}
VARNEX_COMPONENT(UiImage);

}  // namespace varnex

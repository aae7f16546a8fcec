#pragma once

#include "engine/base/enum.h"
#include "engine/ui/graphics/graphic.h"

namespace varnex {

// Where a partly filled image grows from. Radial fills start at the top.
VARNEX_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise, Anticlockwise);
// Contain keeps the picture's shape inside the rectangle; Cover keeps it and crops.
VARNEX_ENUM(ImageFit, Stretch, Contain, Cover);

// A picture, a render texture or, without either, a box of plain colour. It can have rounded
// corners, a border and a shade. A picture that has slice borders is drawn sliced.
class UiImage : public UiGraphic {
 public:
  static void Describe(Schema<UiImage>& schema);

  const Ptr<Texture>& Sprite() const { return m_sprite; }
  void SetSprite(Ptr<Texture> sprite) { m_sprite = std::move(sprite); }
  float FillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount) { m_fillAmount = amount > 0 ? Clamp01(amount) : 0; }
  void SetFillFrom(FillFrom from) { m_fillFrom = from; }
  void SetFit(ImageFit fit) { m_fit = fit; }
  // The part of the picture that is shown.
  Rect UvRect() const { return {m_uv.x, m_uv.y, m_uv.z, m_uv.w}; }
  void SetUvRect(const Rect& uv) { m_uv = {uv.x, uv.y, uv.width, uv.height}; }
  void SetRadius(float radius) { m_radius = radius; }
  void SetBorder(float width, Color color);

  const Texture* Build(UiMesh& mesh, const Rect& rect) override;

 private:
  void AddPicture(UiMesh& mesh, Rect rect) const;
  void AddSlices(UiMesh& mesh, const Rect& rect) const;
  void AddBox(UiMesh& mesh, const Rect& rect) const;
  void CutToFill(UiMesh& mesh, const Rect& rect) const;

  Ptr<Texture> m_sprite;
  Vec4 m_uv{0, 0, 1, 1};
  ImageFit m_fit = ImageFit::Stretch;  // anything else draws nothing while there is no picture
  float m_fillAmount = 1;
  FillFrom m_fillFrom = FillFrom::Left;
  float m_radius = 0;
  float m_softness = 0;
  float m_borderWidth = 0;
  Color m_borderColor = kWhite;
  Color m_shade = kWhite;  // multiplies the colour towards the bottom
};

}  // namespace varnex

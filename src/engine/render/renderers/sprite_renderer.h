#pragma once

#include "engine/render/renderers/renderer.h"
#include "engine/render/texture.h"

namespace varnex {

// A picture in the world, in its object's x-y plane or turned to the camera.
class SpriteRenderer : public Renderer {
 public:
  static void Describe(Schema<SpriteRenderer>& schema);

  const Ptr<Texture>& Sprite() const { return m_sprite; }
  void SetSprite(Ptr<Texture> sprite) { m_sprite = std::move(sprite); }
  Color Tint() const { return m_color; }
  void SetTint(Color color) { m_color = color; }

  void Submit(DrawQueue& queue) override;

 private:
  Ptr<Texture> m_sprite;
  Color m_color = kWhite;
  float m_pixelsPerUnit = 100;
  bool m_facesCamera = false;
  Ptr<Material> m_withSprite;
};

// A glare of constant size on the screen, with fainter copies along the line through its centre.
class LensFlare : public Renderer {
 public:
  static void Describe(Schema<LensFlare>& schema);

  void Submit(DrawQueue& queue) override;

 private:
  Color m_color = kWhite;
  float m_size = 0.2f;  // Over the height of the screen.
};

}  // namespace varnex

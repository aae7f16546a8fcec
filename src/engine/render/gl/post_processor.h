#pragma once

#include <memory>

#include "engine/render/gl/surface.h"

namespace varnex {

class BloomEffect;
class Camera;
class Painter;
class TextureStore;

// Applies the image effects on a camera's object to what it has drawn, all in one pass.
class PostProcessor {
 public:
  PostProcessor(Painter& painter, TextureStore& textures)
      : m_painter(painter), m_textures(textures) {}

  // With `mayTradeColor`, the effects may leave their result in other colour storage that `target`
  // takes over, which spares a copy of the picture and the wait for it.
  void Apply(const Camera& camera, Surface& target, bool mayTradeColor = false);
  // A copy of `target` that shaders can read; it holds until the next call.
  Surface& Snapshot(Surface& target, bool withDepth);

 private:
  void ApplyStockEffects(const Camera& camera, Surface& target, bool mayTradeColor);
  void ApplyMaterialEffect(const Camera& camera, Surface& target);
  Surface& Glow(const BloomEffect& bloom, const Surface& picture);

  Painter& m_painter;
  TextureStore& m_textures;
  std::unique_ptr<Surface> m_snapshot;
  std::unique_ptr<Surface> m_traded;
  std::unique_ptr<Surface> m_glow[2];
};

}  // namespace varnex

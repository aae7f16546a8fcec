#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ptr.h"
#include "engine/render/bitmap.h"
#include "engine/scene/asset.h"

namespace varnex {

struct GpuTexture;

// How a picture is used as a sprite, in its own pixels.
struct SpriteLayout {
  Vec4 border{0};  // Left, bottom, right, top: what a sliced image does not stretch.
  Vec2 pivot{0.5f};
};

// A picture, which also serves as a sprite. It is decoded and uploaded when first drawn, so a run
// without pictures pays nothing for it. Texture coordinates have v up.
class Texture : public Asset {
 public:
  // From a PNG or JPEG file; absent when the bytes are neither.
  static Ptr<Texture> FromFile(std::vector<uint8_t> file, const SpriteLayout& layout = {});
  // A texture that can be written to: a glyph atlas, a video frame.
  static Ptr<Texture> FromBitmap(Bitmap bitmap);
  // Something for a camera to draw into, which a raw image can show.
  static Ptr<Texture> RenderTarget(int width, int height);

  // The payload of an `image` asset: the layout, then the PNG or JPEG file.
  static std::vector<uint8_t> Pack(std::span<const uint8_t> file, const SpriteLayout& layout);
  static Ptr<Texture> Unpack(std::span<const uint8_t> payload);

  int Width() const { return m_size.x; }
  int Height() const { return m_size.y; }
  Vec2 Size() const { return Vec2(m_size); }
  const Vec4& Border() const { return m_layout.border; }
  const Vec2& Pivot() const { return m_layout.pivot; }
  bool IsRenderTarget() const { return m_file.empty() && m_bitmap.pixels.empty(); }
  bool IsWritable() const { return !m_bitmap.pixels.empty(); }

  // The pixels of a writable texture, of which the caller changes the rows [firstRow, endRow).
  Bitmap& EditRows(int firstRow, int endRow);
  // A copy of the pixels; blank for a render target or a damaged file.
  Bitmap ReadPixels() const;

 private:
  friend class TextureStore;

  glm::ivec2 m_size{0};
  SpriteLayout m_layout;
  std::vector<uint8_t> m_file;
  Bitmap m_bitmap;
  mutable glm::ivec2 m_editedRows{0};
  mutable std::shared_ptr<GpuTexture> m_gpu;
};

}  // namespace varnex

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/gl/surface.h"

namespace varnex {

class Texture;
struct Bitmap;

// Where a texture's pixels are: an OpenGL texture and a part of it.
struct TextureSpot {
  unsigned name = 0;
  Rect area{0, 0, 1, 1};
};

// The uploaded forms of one texture, with premultiplied alpha.
struct GpuTexture {
  std::unique_ptr<Surface> own;
  std::optional<TextureSpot> inAtlas;
  // Whether every texel is opaque, once asked.
  std::optional<bool> isOpaque;
};

// Uploads textures at first use. Small pictures drawn in 2D share an atlas.
class TextureStore {
 public:
  TextureStore() = default;
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;
  ~TextureStore();

  // Frees what no texture holds any more, and starts the atlas afresh once it has overflowed.
  void BeginFrame();
  // The texture by itself; pictures repeat.
  Surface& Own(const Texture& texture);
  // Null gives plain white. Only coordinates within 0..1 can be served from the atlas.
  TextureSpot For2D(const Texture* texture, bool mayUseAtlas);
  // Whether every texel of a picture from a file is opaque; never for one that can change.
  bool IsOpaque(const Texture& texture);

 private:
  GpuTexture& UploadsOf(const Texture& texture);
  std::optional<TextureSpot> AddToAtlas(const Bitmap& bitmap);
  std::optional<glm::ivec2> Reserve(glm::ivec2 size);

  // A row of the atlas, filled from the left.
  struct Shelf {
    int y;
    int height;
    int used;
  };

  std::vector<std::shared_ptr<GpuTexture>> m_uploads;
  std::unique_ptr<Surface> m_atlas;
  std::vector<Shelf> m_shelves;
  std::optional<TextureSpot> m_white;
  bool m_hasOverflowed = false;
  int m_framesSinceRestart = 0;
};

}  // namespace varnex

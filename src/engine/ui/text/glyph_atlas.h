#pragma once

#include <unordered_map>

#include "engine/base/geometry.h"
#include "engine/base/ptr.h"

namespace varnex {

class Texture;

// The glyphs in use, drawn at the pixel sizes at which they are shown, in one texture.
class GlyphAtlas {
 public:
  struct Glyph {
    Rect box;  // in pixels from the pen
    Rect uv;
  };

  // A glyph that finds no room is blank until the atlas starts afresh with the next frame.
  Glyph Find(char32_t code, bool bold, int pixelSize);
  const Texture* GetTexture() const { return m_texture.get(); }

 private:
  void Reset();
  std::optional<glm::ivec2> Allocate(int width, int height);

  struct Shelf {
    int y;
    int height;
    int used;
  };

  Ptr<Texture> m_texture;
  std::unordered_map<uint64_t, Glyph> m_glyphs;
  std::vector<Shelf> m_shelves;
  int m_size = 1024;
  std::optional<int> m_fullAtFrame;
};

}  // namespace varnex

/*
 * Packs rendered glyphs into rows of equal height, called shelves, and remembers where each one
 * lies. A miss in Find renders the glyph, allocates a place and writes its coverage into the
 * texture's alpha. When room runs out the frame is noted, and the first Find of another frame
 * clears everything, so places handed out earlier in the full frame stay valid.
 */
#include "engine/ui/text/glyph_atlas.h"

#include "engine/base/time.h"
#include "engine/render/texture.h"
#include "engine/ui/text/font.h"

namespace varnex {
namespace {

constexpr int kLargestAtlas = 2048;
constexpr int kShelfStep = 8;
constexpr int kMargin = 1;  // of clear texels, so that a glyph's edge is filtered smoothly

}  // namespace

void GlyphAtlas::Reset() {
  // The first texture has the initial size; any later one is the largest.
  if (m_texture) m_size = kLargestAtlas;
  Bitmap bitmap(m_size, m_size);
  for (size_t i = 0; i < bitmap.pixels.size(); ++i) {
    // White everywhere with zero alpha, so drawing a glyph only has to write alpha.
    const bool isAlpha = i % Bitmap::kChannels == Bitmap::kChannels - 1;
    bitmap.pixels[i] = isAlpha ? 0 : UINT8_MAX;
  }
  m_texture = Texture::FromBitmap(std::move(bitmap));
  m_glyphs.clear();
  m_shelves.clear();
  m_fullAtFrame.reset();
}

std::optional<glm::ivec2> GlyphAtlas::Allocate(int width, int height) {
  // Rounding up lets similar heights share a shelf: 13 becomes 16.
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : m_shelves) {
    if (shelf.height != height || shelf.used + width > m_size) continue;
    return glm::ivec2(std::exchange(shelf.used, shelf.used + width), shelf.y);
  }
  const int y = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
  if (y + height > m_size) return std::nullopt;
  m_shelves.push_back({y, height, width});
  return glm::ivec2(0, y);
}

GlyphAtlas::Glyph GlyphAtlas::Find(char32_t code, bool bold, int pixelSize) {
  if (!m_texture || (m_fullAtFrame && *m_fullAtFrame != Time::FrameCount())) Reset();
  // Character in the upper half, pixel size from bit 1, weight in bit 0.
  const uint64_t key = uint64_t{code} << 32 | static_cast<uint64_t>(pixelSize) << 1 | bold;
  if (const auto known = m_glyphs.find(key); known != m_glyphs.end()) return known->second;

  const GlyphBitmap source = Font::Get().Rasterize(code, bold, pixelSize);
  const glm::ivec2 size = glm::ivec2(source.width, source.height) + 2 * kMargin;
  const std::optional<glm::ivec2> place = Allocate(size.x, size.y);
  if (!place) {
    m_fullAtFrame = Time::FrameCount();
    return {};
  }
  Bitmap& pixels = m_texture->EditRows(place->y, place->y + size.y);
  auto coverage = source.coverage.begin();
  // Coverage starts with the top row while the texture's rows run upward, so the highest row is
  // filled first.
  for (int y = source.height - 1; y >= 0; --y) {
    for (int x = 0; x < source.width; ++x) {
      pixels.At(place->x + kMargin + x, place->y + kMargin + y)[3] = *coverage++;
    }
  }
  // Includes the margin: left 2, top 20 and height 24 give (1, -5).
  const Vec2 corner(source.left - kMargin, source.top - source.height - kMargin);
  const auto side = static_cast<float>(m_size);
  return m_glyphs[key] = {Rect::FromMinMax(corner, corner + Vec2(size)),
                          Rect::FromMinMax(Vec2(*place) / side, Vec2(*place + size) / side)};
}

}  // namespace varnex

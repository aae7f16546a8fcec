/*
 * Uploads texture pixels on demand and hands out where they lie, either in a texture of their own
 * or in a shared atlas. Each texture and the store share a GpuTexture, whose use count tells
 * either side when the other has gone. BeginFrame has to run before the first For2D, since it
 * provides the white spot used for null. The atlas is filled in shelves and never frees single
 * pictures; after an overflow, new ones fall back to their own textures until the whole atlas is
 * restarted.
 */
#include "engine/render/gl/texture_store.h"

#include <bit>

#include <GLES3/gl3.h>

#include "engine/render/texture.h"

namespace varnex {
namespace {

constexpr int kAtlasSize = 2048;
constexpr int kAtlasLevels = 3;
// One texel of the smallest level, so that neighbours never bleed into each other.
constexpr int kAtlasMargin = 1 << (kAtlasLevels - 1);
constexpr int kLargestAtlasPicture = 384;
// Keeps a screen that cannot fit the atlas from refilling it every frame.
constexpr int kFramesBetweenRestarts = 150;

// Adding 127 rounds to the nearest value: 200 at alpha 128 is (25600 + 127) / 255 = 100. Opaque
// pixels are skipped, as they would not change.
void Premultiply(std::span<uint8_t> pixels) {
  for (size_t i = 0; i < pixels.size(); i += Bitmap::kChannels) {
    const unsigned alpha = pixels[i + 3];
    for (size_t channel = i; alpha != 255 && channel < i + 3; ++channel) {
      pixels[channel] = static_cast<uint8_t>((pixels[channel] * alpha + 127) / 255);
    }
  }
}

Bitmap PremultipliedPixels(const Texture& texture) {
  Bitmap bitmap = texture.ReadPixels();
  Premultiply(bitmap.pixels);
  return bitmap;
}

// Repeats the edge pixels outwards.
Bitmap WithMargin(const Bitmap& source, glm::ivec2 size) {
  Bitmap padded(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      std::copy_n(source.At(std::clamp(x - kAtlasMargin, 0, source.width - 1),
                            std::clamp(y - kAtlasMargin, 0, source.height - 1)),
                  Bitmap::kChannels, padded.At(x, y));
    }
  }
  return padded;
}

// Averages blocks of 2 by 2, with + 2 for rounding. Atlas sizes are multiples of 4, so no row or
// column is lost on the way to the smallest level.
Bitmap Halve(const Bitmap& source) {
  Bitmap half(source.width / 2, source.height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const uint8_t* low = source.At(2 * x, 2 * y);
      const uint8_t* high = source.At(2 * x, 2 * y + 1);
      for (int c = 0; c < Bitmap::kChannels; ++c) {
        half.At(x, y)[c] = static_cast<uint8_t>(
            (low[c] + low[c + Bitmap::kChannels] + high[c] + high[c + Bitmap::kChannels] + 2) / 4);
      }
    }
  }
  return half;
}

std::unique_ptr<Surface> UploadPicture(const Texture& texture, glm::ivec2 size) {
  // The full chain down to one texel: 300 pixels need 9 bits and have the levels 300, 150, 75, 37,
  // 18, 9, 4, 2 and 1.
  const int levels = std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)));
  auto surface =
      std::make_unique<Surface>(size, Surface::Options{.levels = levels, .repeats = true});
  surface->Write(0, {0, 0}, size, PremultipliedPixels(texture).pixels.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  return surface;
}

}  // namespace

// Textures may outlive the context; their uploads must not.
TextureStore::~TextureStore() {
  // The entries are emptied in place because textures may still share them.
  for (const auto& uploads : m_uploads) {
    *uploads = {};
  }
}

void TextureStore::BeginFrame() {
  // A count of 1 means that the store is the last holder.
  std::erase_if(m_uploads, [](const auto& uploads) { return uploads.use_count() == 1; });
  m_framesSinceRestart = std::min(m_framesSinceRestart + 1, kFramesBetweenRestarts);
  // The wait is counted from the last restart, so an overflow long after it is cleared at the next
  // frame.
  if (m_hasOverflowed && m_framesSinceRestart == kFramesBetweenRestarts) {
    for (const auto& uploads : m_uploads) {
      // The places are about to be given to other pictures, so old spots must be forgotten
      // together with the shelves.
      uploads->inAtlas.reset();
    }
    m_shelves.clear();
    m_white.reset();
    m_hasOverflowed = false;
    m_framesSinceRestart = 0;
  }
  // After a restart this is the first entry in an empty atlas, so it fits, and For2D may read it
  // unchecked.
  if (!m_white) {
    Bitmap white(1, 1);
    std::ranges::fill(white.pixels, 255);
    m_white = AddToAtlas(white);
  }
}

GpuTexture& TextureStore::UploadsOf(const Texture& texture) {
  // The count is 0 for a texture never uploaded, and 1 when the store that made the entry is gone.
  if (texture.m_gpu.use_count() < 2) {
    texture.m_gpu = m_uploads.emplace_back(std::make_shared<GpuTexture>());
  }
  return *texture.m_gpu;
}

Surface& TextureStore::Own(const Texture& texture) {
  std::unique_ptr<Surface>& surface = UploadsOf(texture).own;
  if (!surface && (texture.IsWritable() || texture.IsRenderTarget())) {
    surface = std::make_unique<Surface>(texture.m_size,
                                        Surface::Options{.hasDepth = texture.IsRenderTarget()});
    // New storage has no content yet, so all rows count as edited and are written below.
    texture.m_editedRows = {0, texture.Height()};
  } else if (!surface) {
    surface = UploadPicture(texture, texture.m_size);
  }
  const glm::ivec2 rows = std::exchange(texture.m_editedRows, {0, 0});
  if (rows.x < rows.y) {
    Bitmap edited(texture.Width(), rows.y - rows.x);
    if (texture.IsWritable()) {
      // Works on a copy, so that the texture's own bitmap keeps its alpha unmultiplied. Rows 10 to
      // 14 become a bitmap 4 high, written at y 10.
      std::copy_n(texture.m_bitmap.At(0, rows.x), edited.pixels.size(), edited.pixels.begin());
      Premultiply(edited.pixels);
    }
    surface->Write(0, {0, rows.x}, {edited.width, edited.height}, edited.pixels.data());
  }
  return *surface;
}

TextureSpot TextureStore::For2D(const Texture* texture, bool mayUseAtlas) {
  if (!texture) {
    const Vec2 center = m_white->area.Center();
    return {m_white->name, {center.x, center.y, 0, 0}};
  }
  if (mayUseAtlas && !texture->m_file.empty() &&
      std::max(texture->Width(), texture->Height()) <= kLargestAtlasPicture) {
    GpuTexture& uploads = UploadsOf(*texture);
    // Spots handed out before an overflow stay valid; it merely stops further additions.
    if (!uploads.inAtlas && !m_hasOverflowed) {
      uploads.inAtlas = AddToAtlas(PremultipliedPixels(*texture));
    }
    if (uploads.inAtlas) {
      return *uploads.inAtlas;
    }
  }
  return {Own(*texture).ColorTexture()};
}

bool TextureStore::IsOpaque(const Texture& texture) {
  if (texture.m_file.empty() || texture.IsWritable()) return false;
  std::optional<bool>& isOpaque = UploadsOf(texture).isOpaque;
  if (!isOpaque) {
    const Bitmap pixels = texture.ReadPixels();
    isOpaque = true;
    // Stops at the first alpha below 255; the answer is kept with the uploads.
    for (size_t alpha = 3; alpha < pixels.pixels.size() && *isOpaque; alpha += Bitmap::kChannels) {
      isOpaque = pixels.pixels[alpha] == 255;
    }
  }
  return *isOpaque;
}

std::optional<TextureSpot> TextureStore::AddToAtlas(const Bitmap& bitmap) {
  // Adds a margin on both sides and rounds up to a multiple of it: a width of 30 needs 38 and gets
  // 40. Sizes and origins then divide evenly at each level, where the margin is 4, 2 and 1 texels.
  const glm::ivec2 size = (glm::ivec2(bitmap.width, bitmap.height) + 3 * kAtlasMargin - 1) /
                          kAtlasMargin * kAtlasMargin;
  const std::optional<glm::ivec2> origin = Reserve(size);
  if (!origin) {
    m_hasOverflowed = true;
    return std::nullopt;
  }
  Surface& atlas = Surface::Ensure(m_atlas, glm::ivec2(kAtlasSize), {.levels = kAtlasLevels});
  Bitmap pixels = WithMargin(bitmap, size);
  for (int level = 0; level < kAtlasLevels; ++level) {
    atlas.Write(level, *origin >> level, size >> level, pixels.pixels.data());
    pixels = Halve(pixels);
  }
  // The area leaves out the margin, so coordinates 0 to 1 span just the picture.
  const Vec2 low(*origin + kAtlasMargin);
  const Vec2 high = low + Vec2(bitmap.width, bitmap.height);
  return TextureSpot{atlas.ColorTexture(),
                     Rect::FromMinMax(low / Vec2(kAtlasSize), high / Vec2(kAtlasSize))};
}

std::optional<glm::ivec2> TextureStore::Reserve(glm::ivec2 size) {
  // A shelf takes what fills at least two thirds of its height, so one of height 60 accepts 40 to
  // 60. This limits the space wasted above low pictures.
  auto shelf = std::ranges::find_if(m_shelves, [&](const Shelf& candidate) {
    return size.y <= candidate.height && size.y * 3 >= candidate.height * 2 &&
           candidate.used + size.x <= kAtlasSize;
  });
  if (shelf == m_shelves.end()) {
    const int top = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
    if (top + size.y > kAtlasSize) {
      return std::nullopt;
    }
    // Added at the end, which keeps the shelves in order of y, so that the last one marks where
    // free space begins.
    shelf = m_shelves.insert(shelf, {top, size.y, 0});
  }
  return glm::ivec2(std::exchange(shelf->used, shelf->used + size.x), shelf->y);
}

}  // namespace varnex

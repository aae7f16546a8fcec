/*
 * Opens a regular and a bold face once, then answers advances from a cache and renders glyphs on
 * demand. Advances are read in font units, so the pixel size that Rasterize sets on the same face
 * does not affect them. A face that cannot be opened leaves a fixed advance and empty bitmaps, so
 * layout still gets usable widths.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/base/global.h"
#include "engine/base/log.h"

namespace varnex {
namespace {

// The position is the weight: Advance and Rasterize index with `bold`, so regular comes first.
constexpr std::array kFontFiles = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                   "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"};
constexpr int kTraditionalChineseFace = 3;
constexpr float kMissingFontAdvance = 0.6f;

}  // namespace

struct Font::Faces {
  FT_Library library = nullptr;
  std::array<FT_Face, 2> faces{};
  std::array<std::unordered_map<char32_t, float>, 2> advances;
};

Font& Font::Get() { return Global<Font>(); }

Font::Font() : m_faces(std::make_unique<Faces>()) {
  FT_Init_FreeType(&m_faces->library);
  for (size_t weight = 0; weight < kFontFiles.size(); ++weight) {
    FT_Face& face = m_faces->faces[weight];
    if (FT_New_Face(m_faces->library, kFontFiles[weight], kTraditionalChineseFace, &face) != 0) {
      face = nullptr;
      LogError("Cannot open the font {}; install fonts-noto-cjk", kFontFiles[weight]);
    }
  }
}

// Releasing the library releases the faces opened from it as well.
Font::~Font() { FT_Done_FreeType(m_faces->library); }

float Font::Advance(char32_t code, bool bold) {
  // The fallback is stored first and overwritten only if there is a face, so each character is
  // looked up once per weight.
  const auto [entry, isNew] = m_faces->advances[bold].try_emplace(code, kMissingFontAdvance);
  FT_Face face = m_faces->faces[bold];
  if (isNew && face != nullptr) {
    FT_Fixed units = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &units);
    // With 1000 units to the em, 500 units become 0.5 of the font size.
    entry->second = static_cast<float>(units) / static_cast<float>(face->units_per_EM);
  }
  return entry->second;
}

GlyphBitmap Font::Rasterize(char32_t code, bool bold, int pixelSize) {
  FT_Face face = m_faces->faces[bold];
  if (face == nullptr || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
      FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
    return {};
  }
  // Belongs to the face and is overwritten by the next load, hence the copy.
  const FT_Bitmap& source = face->glyph->bitmap;
  GlyphBitmap glyph{.width = static_cast<int>(source.width),
                    .height = static_cast<int>(source.rows),
                    .left = face->glyph->bitmap_left,
                    .top = face->glyph->bitmap_top,
                    .coverage = {}};
  for (ptrdiff_t row = 0; row < glyph.height; ++row) {
    // Rows lie pitch bytes apart, which can be more than the width, so they are copied singly.
    const uint8_t* first = source.buffer + row * source.pitch;
    glyph.coverage.insert(glyph.coverage.end(), first, first + glyph.width);
  }
  return glyph;
}

}  // namespace varnex

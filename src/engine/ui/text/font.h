#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace varnex {

// The coverage of one glyph, top row first. `left` and `top` place it from the pen, y up.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<uint8_t> coverage;
};

// The interface typeface in its two weights. Metrics are unhinted fractions of the font size, so
// a text breaks at the same places at every resolution.
class Font {
 public:
  static constexpr float kLineHeight = 1.3f;
  static constexpr float kBaseline = 1.02f;  // below the top of the line

  static Font& Get();
  Font();
  ~Font();

  float Advance(char32_t code, bool bold);
  GlyphBitmap Rasterize(char32_t code, bool bold, int pixelSize);

 private:
  struct Faces;
  std::unique_ptr<Faces> m_faces;
};

}  // namespace varnex

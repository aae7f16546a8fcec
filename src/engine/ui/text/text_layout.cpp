/*
 * Breaks styled text into lines that fit a width, in one greedy pass. BreakLines asks FindLineEnd
 * for each range, has MeasureLine fill in width and font size, and stacks the lines. The ranges
 * cover the text without gaps, each beginning where the last one ended.
 */
#include "engine/ui/text/text_layout.h"

#include "engine/ui/text/font.h"

namespace varnex {
namespace {

// Keeps a text that was given exactly its preferred width on one line.
constexpr float kWidthTolerance = 0.1f;

bool IsBlank(char32_t code) { return code <= U' '; }

// Finds where the line that starts at `begin` ends.
size_t FindLineEnd(std::span<const StyledChar> text, size_t begin, const TextMetrics& metrics,
                   float width) {
  size_t lastBreak = begin;
  float pen = 0;
  for (size_t i = begin; i < text.size(); ++i) {
    if (text[i].code == U'\n') return i + 1;
    if (text[i].mayBreakBefore) lastBreak = i;
    pen += metrics.AdvanceOf(text[i]);
    // Blanks may hang over the edge, and `i > begin` gives every line at least one character, so
    // BreakLines always advances. With width 10 and advances of 4, "ab cd" overflows at "c" (16);
    // if a break is allowed there, the line is "ab ", of width 8.
    if (pen > width + kWidthTolerance && i > begin && !IsBlank(text[i].code)) {
      return lastBreak > begin ? lastBreak : i;
    }
  }
  return text.size();
}

void MeasureLine(std::span<const StyledChar> text, const TextMetrics& metrics, TextLine& line) {
  // Other lines start at 0, so that their largest character decides even when it is smaller than
  // the base size.
  line.fontSize = line.begin == line.end ? metrics.fontSize * metrics.scale : 0;
  float pen = 0;
  for (const StyledChar& character : text.subspan(line.begin, line.end - line.begin)) {
    pen += metrics.AdvanceOf(character);
    if (!IsBlank(character.code)) line.width = pen;
    line.fontSize = std::max(line.fontSize, metrics.SizeOf(character));
  }
}

}  // namespace

float TextMetrics::SizeOf(const StyledChar& character) const {
  return (character.size > 0 ? character.size : fontSize) * scale;
}

float TextMetrics::AdvanceOf(const StyledChar& character) const {
  if (character.code < U' ' && character.code != U'\t') return 0;
  const char32_t code = std::max(character.code, U' ');
  return Font::Get().Advance(code, character.bold) * SizeOf(character);
}

TextBlock BreakLines(std::span<const StyledChar> text, const TextMetrics& metrics, float width) {
  TextBlock block;
  float top = 0;
  for (size_t begin = 0;;) {
    TextLine line{.begin = begin, .end = FindLineEnd(text, begin, metrics, width), .top = top};
    MeasureLine(text, metrics, line);
    block.lines.push_back(line);
    const float height = line.fontSize * Font::kLineHeight;
    block.size = Vec2(std::max(block.size.x, line.width), top + height);
    top += height * metrics.lineSpacing;

    // A text ending in a feed gets one more, empty line, for which the length test is false and
    // the loop ends.
    const bool endsInFeed = line.end > begin && text[line.end - 1].code == U'\n';
    if (line.end == text.size() && !endsInFeed) return block;
    begin = line.end;
    block.brokeWord = block.brokeWord || (!endsInFeed && !text[begin].mayBreakBefore);
  }
}

}  // namespace varnex

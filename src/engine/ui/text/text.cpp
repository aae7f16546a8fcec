/*
 * Lays out labels and turns them into glyph quads in cached stages. Text() resolves a pending key,
 * Shape() parses the words and measures them unwrapped, Fit() breaks and shrinks them for one
 * rectangle size, and Build() places the glyphs. Each stage calls the one before it and compares
 * its inputs, so a stale result is replaced on the next request. The caret uses the same line
 * origins and advances as Build(), which keeps it aligned with the glyphs.
 */
#include "engine/ui/text/text.h"

#include "engine/base/global.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/ui_mesh.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text_layout.h"

namespace varnex {
namespace {

constexpr float kSmallestScale = 0.45f;
constexpr float kShrinkStep = 0.94f;
// A line's box is taller than its letters, so this much of a line may overhang the rectangle.
constexpr float kLineOverhang = 0.2f;
// Larger glyphs are rendered at this size and stretched by AddGlyph.
constexpr int kLargestGlyphPixels = 192;
constexpr float kCaretWidth = 4;

struct InstalledResolver {
  TextKeys::Resolver resolve;
};

// How far right, and how far down, the text sits in the room it leaves: 0, 0.5 or 1.
Vec2 AlignmentRatio(TextAlign align) {
  // The enumerators run row by row, three to a row: BottomLeft is 6, so row 2 and column 0 give
  // (0, 1).
  const auto [row, column] = std::div(static_cast<int>(align), 3);
  return Vec2(column, row) / 2.0f;
}

void AddGlyph(UiMesh& mesh, const StyledChar& character, Vec2 pen, float size, Color color) {
  // Spaces and control characters need no quad; Build still moves the pen by their advance.
  if (character.code <= U' ') return;
  // Rendered at the size on screen: 36 units at 0.5 units per pixel make 72 pixels, and the scale
  // below brings the box back to units.
  const int pixels = Clamp(RoundToInt(size / mesh.Pixel()), 1, kLargestGlyphPixels);
  const GlyphAtlas::Glyph glyph = Global<GlyphAtlas>().Find(character.code, character.bold, pixels);
  const float scale = size / static_cast<float>(pixels);
  mesh.AddQuad(Rect::FromMinMax(pen + glyph.box.Min() * scale, pen + glyph.box.Max() * scale),
               glyph.uv, color);
}

}  // namespace

void TextKeys::SetResolver(Resolver resolver) {
  Global<InstalledResolver>().resolve = std::move(resolver);
}

std::optional<std::string> TextKeys::Resolve(std::string_view key) {
  const Resolver& resolve = Global<InstalledResolver>().resolve;
  return resolve ? resolve(key) : std::nullopt;
}

void TextKeys::Check(const DataNode& text) {
  const std::string& key = text.AsText();
  // Without a resolver there is nothing to check against, so the key passes.
  if (Global<InstalledResolver>().resolve && IsKey(key) && !Resolve(key)) {
    text.Fail(fmt::format("there is no text \"{}\"", key));
  }
}

// What has been worked out for the present text and style.
struct UiText::Shaped {
  // Shape() fills the first three members by position, so their order matters.
  std::string text;
  Style style;
  std::vector<StyledChar> characters;
  float naturalWidth = 0;

  // Negative until a height has been measured; then the width for which measuredHeight holds.
  float measuredWidth = -1;
  float measuredHeight = 0;

  Vec2 fittedSize{-1};
  TextMetrics metrics;
  TextBlock block;
  bool isCutOff = false;
};

// Defined here, where Shaped is a complete type, as its unique_ptr requires.
UiText::UiText() = default;
UiText::~UiText() = default;

const std::string& UiText::Text() const {
  if (m_pendingKey.empty()) return m_text;
  // Asked again on each call until the key is known. Once resolved, the key is dropped and the
  // words are kept.
  if (std::optional<std::string> text = TextKeys::Resolve(m_pendingKey)) {
    m_text = std::move(*text);
    m_pendingKey.clear();
  }
  return m_text;
}

void UiText::SetText(std::string text) {
  // With a key pending, even equal words are a change, because the key has to be dropped.
  if (m_pendingKey.empty() && m_text == text) return;
  m_text = std::move(text);
  m_pendingKey.clear();
  NoteReshaped();
}

void UiText::SetTextKey(std::string key) {
  if (m_text.empty() && m_pendingKey == key) return;
  m_text.clear();
  m_pendingKey = std::move(key);
  NoteReshaped();
}

void UiText::NoteReshaped() { Object().NoteReshaped(); }

UiText::Style UiText::CurrentStyle() const {
  // Holds what affects line breaking. Alignment is absent because LineOrigin applies it
  // afterwards.
  return {m_fontSize, m_lineSpacing, m_bold, m_wraps, m_shrinks, m_readsTags};
}

bool UiText::NeedsShaping() const {
  // A pending key counts, since it may resolve at any time.
  return !m_shaped || !m_pendingKey.empty() || m_shaped->style != CurrentStyle() ||
         m_shaped->text != m_text;
}

void UiText::SetTextOrKey(std::string text) {
  TextKeys::IsKey(text) ? SetTextKey(std::move(text)) : SetText(std::move(text));
}

UiText::Shaped& UiText::Shape() {
  const Style style = CurrentStyle();
  const std::string& text = Text();
  // Compares values instead of relying on the setters, so fields written through the schema are
  // noticed too.
  if (m_shaped && m_shaped->style == style && m_shaped->text == text) return *m_shaped;
  // A new object also discards the measured height and the fit of the old words.
  m_shaped = std::make_unique<Shaped>(text, style, ParseStyledText(text, m_bold, m_readsTags));
  ++m_shapeVersion;
  m_shaped->naturalWidth = BreakLines(m_shaped->characters, {m_fontSize}, kNoWrap).size.x;
  return *m_shaped;
}

UiText::Shaped& UiText::Fit(Vec2 size) {
  Shaped& shaped = Shape();
  if (shaped.fittedSize == size) return shaped;
  shaped.fittedSize = size;
  shaped.metrics = {m_fontSize, 1, m_lineSpacing};
  // Each round lays the text out anew at 0.94 of the last scale. The limit is tested after the
  // layout, so the smallest scale used is the first at or below 0.45, about 0.447 after 13 steps.
  for (;; shaped.metrics.scale *= kShrinkStep) {
    shaped.block = BreakLines(shaped.characters, shaped.metrics, m_wraps ? size.x : kNoWrap);
    // One unit of slack in width, and in height the overhang: 7.2 for a font size of 36 at full
    // scale.
    const Vec2 room = size + Vec2(1, m_fontSize * shaped.metrics.scale * kLineOverhang);
    shaped.isCutOff = m_shrinks && (shaped.block.size.x > room.x || shaped.block.size.y > room.y);
    // A word broken in the middle is a reason to shrink further, but does not by itself count as
    // cut off.
    const bool isSettled = !m_shrinks || !(shaped.isCutOff || shaped.block.brokeWord);
    if (isSettled || shaped.metrics.scale <= kSmallestScale) return shaped;
  }
}

float UiText::PreferredWidth() { return Shape().naturalWidth; }

float UiText::PreferredHeightAt(float width) {
  Shaped& shaped = Shape();
  // From the natural width on nothing wraps, so all such widths share one cached height.
  if (!m_wraps || width >= shaped.naturalWidth) width = kNoWrap;
  if (shaped.measuredWidth != width) {
    shaped.measuredWidth = width;
    const TextMetrics metrics{m_fontSize, 1, m_lineSpacing};
    shaped.measuredHeight = BreakLines(shaped.characters, metrics, width).size.y;
  }
  return shaped.measuredHeight;
}

unsigned UiText::ShapeVersion() {
  Shape();
  return m_shapeVersion;
}

int UiText::LineCount() { return static_cast<int>(Fit(OwnRect().Size()).block.lines.size()); }

bool UiText::IsCutOff() { return Fit(OwnRect().Size()).isCutOff; }

// The upper left corner of a line. A text that is cut off shows its beginning.
Vec2 UiText::LineOrigin(const TextLine& line, const Rect& rect) const {
  Vec2 room = rect.Size() - Vec2(line.width, m_shaped->block.size.y);
  // Negative room would push a centered or right-aligned text out past its beginning.
  if (m_shaped->isCutOff) room = glm::max(room, Vec2(0));
  const Vec2 inset = room * AlignmentRatio(m_align);
  return {rect.x + inset.x, rect.Max().y - inset.y - line.top};
}

Rect UiText::CaretRect(size_t index) {
  const Rect rect = OwnRect().LocalRect();
  const Shaped& shaped = Fit(rect.Size());
  const auto& lines = shaped.block.lines;
  // The search stops short of the last line, which therefore serves an index at the end of the
  // text.
  const TextLine& line = *std::find_if(lines.begin(), lines.end() - 1,
                                       [&](const TextLine& each) { return index < each.end; });
  Vec2 pen = LineOrigin(line, rect);
  for (size_t i = line.begin; i < std::min(index, line.end); ++i) {
    pen.x += shaped.metrics.AdvanceOf(shaped.characters[i]);
  }
  const float height = line.fontSize * Font::kLineHeight;
  return {pen.x, pen.y - height, kCaretWidth, height};
}

size_t UiText::IndexAt(Vec2 point) {
  size_t nearest = 0;
  std::pair nearestMiss(kInfinity, kInfinity);
  for (size_t index = 0; index <= Shape().characters.size(); ++index) {
    // Compared by height first and then sideways, so the nearest line wins before the nearest
    // column; on a tie the earlier index stays.
    const Vec2 miss = glm::abs(CaretRect(index).Center() - point);
    if (std::pair(miss.y, miss.x) >= nearestMiss) continue;
    nearestMiss = {miss.y, miss.x};
    nearest = index;
  }
  return nearest;
}

const Texture* UiText::Build(UiMesh& mesh, const Rect& rect) {
  const Shaped& shaped = Fit(rect.Size());
  for (const TextLine& line : shaped.block.lines) {
    Vec2 pen = LineOrigin(line, rect) - Vec2(0, line.fontSize * Font::kBaseline);
    // The first line is drawn even if it does not fit; a later one whose baseline falls below the
    // rectangle ends the text.
    if (shaped.isCutOff && line.top > 0 && pen.y < rect.y) break;
    for (size_t i = line.begin; i < line.end; ++i) {
      const StyledChar& character = shaped.characters[i];
      const float advance = shaped.metrics.AdvanceOf(character);
      if (shaped.isCutOff && pen.x + advance > rect.Max().x + 1) break;
      // A tag's color replaces the label's, so the label's alpha is multiplied in to let the two
      // fade together.
      const Color color =
          character.color ? character.color->WithAlpha(character.color->a * Alpha()) : GetColor();
      AddGlyph(mesh, character, pen, shaped.metrics.SizeOf(character), color);
      pen.x += advance;
    }
  }
  // Fetched after the glyphs are added, because finding one can create or replace the texture.
  return Global<GlyphAtlas>().GetTexture();
}

std::vector<Vec2> UiShadow::Offsets() const { return {Vec2(0, -m_distance)}; }

std::vector<Vec2> UiOutline::Offsets() const {
  constexpr int kCopies = 6;
  std::vector<Vec2> offsets;
  for (int i = 0; i < kCopies; ++i) {
    // Steps of 60 degrees starting straight up: at distance 3 the first offsets are (0, 3) and
    // about (2.6, 1.5).
    const float angle = 2 * kPi * static_cast<float>(i) / kCopies;
    offsets.push_back(Vec2(std::sin(angle), std::cos(angle)) * m_distance);
  }
  return offsets;
}

void UiText::Describe(Schema<UiText>& schema) {
  schema.Extends<UiGraphic>();
  schema.Field("text", &UiText::m_text);
  schema.Field("font_size", &UiText::m_fontSize);
  schema.Field("line_spacing", &UiText::m_lineSpacing);
  schema.Field("align", &UiText::m_align);
  schema.Field("bold", &UiText::m_bold);
  schema.Field("wrap", &UiText::m_wraps);
  schema.Field("shrink", &UiText::m_shrinks);
  schema.Field("tags", &UiText::m_readsTags);
  schema.VARNEX_OPERATION(SetText);
  // Writes the pending key directly, so Text() resolves it on the next read.
  schema.Field("key", &UiText::m_pendingKey).CheckWith(TextKeys::Check);
}
VARNEX_COMPONENT(UiText);

void UiShadow::Describe(Schema<UiShadow>& schema) {
  schema.Field("color", &UiShadow::m_color);
  schema.Field("distance", &UiShadow::m_distance);
}
VARNEX_COMPONENT(UiShadow);

VARNEX_COMPONENT(UiOutline);

}  // namespace varnex

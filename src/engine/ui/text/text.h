#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "engine/base/enum.h"
#include "engine/ui/graphics/graphic.h"

namespace varnex {

struct TextLine;

VARNEX_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom,
            BottomRight);

// Turns the keys that layouts name ("TX_...") into texts. The game installs the resolver; until it
// knows a key, the label stays empty and asks again.
class TextKeys {
 public:
  using Resolver = std::function<std::optional<std::string>(std::string_view key)>;

  static bool IsKey(std::string_view text) { return text.starts_with("TX_"); }
  static void SetResolver(Resolver resolver);
  static std::optional<std::string> Resolve(std::string_view key);
  // For the content check: refuses a key that an installed resolver does not know.
  static void Check(const DataNode& text);
};

// A label. It wraps, and shrinks when it does not fit its rectangle. It reads <color>, <size> and
// <b> tags.
class UiText : public UiGraphic {
 public:
  static void Describe(Schema<UiText>& schema);
  UiText();
  ~UiText() override;

  const std::string& Text() const;
  void SetText(std::string text);
  // Shows the text of a key, as soon as TextKeys knows it.
  void SetTextKey(std::string key);
  // As layouts do: a text that starts with "TX_" is taken as a key.
  void SetTextOrKey(std::string text);
  // The key that has not been resolved yet, if any.
  const std::string& PendingKey() const { return m_pendingKey; }
  // What changes the words or their style tells the object that it was reshaped, so that a canvas
  // can tell that nothing of a text changed without reading it.
  float FontSize() const { return m_fontSize; }
  void SetFontSize(float size) { Restyle(m_fontSize, size); }
  TextAlign Alignment() const { return m_align; }
  void SetAlignment(TextAlign align) { m_align = align; }
  void SetBold(bool bold) { Restyle(m_bold, bold); }
  void SetWraps(bool wraps) { Restyle(m_wraps, wraps); }
  void SetShrinks(bool shrinks) { Restyle(m_shrinks, shrinks); }
  void SetReadsTags(bool reads) { Restyle(m_readsTags, reads); }

  // The width without wrapping, and the height when wrapped, both at the full font size.
  float PreferredWidth();
  float PreferredHeightAt(float width);
  float PreferredHeight() { return PreferredHeightAt(OwnRect().Width()); }
  int LineCount();
  // Moves on whenever the words or the style change, and with them the sizes above.
  unsigned ShapeVersion();
  // True when even the smallest size does not fit the rectangle, so that the end is cut off.
  bool IsCutOff();
  // Whether the words or the style differ from those last shaped, as after a write of the fields by
  // their names.
  bool NeedsShaping() const;

  // The thin upright box before the character at an index, in the rectangle's space, and back.
  Rect CaretRect(size_t index);
  size_t IndexAt(Vec2 point);

  const Texture* Build(UiMesh& mesh, const Rect& rect) override;

 private:
  struct Shaped;

  using Style = std::tuple<float, float, bool, bool, bool, bool>;

  template <class T>
  void Restyle(T& field, T value) {
    if (std::exchange(field, value) != value) NoteReshaped();
  }
  void NoteReshaped();
  Style CurrentStyle() const;
  Shaped& Shape();
  Shaped& Fit(Vec2 size);
  Vec2 LineOrigin(const TextLine& line, const Rect& rect) const;

  mutable std::string m_text;
  mutable std::string m_pendingKey;
  float m_fontSize = 36;
  float m_lineSpacing = 1;
  TextAlign m_align = TextAlign::Left;
  bool m_bold = false;
  bool m_wraps = true;
  bool m_shrinks = true;
  bool m_readsTags = true;
  std::unique_ptr<Shaped> m_shaped;
  unsigned m_shapeVersion = 0;
};

// Draws a dark copy behind the graphic on its object, while enabled.
class UiShadow : public UiComponent {
 public:
  static void Describe(Schema<UiShadow>& schema);

  Color EffectColor() const { return m_color; }
  void SetEffectColor(Color color) { m_color = color; }
  void SetDistance(float distance) { m_distance = distance; }
  virtual std::vector<Vec2> Offsets() const;

 protected:
  Color m_color{0.02f, 0.03f, 0.06f, 0.9f};
  float m_distance = 3;
};

// A shadow on every side.
class UiOutline : public UiShadow {
 public:
  std::vector<Vec2> Offsets() const override;
};

}  // namespace varnex

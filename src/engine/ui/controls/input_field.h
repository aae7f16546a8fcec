#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "engine/io/input.h"
#include "engine/ui/controls/button.h"

namespace varnex {

class UiText;

VARNEX_ENUM(InputKind, Line, Multiline, Integer, Decimal, Alphanumeric, Password);

// A text that the player edits. A tap gives it the keyboard; Enter (on one line), Escape or a
// press elsewhere ends the edit. Enter on one line then also submits what was typed. It takes a
// desktop field's keys: the arrows, Home and End, with Shift to select and with Ctrl by words;
// Ctrl+A to select it all, Ctrl+C, Ctrl+X and Ctrl+V; what is typed, pasted or deleted takes the
// selection's place. Over several lines Home and End keep to the caret's line, and with Ctrl go to
// the text's ends; Up and Down go a drawn line, keeping the column they started from, and past the
// first or last line to the text's ends, as they do on one line. Enter there starts a new line,
// unless what corrects the text takes line feeds out (a post keeps none): then it ends the edit.
// Once it has the keyboard, a drag across it selects, a double press a word and a third the line
// between line feeds; before, it leaves drags to the list around it.
class UiInputField : public UiControl, public DragHandler {
 public:
  static void Describe(Schema<UiInputField>& schema);
  // The field that has the keyboard, if any.
  static Ref<UiInputField> Focused();

  const std::string& Text() const { return m_text; }
  // Cuts to the limit, and raises ValueChanged if the text changes.
  void SetText(std::string text);
  void SetTextSilently(std::string text);
  // In UTF-16 units; 0 for none.
  int CharacterLimit() const { return m_characterLimit; }
  void SetCharacterLimit(int limit) { m_characterLimit = limit; }
  void SetKind(InputKind kind) { m_kind = kind; }
  const Ref<UiText>& Label() const { return m_label; }
  const Ref<UiText>& Placeholder() const { return m_placeholder; }
  // What is selected, empty for none.
  std::string SelectedText() const;

  bool IsFocused() const;
  void Focus();
  void EndEdit();
  Event<const std::string&>& ValueChanged() { return m_valueChanged; }
  Event<const std::string&>& EditEnded() { return m_editEnded; }
  // After EditEnded, when the player pressed Enter on a one-line field.
  Event<const std::string&>& Submitted() { return m_submitted; }

  void OnPointerClick(PointerEvent& event) override;
  bool TakesDrags() const override { return IsFocused(); }
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override { m_isDragSelecting = false; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  // What this frame typed and struck; a second call within the frame takes nothing.
  void TakeInput();
  bool Accepts(char32_t code) const;
  void Insert(std::string_view typed);
  void Erase(size_t index);
  // Takes the selection out of the text; false when there is none.
  bool EraseSelection(std::u32string& text);
  void MoveCaret(size_t index, bool isSelecting);
  size_t LineEdge(bool isEnd) const;
  // The place nearest a point of the screen, if the point maps onto the label.
  std::optional<size_t> IndexAt(Vec2 screenPoint);
  // The word or the line around the place, by how many presses came.
  void SelectAround(size_t index, int presses);
  size_t LineAcross(bool isDown);
  void BreakLine();
  void Strike(const KeyStroke& stroke);
  void Copy(bool isCut);
  void Submit();
  void Show();
  // The caret shows at once after each key, press or letter, as it blinks from there.
  void RestartBlink();
  void PlaceCaret();
  void PlaceSelection();

  std::string m_text;
  int m_characterLimit = 0;
  InputKind m_kind = InputKind::Line;
  Ref<UiText> m_label;
  Ref<UiText> m_placeholder;
  Ref<UiRect> m_caret;
  // The selection's highlight, a child of the label; copies of it mark its further lines.
  Ref<UiRect> m_selection;
  std::vector<Ref<UiRect>> m_selectionLines;
  size_t m_caretIndex = 0;  // in code points
  // The other end of the selection, in code points; the caret's own place when none.
  size_t m_anchorIndex = 0;
  // Where Up and Down aim across the lines, kept from the first of them until the caret moves
  // otherwise; none when it has.
  std::optional<float> m_columnX;
  float m_blinkStart = 0;
  bool m_isDragSelecting = false;
  // The last press, and how many came before it in a quick row at that spot.
  float m_pressTime = -1;
  Vec2 m_pressPosition{0};
  int m_presses = 0;
  Subscription m_outsidePress;
  Event<const std::string&> m_valueChanged;
  Event<const std::string&> m_editEnded;
  Event<const std::string&> m_submitted;
};

}  // namespace varnex

#pragma once

#include <string>

#include "engine/base/enum.h"
#include "engine/io/input.h"
#include "engine/ui/controls/button.h"

namespace varnex {

class UiText;

VARNEX_ENUM(InputKind, Line, Multiline, Integer, Decimal, Alphanumeric, Password);

// A text that the player edits. A tap gives it the keyboard; Enter (on one line), Escape or a
// press elsewhere ends the edit. Enter on one line then also submits what was typed.
class UiInputField : public UiControl {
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

  bool IsFocused() const;
  void Focus();
  void EndEdit();
  Event<const std::string&>& ValueChanged() { return m_valueChanged; }
  Event<const std::string&>& EditEnded() { return m_editEnded; }
  // After EditEnded, when the player pressed Enter on a one-line field.
  Event<const std::string&>& Submitted() { return m_submitted; }

  void OnPointerClick(PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  bool Accepts(char32_t code) const;
  void Insert(std::string_view typed);
  void Erase(size_t index);
  void Strike(Key key);
  void Submit();
  void Show();
  void PlaceCaret();

  std::string m_text;
  int m_characterLimit = 0;
  InputKind m_kind = InputKind::Line;
  Ref<UiText> m_label;
  Ref<UiText> m_placeholder;
  Ref<UiRect> m_caret;
  size_t m_caretIndex = 0;  // in code points
  Subscription m_outsidePress;
  Event<const std::string&> m_valueChanged;
  Event<const std::string&> m_editEnded;
  Event<const std::string&> m_submitted;
};

}  // namespace varnex

/*
 * Helpers and components for text entry and dropdowns. InputFieldExt holds the shared rules for
 * characters and lengths, which InputFieldExtension applies while and after the player types;
 * InputFieldLimitAfterInput only cuts the length when editing ends. MultiLineInputFieldResizer
 * fits a label and its background to the text one frame after it was set. The dropdown helpers
 * scroll the list to the chosen row.
 */
#include "app/ui/input_field_helpers.h"

#include "core/async/routine_helpers.h"
#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/ngword_table.h"

namespace varnex {

bool InputFieldExt::IsInvalidChar(char32_t code, bool checkLineFeed) {
  constexpr char32_t kLastOfBasicPlane = 0xFFFF;
  // Characters above the basic plane, many emoji among them, are refused; each would take two
  // UTF-16 units.
  return code > kLastOfBasicPlane || IsInvalidCharCode(code) || (checkLineFeed && code == U'\n');
}

std::string InputFieldExt::WithoutInvalid(std::string_view text, bool checkLineFeed) {
  // Decoded to whole code points first, so that erasing cannot leave part of a multi-byte
  // character behind.
  std::u32string characters = ToUtf32(text);
  std::erase_if(characters, [=](char32_t code) { return IsInvalidChar(code, checkLineFeed); });
  return ToUtf8(characters);
}

bool InputFieldExt::IsLessThan(const UiInputField& field, int lenLimit) {
  // A limit below 1 means no limit, and a text of exactly the limit passes.
  return lenLimit < 1 || Utf16Length(field.Text()) <= lenLimit;
}

std::string InputFieldExt::ToValidString(UiInputField& field, int lenLimit) {
  std::string text = WithoutInvalid(field.Text(), true);
  // Cut after the cleaning, so removed characters do not use up the limit: with limit 3, "a\nbcd"
  // becomes "abc", not "ab". The blank test comes last because the cut may leave only spaces.
  if (lenLimit > 0) text = Utf16Truncate(text, lenLimit);
  if (IsBlank(text)) text.clear();
  field.SetText(text);
  return text;
}

void DropDownExtensions::SetValueWithScroll(UiDropdown& dropDown, int value) {
  // Must come first, since the scroll position is computed from the dropdown's value.
  dropDown.SetValue(value);
  SetScrollPosition(dropDown);
}

void DropDownExtensions::SetScrollPosition(UiDropdown& dropDown) {
  const UiScrollView* list = dropDown.List();
  if (!list || !list->Content()) return;
  const float rowHeight = dropDown.OptionHeight();
  // Value counts from 0, so adding 2 gives the lower edge of the row after the chosen one. With
  // rows of 40 and a viewport of 200, value 6 gives 320, hidden 120 and position 160; value 2
  // gives hidden -40 and stays at 0.
  const float nextRowEnd = static_cast<float>(dropDown.Value() + 2) * rowHeight;
  const float hidden = nextRowEnd - list->Viewport().Height();
  list->Content()->SetAnchoredPosition({0, hidden < 0 ? 0 : hidden + rowHeight});
}

void MultiLineInputFieldResizer::Describe(Schema<MultiLineInputFieldResizer>& schema) {
  schema.VARNEX_FIELD(m_input).Required();
  schema.VARNEX_FIELD(m_txtDisplay).Required();
  schema.VARNEX_FIELD(m_txtDummy);
  schema.VARNEX_FIELD(m_margineHight);
  schema.VARNEX_FIELD(m_rootLayout);
  schema.VARNEX_FIELD(m_bgImageLayout).Required();
  schema.VARNEX_OPERATION(SetData);
}
VARNEX_COMPONENT(MultiLineInputFieldResizer);

// Kept as the lower bound, because Resize overwrites the layout's minimum.
void MultiLineInputFieldResizer::OnCreate() { m_bgDefaultMinHeight = m_bgImageLayout->MinSize().y; }

void MultiLineInputFieldResizer::Init(const std::string& text) {
  m_input->SetText(text);
  m_txtDisplay->SetText(text);
  SetData(text);
}

void MultiLineInputFieldResizer::SetData(const std::string& text) {
  if (!Object().IsActive()) {
    // An inactive object only remembers its latest text; OnEnable hands it back to this method.
    m_textToFit = text;
    return;
  }
  // The text is captured by value, as the caller's string may be gone a frame later.
  BehaviourExtension::CallAfterOneFrame(this, [this, text] { Resize(text); });
}

void MultiLineInputFieldResizer::OnEnable() {
  // Emptied before the call, because SetData may store a text again and clearing afterwards would
  // lose it.
  if (m_textToFit) SetData(*std::exchange(m_textToFit, std::nullopt));
}

void MultiLineInputFieldResizer::Resize(const std::string& text) {
  // Without a dummy the visible label measures itself. The width is the visible label's in both
  // cases.
  UiText& measure = m_txtDummy ? *m_txtDummy : *m_txtDisplay;
  measure.SetText(text);
  m_txtDisplay->SetText(text);
  UiRect& display = m_txtDisplay->OwnRect();
  const float height = measure.PreferredHeightAt(display.Width());
  // A text that stretches over the background grows with it; another grows downwards from where
  // its first line stands.
  if (!display.IsStretched(kAxisY)) {
    const float growth = height - display.Height();
    display.SetHeight(height);
    // Moves the anchor so that the top edge stays put: growing from 40 to 100 with pivot 0.5
    // shifts it down by 30, with pivot 1 not at all.
    display.SetAnchoredY(display.AnchoredPosition().y - growth * (1 - display.Pivot().y));
  }
  // Short texts fall back to the original height: with a default of 80 and a margin of 20, a text
  // of 100 gives 120 and one of 30 gives 80.
  m_bgImageLayout->SetMinSize(kAxisY, std::max(m_bgDefaultMinHeight, height + m_margineHight));
  // Rebuilt last so that it sees the new minimum height.
  if (m_rootLayout) m_rootLayout->RebuildLayout();
}

void ScrollableInputField::Describe(Schema<ScrollableInputField>& schema) {
  schema.VARNEX_FIELD(m_inputField).Required();
  schema.VARNEX_FIELD(m_button).Required();
}
VARNEX_COMPONENT(ScrollableInputField);

void ScrollableInputField::OnStart() {
  // A click on the button stands in for a click on the field itself.
  m_button->Clicked().Subscribe(this, [this] { m_inputField->Focus(); });
}

void InputFieldExtension::Describe(Schema<InputFieldExtension>& schema) {
  schema.VARNEX_FIELD(m_InputField);
  schema.VARNEX_FIELD(m_TextField);
  schema.VARNEX_FIELD(m_IsCheckLineFeed);
}
VARNEX_COMPONENT(InputFieldExtension);

void InputFieldExtension::OnCreate() {
  // One of the two must exist, since the field is used right below without a test.
  if (!m_InputField) m_InputField = GetComponent<UiInputField>();
  m_InputField->ValueChanged().Subscribe(this,
                                         [this](const std::string& text) { OnValueChanged(text); });
  m_InputField->EditEnded().Subscribe(this,
                                      [this] { InputFieldExt::ToValidString(*m_InputField); });
}

void InputFieldExtension::OnValueChanged(const std::string& text) {
  // Only the separate label shows the filtered text while typing; the field keeps the raw input
  // until editing ends.
  if (m_TextField) m_TextField->SetText(InputFieldExt::WithoutInvalid(text, m_IsCheckLineFeed));
}

void InputFieldLimitAfterInput::Describe(Schema<InputFieldLimitAfterInput>& schema) {
  schema.VARNEX_FIELD(m_inputField);
  schema.VARNEX_FIELD(m_characterLimit);
}
VARNEX_COMPONENT(InputFieldLimitAfterInput);

void InputFieldLimitAfterInput::OnStart() {
  // Without a field or a positive limit nothing is subscribed, so setting either one later has no
  // effect.
  if (!m_inputField || m_characterLimit <= 0) return;
  m_inputField->EditEnded().Subscribe(this, [this] {
    // The text may exceed the limit during typing and is cut here, counted in UTF-16 units.
    m_inputField->SetText(Utf16Truncate(m_inputField->Text(), m_characterLimit));
  });
}

}  // namespace varnex

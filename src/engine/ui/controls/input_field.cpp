#include "engine/ui/controls/input_field.h"

#include "engine/base/global.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/device/device.h"
#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

constexpr float kBlinkSeconds = 1;
constexpr char32_t kPasswordMark = U'•';

struct KeyboardFocus {
  Ref<UiInputField> field;
};

bool IsDigit(char32_t code) { return code >= U'0' && code <= U'9'; }

bool IsLetter(char32_t code) {
  return (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z');
}

}  // namespace

Ref<UiInputField> UiInputField::Focused() { return Global<KeyboardFocus>().field; }

bool UiInputField::IsFocused() const { return Focused().Get() == this; }

void UiInputField::SetText(std::string text) {
  const std::string before = m_text;
  SetTextSilently(std::move(text));
  if (m_text != before) m_valueChanged.Emit(std::string(m_text));
}

void UiInputField::SetTextSilently(std::string text) {
  m_text = m_characterLimit > 0 ? Utf16Truncate(text, m_characterLimit) : std::move(text);
  m_caretIndex = std::min(m_caretIndex, ToUtf32(m_text).size());
  Show();
}

void UiInputField::Focus() {
  if (IsFocused() || !CanOperate()) return;
  if (const Ref<UiInputField> other = Focused()) other->EndEdit();
  Global<KeyboardFocus>().field = this;
  Input::SetTextInputActive(true);
  m_caretIndex = ToUtf32(m_text).size();
  m_outsidePress = Pointer::AnyPress().Subscribe([this](PointerEvent& event) {
    if (event.pressed.Get() != &Object()) EndEdit();
  });
}

void UiInputField::EndEdit() {
  if (!IsFocused()) return;
  Global<KeyboardFocus>().field = nullptr;
  Input::SetTextInputActive(false);
  m_outsidePress.Dispose();
  Show();
  m_editEnded.Emit(std::string(m_text));
}

void UiInputField::Submit() {
  if (!IsFocused()) return;
  EndEdit();
  m_submitted.Emit(std::string(m_text));
}

void UiInputField::OnPointerClick(PointerEvent& event) {
  if (!IsFocused()) return Focus();
  const std::optional<Vec2> point = m_label->OwnRect().ScreenToLocal(event.position);
  if (point) m_caretIndex = std::min(m_label->IndexAt(*point), ToUtf32(m_text).size());
}

void UiInputField::OnEnable() { Show(); }

void UiInputField::OnDisable() {
  UiControl::OnDisable();
  EndEdit();
}

void UiInputField::OnUpdate() {
  if (!IsFocused()) return;
  if (!CanOperate()) return EndEdit();
  Insert(Input::TypedText());
  for (const Key key : Input::KeyStrokes()) {
    if (IsFocused() && Input::Composition().empty()) Strike(key);
  }
  Show();
}

bool UiInputField::Accepts(char32_t code) const {
  // Control characters: below U+0020, U+007F and U+0080 to U+009F, however they come (a paste).
  const bool isControl = code < U' ' || (code >= U'\x7f' && code <= U'\x9f');
  switch (m_kind) {
    case InputKind::Integer: return IsDigit(code) || code == U'-';
    case InputKind::Decimal: return IsDigit(code) || code == U'-' || code == U'.';
    case InputKind::Alphanumeric: return IsDigit(code) || IsLetter(code);
    case InputKind::Multiline: return !isControl || code == U'\n';
    default: return !isControl;
  }
}

void UiInputField::Insert(std::string_view typed) {
  if (typed.empty()) return;
  std::u32string text = ToUtf32(m_text);
  for (const char32_t code : ToUtf32(typed)) {
    if (!Accepts(code)) continue;
    const std::u32string longer = std::u32string(text).insert(m_caretIndex, 1, code);
    if (m_characterLimit > 0 && Utf16Length(ToUtf8(longer)) > m_characterLimit) break;
    text = longer;
    ++m_caretIndex;
  }
  SetText(ToUtf8(text));
}

void UiInputField::Erase(size_t index) { SetText(ToUtf8(ToUtf32(m_text).erase(index, 1))); }

void UiInputField::Strike(Key key) {
  const size_t length = ToUtf32(m_text).size();
  switch (key) {
    case Key::Backspace:
      if (m_caretIndex > 0) Erase(--m_caretIndex);
      break;
    case Key::Delete: Erase(m_caretIndex); break;
    case Key::Left: m_caretIndex = std::max<size_t>(m_caretIndex, 1) - 1; break;
    case Key::Right: m_caretIndex = std::min(m_caretIndex + 1, length); break;
    case Key::Home: m_caretIndex = 0; break;
    case Key::End: m_caretIndex = length; break;
    case Key::Enter: m_kind == InputKind::Multiline ? Insert("\n") : Submit(); break;
    case Key::V:
      if (Input::IsKeyHeld(Key::Control)) Insert(Device::Clipboard());
      break;
    case Key::Escape: EndEdit(); break;
    default: break;
  }
}

void UiInputField::Show() {
  std::u32string shown = ToUtf32(m_text);
  if (IsFocused()) shown.insert(m_caretIndex, ToUtf32(Input::Composition()));
  if (m_kind == InputKind::Password) shown.assign(shown.size(), kPasswordMark);
  m_label->SetReadsTags(false);
  m_label->SetWraps(m_kind == InputKind::Multiline);
  m_label->SetText(ToUtf8(shown));
  if (m_placeholder) m_placeholder->Object().SetActive(shown.empty());
  if (m_caret) PlaceCaret();
}

// The caret is a child of the label.
void UiInputField::PlaceCaret() {
  const bool isLit = Repeat(Time::UnscaledNow(), kBlinkSeconds) < kBlinkSeconds / 2;
  m_caret->Object().SetActive(IsFocused() && isLit);
  if (!IsFocused()) return;
  const Rect box = m_label->CaretRect(m_caretIndex + ToUtf32(Input::Composition()).size());
  m_caret->SetSize(box.Size());
  m_caret->SetAnchoredPosition(box.Center() - m_label->OwnRect().LocalRect().Center());
}

void UiInputField::Describe(Schema<UiInputField>& schema) {
  schema.Extends<UiControl>();
  schema.Field("text", &UiInputField::m_text);
  schema.Field("limit", &UiInputField::m_characterLimit);
  schema.Field("kind", &UiInputField::m_kind);
  schema.Field("label", &UiInputField::m_label).Required();
  schema.Field("placeholder", &UiInputField::m_placeholder);
  schema.Field("caret", &UiInputField::m_caret);
  schema.Field("on_change", &UiInputField::m_valueChanged);
  schema.Field("on_end", &UiInputField::m_editEnded);
  schema.VARNEX_OPERATION(Focus);
}
VARNEX_COMPONENT(UiInputField);

}  // namespace varnex

#include "engine/ui/controls/input_field.h"

#include <algorithm>
#include <utility>

#include "engine/base/global.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

constexpr float kBlinkSeconds = 1;
constexpr char32_t kPasswordMark = U'•';
// The longest pause and the farthest step, in screen pixels, between presses of a double press.
constexpr float kRepeatPressSeconds = 0.4f;
constexpr float kRepeatPressReach = 10;

struct KeyboardFocus {
  Ref<UiInputField> field;
  // The frame whose text and keys a field has taken, so that no field takes them twice.
  int takenFrame = -1;
};

bool IsDigit(char32_t code) { return code >= U'0' && code <= U'9'; }

bool IsLetter(char32_t code) {
  return (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z');
}

bool IsSpace(char32_t code) { return code == U' ' || code == U'\n' || code == U'\u3000'; }

// The start of the word before the index, over the spaces before it, as Ctrl+Left goes.
size_t WordStartBefore(const std::u32string& text, size_t index) {
  while (index > 0 && IsSpace(text[index - 1])) --index;
  while (index > 0 && !IsSpace(text[index - 1])) --index;
  return index;
}

// The end of the word after the index, over the spaces before it, as Ctrl+Right goes.
size_t WordEndAfter(const std::u32string& text, size_t index) {
  while (index < text.size() && IsSpace(text[index])) ++index;
  while (index < text.size() && !IsSpace(text[index])) ++index;
  return index;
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
  const size_t length = ToUtf32(m_text).size();
  m_caretIndex = std::min(m_caretIndex, length);
  m_anchorIndex = std::min(m_anchorIndex, length);
  m_columnX.reset();
  Show();
}

std::string UiInputField::SelectedText() const {
  const auto [first, last] = std::minmax(m_caretIndex, m_anchorIndex);
  return ToUtf8(ToUtf32(m_text).substr(first, last - first));
}

void UiInputField::Focus() {
  if (IsFocused() || !CanOperate()) return;
  if (const Ref<UiInputField> other = Focused()) other->EndEdit();
  Global<KeyboardFocus>().field = this;
  Input::SetTextInputActive(true);
  m_caretIndex = ToUtf32(m_text).size();
  m_anchorIndex = m_caretIndex;
  m_columnX.reset();
  RestartBlink();
  m_outsidePress = Pointer::AnyPress().Subscribe([this](PointerEvent& event) {
    if (event.pressed.Get() != &Object()) EndEdit();
  });
}

// What the frame typed before the edit ends is the field's, though its update has not run yet.
void UiInputField::EndEdit() {
  if (!IsFocused()) return;
  TakeInput();
  if (!IsFocused()) return;
  Global<KeyboardFocus>().field = nullptr;
  Input::SetTextInputActive(false);
  // A press after the edit gives the keyboard again, however soon it comes.
  m_presses = 0;
  m_pressTime = -1;
  m_outsidePress.Dispose();
  Show();
  m_editEnded.Emit(std::string(m_text));
}

void UiInputField::Submit() {
  if (!IsFocused()) return;
  EndEdit();
  m_submitted.Emit(std::string(m_text));
}

// A tap gives the keyboard; once the field has it, a press places the caret, or with Shift ends the
// selection there, and a quick second or third selects around it. The end of a drag is no press.
void UiInputField::OnPointerClick(PointerEvent& event) {
  if (event.isDragging) return;
  const float now = Time::UnscaledNow();
  const bool isRepeat = now - m_pressTime <= kRepeatPressSeconds &&
                        Distance(event.position, m_pressPosition) <= kRepeatPressReach;
  m_presses = isRepeat ? m_presses + 1 : 1;
  m_pressTime = now;
  m_pressPosition = event.position;
  const bool wasFocused = IsFocused();
  if (!wasFocused) Focus();
  if (!IsFocused() || (!wasFocused && m_presses == 1)) return;
  const std::optional<size_t> index = IndexAt(event.position);
  if (!index) return;
  m_columnX.reset();
  RestartBlink();
  if (m_presses > 1) return SelectAround(*index, m_presses);
  MoveCaret(*index, Input::IsKeyHeld(Key::Shift));
}

void UiInputField::OnBeginDrag(PointerEvent& event) {
  const std::optional<size_t> start = IndexAt(event.pressPosition);
  if (!start) return;
  m_isDragSelecting = true;
  if (!Input::IsKeyHeld(Key::Shift)) m_anchorIndex = *start;
  OnDrag(event);
}

void UiInputField::OnDrag(PointerEvent& event) {
  if (!m_isDragSelecting || !IsFocused()) return;
  const std::optional<size_t> index = IndexAt(event.position);
  if (!index) return;
  m_columnX.reset();
  RestartBlink();
  m_caretIndex = *index;
  Show();
}

std::optional<size_t> UiInputField::IndexAt(Vec2 screenPoint) {
  const std::optional<Vec2> point = m_label->OwnRect().ScreenToLocal(screenPoint);
  if (!point) return std::nullopt;
  return std::min(m_label->IndexAt(*point), ToUtf32(m_text).size());
}

// Two presses select a word, a password being one; three select the text between line feeds.
void UiInputField::SelectAround(size_t index, int presses) {
  const std::u32string text = ToUtf32(m_text);
  const bool isWhole = presses == 2 && m_kind == InputKind::Password;
  const auto isEdge = [presses](char32_t code) {
    return presses >= 3 ? code == U'\n' : IsSpace(code);
  };
  m_anchorIndex = isWhole ? 0 : index;
  m_caretIndex = isWhole ? text.size() : index;
  while (m_anchorIndex > 0 && !isEdge(text[m_anchorIndex - 1])) --m_anchorIndex;
  while (m_caretIndex < text.size() && !isEdge(text[m_caretIndex])) ++m_caretIndex;
  Show();
}

void UiInputField::RestartBlink() { m_blinkStart = Time::UnscaledNow(); }

void UiInputField::OnEnable() { Show(); }

void UiInputField::OnDisable() {
  UiControl::OnDisable();
  m_isDragSelecting = false;
  EndEdit();
}

void UiInputField::OnUpdate() {
  if (!IsFocused()) return;
  if (!CanOperate()) return EndEdit();
  TakeInput();
  Show();
}

// Text and keys in the order they came, once a frame.
void UiInputField::TakeInput() {
  int& takenFrame = Global<KeyboardFocus>().takenFrame;
  if (takenFrame == Time::FrameCount()) return;
  takenFrame = Time::FrameCount();
  const std::string_view typed = Input::TypedText();
  if (!typed.empty() || !Input::KeyStrokes().empty()) RestartBlink();
  size_t inserted = 0;
  for (const KeyStroke& stroke : Input::KeyStrokes()) {
    const size_t before = std::clamp(stroke.typedBefore, inserted, typed.size());
    if (IsFocused()) Insert(typed.substr(inserted, before - inserted));
    inserted = before;
    if (IsFocused() && Input::Composition().empty()) Strike(stroke);
  }
  if (IsFocused()) Insert(typed.substr(inserted));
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

// What is typed over a selection takes its place, if any of it is taken at all.
void UiInputField::Insert(std::string_view typed) {
  std::u32string codes = ToUtf32(typed);
  std::erase_if(codes, [this](char32_t code) { return !Accepts(code); });
  if (codes.empty()) return;
  std::u32string text = ToUtf32(m_text);
  EraseSelection(text);
  for (const char32_t code : codes) {
    const std::u32string longer = std::u32string(text).insert(m_caretIndex, 1, code);
    if (m_characterLimit > 0 && Utf16Length(ToUtf8(longer)) > m_characterLimit) break;
    text = longer;
    ++m_caretIndex;
  }
  m_anchorIndex = m_caretIndex;
  const std::u32string after = text.substr(m_caretIndex);
  SetText(ToUtf8(text));
  // What corrects the text may take out some of what was typed (what no server keeps): the caret
  // stays before what followed it.
  const std::u32string kept = ToUtf32(m_text);
  if (!kept.ends_with(after)) return;
  m_caretIndex = m_anchorIndex = kept.size() - after.size();
  Show();
}

void UiInputField::Erase(size_t index) { SetText(ToUtf8(ToUtf32(m_text).erase(index, 1))); }

bool UiInputField::EraseSelection(std::u32string& text) {
  if (m_anchorIndex == m_caretIndex) return false;
  const auto [first, last] = std::minmax(m_caretIndex, m_anchorIndex);
  text.erase(first, last - first);
  m_caretIndex = m_anchorIndex = first;
  return true;
}

// Without Shift the selection ends at the caret's new place.
void UiInputField::MoveCaret(size_t index, bool isSelecting) {
  m_caretIndex = index;
  if (!isSelecting) m_anchorIndex = index;
}

// Nothing of a password leaves the field.
void UiInputField::Copy(bool isCut) {
  if (m_kind == InputKind::Password || m_anchorIndex == m_caretIndex) return;
  Device::SetClipboard(SelectedText());
  std::u32string text = ToUtf32(m_text);
  if (isCut && EraseSelection(text)) SetText(ToUtf8(text));
}

// The first or, past the last, the end of the characters shown on the caret's line.
size_t UiInputField::LineEdge(bool isEnd) const {
  const size_t length = ToUtf32(m_text).size();
  const float line = m_label->CaretRect(m_caretIndex).y;
  size_t index = m_caretIndex;
  if (isEnd) {
    while (index < length && m_label->CaretRect(index + 1).y == line) ++index;
  } else {
    while (index > 0 && m_label->CaretRect(index - 1).y == line) --index;
  }
  return index;
}

// The place a drawn line up or down from the caret, nearest the column that the first of these
// steps started from; before the first line or past the last, the start or the end of the text.
size_t UiInputField::LineAcross(bool isDown) {
  const size_t edge = isDown ? ToUtf32(m_text).size() : 0;
  if (m_kind != InputKind::Multiline) return edge;
  const Rect caret = m_label->CaretRect(m_caretIndex);
  if (!m_columnX) m_columnX = caret.x;
  const float lineStep = isDown ? -caret.height : caret.height;
  const size_t index = m_label->IndexAt({*m_columnX, caret.Center().y + lineStep});
  if (m_label->CaretRect(index).y == caret.y) return edge;
  return std::min(index, ToUtf32(m_text).size());
}

// Whatever corrects the text may take the line feed out again; then the text and the caret stay as
// they were, and the edit ends as Enter ends it on one line.
// Whether the text keeps a line feed is for what corrects it to say, once it is given one: Enter
// then starts a line, or ends the edit where none would be kept. The line feed is given over the
// selection and past the limit, so that a text that keeps none comes back as it was, with no other
// change; a full field that keeps them takes none.
void UiInputField::BreakLine() {
  const std::string before = m_text;
  const size_t caret = m_caretIndex;
  const size_t anchor = m_anchorIndex;
  const auto [first, last] = std::minmax(caret, anchor);
  std::u32string broken = ToUtf32(before);
  broken.insert(first, 1, U'\n');
  const int limit = std::exchange(m_characterLimit, 0);
  SetText(ToUtf8(broken));
  m_characterLimit = limit;
  const bool isKept = std::ranges::count(m_text, '\n') > std::ranges::count(before, '\n');
  broken.erase(first + 1, last - first);
  const bool fits = limit <= 0 || Utf16Length(ToUtf8(broken)) <= limit;
  if (isKept && fits) {
    m_caretIndex = m_anchorIndex = first + 1;
    SetText(ToUtf8(broken));
    return;
  }
  m_caretIndex = caret;
  m_anchorIndex = anchor;
  SetText(before);
  if (!isKept) EndEdit();
}

void UiInputField::Strike(const KeyStroke& stroke) {
  const bool keepsColumn = stroke.key == Key::Up || stroke.key == Key::Down ||
                           stroke.key == Key::Shift || stroke.key == Key::Control;
  if (!keepsColumn) m_columnX.reset();
  std::u32string text = ToUtf32(m_text);
  const size_t length = text.size();
  const bool isSelecting = stroke.isShiftHeld;
  const bool isCommand = stroke.isControlHeld;
  const auto [first, last] = std::minmax(m_caretIndex, m_anchorIndex);
  const bool collapses = first != last && !isSelecting && !isCommand;
  // With Ctrl the arrows and the erasing keys go by words; a password is one word.
  const bool isPassword = m_kind == InputKind::Password;
  // Over several lines Home and End go to the ends of the caret's line, with Ctrl to the text's.
  const bool isByLine = m_kind == InputKind::Multiline && !isCommand;
  const size_t before = !isCommand   ? std::max<size_t>(m_caretIndex, 1) - 1
                        : isPassword ? 0
                                     : WordStartBefore(text, m_caretIndex);
  const size_t after = !isCommand   ? std::min(m_caretIndex + 1, length)
                       : isPassword ? length
                                    : WordEndAfter(text, m_caretIndex);
  switch (stroke.key) {
    case Key::Backspace:
    case Key::Delete:
      if (first == last) MoveCaret(stroke.key == Key::Backspace ? before : after, true);
      if (EraseSelection(text)) SetText(ToUtf8(text));
      break;
    case Key::Left: MoveCaret(collapses ? first : before, isSelecting); break;
    case Key::Right: MoveCaret(collapses ? last : after, isSelecting); break;
    case Key::Home: MoveCaret(isByLine ? LineEdge(false) : 0, isSelecting); break;
    case Key::End: MoveCaret(isByLine ? LineEdge(true) : length, isSelecting); break;
    case Key::Up: MoveCaret(LineAcross(false), isSelecting); break;
    case Key::Down: MoveCaret(LineAcross(true), isSelecting); break;
    case Key::Enter: m_kind == InputKind::Multiline ? BreakLine() : Submit(); break;
    case Key::A:
      if (isCommand) {
        m_anchorIndex = 0;
        m_caretIndex = length;
      }
      break;
    case Key::C:
      if (isCommand) Copy(false);
      break;
    case Key::X:
      if (isCommand) Copy(true);
      break;
    case Key::V:
      if (isCommand) Insert(Device::Clipboard());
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
  if (m_selection) PlaceSelection();
}

// The caret is a child of the label.
void UiInputField::PlaceCaret() {
  const float shown = Time::UnscaledNow() - m_blinkStart;
  const bool isLit = Repeat(shown, kBlinkSeconds) < kBlinkSeconds / 2;
  m_caret->Object().SetActive(IsFocused() && isLit);
  if (!IsFocused()) return;
  const Rect box = m_label->CaretRect(m_caretIndex + ToUtf32(Input::Composition()).size());
  m_caret->SetSize(box.Size());
  m_caret->SetAnchoredPosition(box.Center() - m_label->OwnRect().LocalRect().Center());
}

// One highlight a line of the selection; a line that goes on to the next is marked to its end.
void UiInputField::PlaceSelection() {
  const auto [first, last] = std::minmax(m_caretIndex, m_anchorIndex);
  std::vector<Rect> lines;
  if (IsFocused() && first != last && Input::Composition().empty()) {
    const Rect bounds = m_label->OwnRect().LocalRect();
    for (size_t index = first; index <= last; ++index) {
      const Rect caret = m_label->CaretRect(index);
      if (lines.empty() || caret.y != lines.back().y) {
        if (!lines.empty()) lines.back().width = bounds.Max().x - lines.back().x;
        lines.push_back({caret.x, caret.y, 0, caret.height});
      } else {
        lines.back().width = caret.x - lines.back().x;
      }
    }
  }
  while (m_selectionLines.size() + 1 < lines.size()) {
    SceneObject& copy = Instantiate(m_selection->Object(), m_selection->Object().Parent());
    m_selectionLines.emplace_back(copy.GetComponent<UiRect>());
  }
  for (size_t i = 0; i <= m_selectionLines.size(); ++i) {
    UiRect* highlight = i == 0 ? m_selection.Get() : m_selectionLines[i - 1].Get();
    if (!highlight) continue;
    highlight->Object().SetActive(i < lines.size());
    if (i >= lines.size()) continue;
    highlight->SetSize(lines[i].Size());
    highlight->SetAnchoredPosition(lines[i].Center() - m_label->OwnRect().LocalRect().Center());
  }
}

void UiInputField::Describe(Schema<UiInputField>& schema) {
  schema.Extends<UiControl>();
  schema.Field("text", &UiInputField::m_text);
  schema.Field("limit", &UiInputField::m_characterLimit);
  schema.Field("kind", &UiInputField::m_kind);
  schema.Field("label", &UiInputField::m_label).Required();
  schema.Field("placeholder", &UiInputField::m_placeholder);
  schema.Field("caret", &UiInputField::m_caret);
  schema.Field("selection", &UiInputField::m_selection);
  schema.Field("on_change", &UiInputField::m_valueChanged);
  schema.Field("on_end", &UiInputField::m_editEnded);
  schema.VARNEX_OPERATION(Focus);
}
VARNEX_COMPONENT(UiInputField);

}  // namespace varnex

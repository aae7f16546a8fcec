/*
 * Runs a choice that opens as a scrolling list, and a combo box that copies the picked text into
 * an input field. Opening builds one row for each option, activates the popup and then places the
 * list around the control. A tap on a row closes the popup, sets the value and raises the events.
 * Each change of the options clamps the value and sizes the list again.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/io/screen.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

constexpr float kMostRowsInSight = 6.5f;
constexpr float kNarrowestList = 480;
constexpr float kListMargin = 8;

}  // namespace

void UiDropdown::SetOptions(std::vector<std::string> options, std::vector<Ptr<Texture>> images) {
  m_options = std::move(options);
  m_images = std::move(images);
  SetValueSilently(m_value);
  SizeList();
}

void UiDropdown::AddOption(std::string option, Ptr<Texture> image) {
  // Brings the images to the length of the options first, so that the new image gets the same
  // index as the new option even if fewer images were given before.
  m_images.resize(m_options.size());
  m_options.push_back(std::move(option));
  m_images.push_back(std::move(image));
  SetValueSilently(m_value);
  SizeList();
}

Ptr<Texture> UiDropdown::ImageOf(int index) const {
  return index >= 0 && index < std::ssize(m_images) ? m_images[index] : nullptr;
}

namespace {

void ShowImage(UiImage& image, const Ptr<Texture>& sprite) {
  image.SetSprite(sprite);
  image.Object().SetActive(sprite != nullptr);
}

}  // namespace

std::string UiDropdown::Caption() const { return m_options.empty() ? "" : m_options.at(m_value); }

void UiDropdown::SetValue(int index) {
  const int before = m_value;
  SetValueSilently(index);
  // Compared after clamping: with three options and the last one chosen, SetValue(9) gives 2 again
  // and raises nothing.
  if (m_value != before) m_valueChanged.Emit(m_value);
}

void UiDropdown::SetValueSilently(int index) {
  // With three options, 5 becomes 2 and -1 becomes 0. With none, the upper bound is -1 and the
  // outer max still gives 0, an index that Caption and ImageOf check before use.
  m_value = std::max(std::min(index, static_cast<int>(m_options.size()) - 1), 0);
  if (m_caption) m_caption->SetTextOrKey(Caption());
  if (m_captionImage) ShowImage(*m_captionImage, ImageOf(m_value));
}

float UiDropdown::OptionHeight() const { return UiRect::Of(*m_rowTemplate).Height(); }

bool UiDropdown::IsOpen() const { return m_popup->Object().IsActiveSelf(); }

void UiDropdown::OnCreate() {
  m_popup->Clicked().Subscribe(this, [this] { Close(); });
  // Clamps the value that the scene gave and fills the caption, without raising an event.
  SetValueSilently(m_value);
}

void UiDropdown::OnDisable() {
  UiControl::OnDisable();
  Close();
}

void UiDropdown::OnPointerClick(PointerEvent& event) {
  if (CanOperate()) Open();
}

void UiDropdown::Open() {
  if (m_options.empty()) return;
  MakeRows();
  m_popup->Object().SetActive(true);
  PlaceList();
}

void UiDropdown::Close() {
  if (m_popup) m_popup->Object().SetActive(false);
}

void UiDropdown::MakeRows() {
  // Rows are made anew at each opening, so their texts, pictures and chosen mark follow the
  // present options and value.
  for (const Ref<SceneObject>& row : std::exchange(m_rows, {})) {
    row->SetActive(false);
    Destroy(row);
  }
  for (int index = 0; index < static_cast<int>(m_options.size()); ++index) {
    const Ref<SceneObject> row = Instantiate(*m_rowTemplate, m_rowTemplate->Parent());
    row->SetName(fmt::format("Option{}", index));
    row->SetActive(true);
    row->GetComponentInChildren<UiText>(Inactive::Include)->SetTextOrKey(m_options[index]);
    row->FindChild("Chosen")->SetActive(index == m_value);
    if (SceneObject* icon = row->FindChild("Icon")) {
      if (UiImage* image = icon->GetComponent<UiImage>()) ShowImage(*image, ImageOf(index));
    }
    // The index is captured by value, so each row reports its own. The value is set before Picked
    // is raised, because the combo box reads Caption in its handler.
    row->GetComponent<UiButton>()->Clicked().Subscribe(this, [this, index] {
      Close();
      SetValue(index);
      m_picked.Emit(index);
    });
    m_rows.push_back(row);
  }
}

// The list has its size before it first opens, so that it can be scrolled to a row beforehand.
Vec2 UiDropdown::SizeList() {
  if (!m_list || !m_rowTemplate) return Vec2(0);
  // Three options of height 60 give a list 180 high; twenty give 6.5 * 60 = 390, and the rest is
  // reached by scrolling.
  const float rows = std::min(static_cast<float>(m_options.size()), kMostRowsInSight);
  const Vec2 size(std::max(OwnRect().Width(), kNarrowestList), rows * OptionHeight());
  m_list->OwnRect().SetSize(size);
  return size;
}

// Below the control if there is room, else above it if there is more room there, and otherwise
// as near as the screen allows.
void UiDropdown::PlaceList() {
  const UiRect& own = OwnRect();
  // The screen's corners in the control's own coordinates, so that all the distances below can be
  // compared directly.
  const Rect screen = Rect::FromMinMax(own.ScreenToLocal(Vec2(0)).value_or(Vec2(0)),
                                       own.ScreenToLocal(Screen::Size()).value_or(Vec2(0)));
  const Rect control = own.LocalRect();
  m_popup->OwnRect().SetSize(screen.Size());
  m_popup->OwnRect().SetAnchoredPosition(screen.Center() - control.Center());

  const Vec2 size = SizeList();
  const float bottom = std::min(screen.y, screen.y + screen.height);
  const float top = std::max(screen.y, screen.y + screen.height);
  const float roomBelow = control.y - kListMargin - bottom;
  const float roomAbove = top - (control.y + control.height + kListMargin);
  // With the control at y 0 and 40 high, the screen from -150 to 400 and a list 200 high, there is
  // 142 below and 352 above. The list goes above, its centre at 0 + 40 + 8 + 100 = 148.
  const bool above = roomBelow < size.y && roomAbove > roomBelow;
  const Vec2 wanted(control.Center().x, above
                                            ? control.y + control.height + kListMargin + size.y / 2
                                            : control.y - kListMargin - size.y / 2);
  // How far the list's centre may lie from the screen's. On a screen 1000 high, a list 200 high
  // may move 392 either way, which leaves the margin of 8. A list too large for the screen gets 0
  // and is centred.
  const Vec2 reach = glm::max((screen.Size() - size) / 2.0f - kListMargin, Vec2(0));
  m_list->OwnRect().SetAnchoredPosition(glm::clamp(wanted - screen.Center(), -reach, reach));
  m_list->OwnRect().RebuildLayout();
  // The offset is left from the last opening and may lie past the end if the list has become
  // shorter.
  m_list->SetOffset(Clamp(m_list->Offset(), 0, m_list->MaxOffset()));
}

UiInputField& UiComboBox::Field() const { return *m_field; }

UiDropdown& UiComboBox::List() const { return *m_list; }

// The field is filled before Selected is raised, so handlers find the new text in it. They are
// passed the option's full text, even where the field's character limit has shortened its own.
void UiComboBox::OnCreate() {
  m_list->Picked().Subscribe(this, [this](int index) {
    m_field->SetText(m_list->Caption());
    m_selected.Emit(index, m_list->Caption());
  });
}

void UiDropdown::Describe(Schema<UiDropdown>& schema) {
  schema.Extends<UiControl>();
  schema.Field("options", &UiDropdown::m_options);
  schema.Field("value", &UiDropdown::m_value);
  schema.Field("caption", &UiDropdown::m_caption);
  schema.Field("caption_image", &UiDropdown::m_captionImage);
  schema.Field("popup", &UiDropdown::m_popup).Required();
  schema.Field("list", &UiDropdown::m_list).Required();
  schema.Field("row_template", &UiDropdown::m_rowTemplate).Required();
  schema.Field("on_change", &UiDropdown::m_valueChanged);
}
VARNEX_COMPONENT(UiDropdown);

void UiComboBox::Describe(Schema<UiComboBox>& schema) {
  schema.Field("input", &UiComboBox::m_field).Required();
  schema.Field("list", &UiComboBox::m_list).Required();
}
VARNEX_COMPONENT(UiComboBox);

}  // namespace varnex

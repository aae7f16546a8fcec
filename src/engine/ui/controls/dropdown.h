#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/button.h"

namespace varnex {

class Texture;
class UiImage;
class UiInputField;
class UiScrollView;
class UiText;

// A choice among texts, which opens as a list over everything else. The rows are named "Option0",
// "Option1" and so on. An option may have a picture, which its row shows in a child "Icon", and the
// control in `caption_image`, while it is chosen.
class UiDropdown : public UiControl {
 public:
  static void Describe(Schema<UiDropdown>& schema);

  const std::vector<std::string>& Options() const { return m_options; }
  // Images run parallel to the options; a missing or null one shows none.
  void SetOptions(std::vector<std::string> options, std::vector<Ptr<Texture>> images = {});
  void AddOption(std::string option, Ptr<Texture> image = nullptr);
  // Null when the option has none.
  Ptr<Texture> ImageOf(int index) const;
  // The text of the chosen option; empty if there is none.
  std::string Caption() const;

  int Value() const { return m_value; }
  // Clamps, and raises ValueChanged if the value changes.
  void SetValue(int index);
  void SetValueSilently(int index);
  Event<int>& ValueChanged() { return m_valueChanged; }
  // Raised for every option that the player taps, even the one already chosen.
  Event<int>& Picked() { return m_picked; }

  bool IsOpen() const;
  void Open();
  void Close();
  // The list keeps its scroll position from one opening to the next.
  const Ref<UiScrollView>& List() const { return m_list; }
  float OptionHeight() const;

  void OnPointerClick(PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void MakeRows();
  Vec2 SizeList();
  void PlaceList();

  std::vector<std::string> m_options;
  std::vector<Ptr<Texture>> m_images;
  int m_value = 0;
  Ref<UiText> m_caption;
  Ref<UiImage> m_captionImage;
  Ref<UiButton> m_popup;  // covers the screen, so that a tap outside the list closes it
  Ref<UiScrollView> m_list;
  Ref<SceneObject> m_rowTemplate;
  std::vector<Ref<SceneObject>> m_rows;
  Event<int> m_valueChanged;
  Event<int> m_picked;
};

// An input field with a list of suggestions; picking one writes it into the field.
class UiComboBox : public UiComponent {
 public:
  static void Describe(Schema<UiComboBox>& schema);

  UiInputField& Field() const;
  UiDropdown& List() const;
  Event<int, const std::string&>& Selected() { return m_selected; }

 protected:
  void OnCreate() override;

 private:
  Ref<UiInputField> m_field;
  Ref<UiDropdown> m_list;
  Event<int, const std::string&> m_selected;
};

}  // namespace varnex

#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace varnex {

class UiButton;
class UiDropdown;
class UiInputField;
class UiLayoutItem;
class UiRect;
class UiText;

// Lengths are in UTF-16 units, and a limit below 1 is none.
namespace InputFieldExt {
// Whether players may not type it: anything outside the basic plane, and the invisible characters.
bool IsInvalidChar(char32_t code, bool checkLineFeed);
std::string WithoutInvalid(std::string_view text, bool checkLineFeed);
bool IsLessThan(const UiInputField& field, int lenLimit);
// Cleans and cuts the field's text, and gives the result. A blank text becomes empty.
std::string ToValidString(UiInputField& field, int lenLimit = 0);
}  // namespace InputFieldExt

namespace DropDownExtensions {
void SetValueWithScroll(UiDropdown& dropDown, int value);
// Scrolls the list so that the chosen option shows when it opens.
void SetScrollPosition(UiDropdown& dropDown);
}  // namespace DropDownExtensions

// Lets a field of several lines grow with its text.
class MultiLineInputFieldResizer final : public Component {
 public:
  static void Describe(Schema<MultiLineInputFieldResizer>& schema);

  void Init(const std::string& text);
  // Resizes in the next frame, or in the frame after the field shows.
  void SetData(const std::string& text);

  void OnCreate() override;
  void OnEnable() override;

 private:
  void Resize(const std::string& text);

  Ref<UiInputField> m_input;
  Ref<UiText> m_txtDisplay;
  // Only measures. Without one, the display text does.
  Ref<UiText> m_txtDummy;
  float m_margineHight = 0;
  Ref<UiRect> m_rootLayout;
  Ref<UiLayoutItem> m_bgImageLayout;
  float m_bgDefaultMinHeight = 0;
  // A form fills its field before it shows, when nothing can start on it yet.
  std::optional<std::string> m_textToFit;
};

// Focuses a field through a button over it, which leaves drags to the list around them.
class ScrollableInputField final : public Component {
 public:
  static void Describe(Schema<ScrollableInputField>& schema);

  void OnStart() override;

 private:
  Ref<UiInputField> m_inputField;
  Ref<UiButton> m_button;
};

// Mirrors a field without its invalid characters, and cleans the field when an edit ends.
class InputFieldExtension final : public Component {
 public:
  static void Describe(Schema<InputFieldExtension>& schema);

  void OnValueChanged(const std::string& text);

  void OnCreate() override;

 private:
  Ref<UiInputField> m_InputField;
  Ref<UiText> m_TextField;
  bool m_IsCheckLineFeed = false;
};

// Cuts a field's text when an edit ends, never while an input method is composing.
class InputFieldLimitAfterInput final : public Component {
 public:
  static void Describe(Schema<InputFieldLimitAfterInput>& schema);

  void OnStart() override;

 private:
  Ref<UiInputField> m_inputField;
  int m_characterLimit = 0;
};

}  // namespace varnex
